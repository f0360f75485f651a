/*
 * Hands segments of one transfer to connections: `next` first looks for a free piece, then cuts
 * the far part off the held piece with the longest wait. `owners_` and `holders_` run parallel to
 * `plan_`, so one index serves all three. Locks are taken plan mutex first, then a connection's
 * `bounds`; `take` and `full` lock only `bounds`, which is why a split changes a held piece while
 * holding both.
 */
#include "engine/downloads/segment_scheduler.h"

#include <algorithm>

#include "engine/http/network_config.h"
#include "engine/util/logger.h"

namespace zandrel::engine {

SegmentScheduler::SegmentScheduler(std::vector<Segment>& plan, std::mutex& plan_mutex, bool may_split)
    : plan_(plan), plan_mutex_(plan_mutex), may_split_(may_split) {
    std::lock_guard lock(plan_mutex_);
    // Both side tables are sized by the capacity, not the current size: a piece appended by a
    // split already has its slots, and `push_back` below capacity never reallocates under the
    // segment references in use.
    plan_.reserve(std::max<size_t>(plan_.size(), max_pieces));
    owners_.assign(plan_.capacity(), Claim::free);
    holders_.assign(plan_.capacity(), nullptr);
}

std::optional<size_t> SegmentScheduler::next(ConnectionPace& connection, bool& later, int64_t now, bool stopping) {
    later = false;
    std::lock_guard lock(plan_mutex_);
    for (size_t i = 0; i < plan_.size(); ++i) {
        if (owners_[i] == Claim::free && !plan_[i].complete) return claim(i, connection, now);
    }
    if (!may_split_ || stopping || plan_.size() >= plan_.capacity()) return {};

    // The remainder that would take longest at its connection's pace gives its far part away,
    // once that pace is known and the wait is worth a new request.
    const double own_rate = static_cast<double>(connection.last_rate);
    size_t victim = 0;
    double best_wait = 0;
    double best_share = 0;
    for (size_t i = 0; i < plan_.size(); ++i) {
        ConnectionPace* other = owners_[i] == Claim::owned ? holders_[i] : nullptr;
        if (!other || other == &connection) continue;
        std::lock_guard bounds(other->bounds);
        // An open-ended piece has a length of 0 or less, so `left` falls below `min_piece` and it
        // is never split.
        const int64_t left = plan_[i].length - other->received;
        if (left < min_piece) continue;
        later = true;
        const int64_t elapsed = now - other->request_began;
        if (elapsed < rate_settle_ns) continue;
        const double rate = static_cast<double>(other->request_bytes) * 1e9 / static_cast<double>(elapsed);
        // A connection that got nothing since its request began counts as waiting nearly forever,
        // so it is preferred over one that still moves. On equal waits the earlier piece stays the
        // choice.
        const double wait = rate > 0 ? static_cast<double>(left) / rate : 1e300;
        if (wait < min_wait_seconds || wait <= best_wait) continue;
        // Both parts should end together: the slower the other connection, the less it keeps.
        best_share = own_rate > 0 ? rate / (rate + own_rate) : 0.5;
        best_wait = wait;
        victim = i;
    }
    if (best_wait == 0) return {};
    Segment& old_piece = plan_[victim];
    ConnectionPace& slow = *holders_[victim];
    std::lock_guard bounds(slow.bounds);
    // The other connection went on since it was looked at: cut from where it is now.
    const int64_t received = slow.received;
    const int64_t left = old_piece.length - received;
    if (left < min_piece) return {};
    // With 8,000,000 bytes left, a holder at 1,000,000 bytes/s and a taker at 3,000,000, the share
    // is 0.25: 2,000,000 are kept, 6,000,000 given, and both need 2 seconds.
    int64_t kept = static_cast<int64_t>(static_cast<double>(left) * best_share);
    // A piece never becomes empty: a length of 0 would stand for an open range.
    if (kept < min_kept) kept = received > 0 ? 0 : min_kept;
    // Caps what is kept so that the gift is at least `min_piece`; since `left` is no smaller than
    // that, the result cannot go negative.
    kept = std::min(kept, left - min_piece);
    if (received + kept == 0) return {};
    const int64_t gift = left - kept;
    later = false;
    Segment piece;
    piece.index = static_cast<int32_t>(plan_.size());
    piece.end = old_piece.end;
    // Ends are inclusive. A piece 0-9,999,999 giving away 6,000,000 bytes becomes 0-3,999,999, and
    // the new one starts at 4,000,000.
    piece.start = old_piece.end - gift + 1;
    piece.length = gift;
    old_piece.end = piece.start - 1;
    old_piece.length = piece.start - old_piece.start;
    plan_.push_back(piece);
    ZLOG_INF("Bytes {}-{} of a slow connection go to a free one", piece.start, piece.end);
    if (kept == 0 && slow.wake) slow.wake();
    // Locks the taker's `bounds` while the slow one's is still held. They are two different
    // mutexes because the search skips the caller's own connection.
    return claim(plan_.size() - 1, connection, now);
}

size_t SegmentScheduler::claim(size_t index, ConnectionPace& connection, int64_t now) {
    owners_[index] = Claim::owned;
    holders_[index] = &connection;
    begin_request(connection, plan_[index].downloaded, now);
    return index;
}

// The slot becomes done, not free, even if the piece is incomplete, so `next` does not offer it
// again.
void SegmentScheduler::release(size_t index) {
    std::lock_guard lock(plan_mutex_);
    owners_[index] = Claim::done;
    holders_[index] = nullptr;
}

void SegmentScheduler::begin_request(ConnectionPace& connection, int64_t downloaded, int64_t now) {
    std::lock_guard bounds(connection.bounds);
    connection.received = downloaded;
    connection.request_began = now;
    connection.request_bytes = 0;
}

// Only ever raises `reached_end`: a true passed in stays true and is returned.
bool SegmentScheduler::full(ConnectionPace& connection, const Segment& segment, bool& reached_end) {
    std::lock_guard bounds(connection.bounds);
    if (segment.length > 0 && connection.received >= segment.length) reached_end = true;
    return reached_end;
}

int64_t SegmentScheduler::take(ConnectionPace& connection, const Segment& segment, int64_t n, bool& reached_end) {
    std::lock_guard bounds(connection.bounds);
    // With a length of 1000 and 900 received, a block of 300 yields 100; the caller must drop the
    // rest, which lies past the piece's end.
    const int64_t taken = segment.length > 0 ? std::clamp<int64_t>(segment.length - connection.received, 0, n) : n;
    connection.received += taken;
    connection.request_bytes += taken;
    reached_end = segment.length > 0 && connection.received >= segment.length;
    return taken;
}

}  // namespace zandrel::engine

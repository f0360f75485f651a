#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/record/download_info.h"

namespace zandrel::engine {

// How one connection is getting on with the segment it holds: what the scheduler reads of it to
// find the slowest remainder, and what bounds the bytes it may still take.
struct ConnectionPace {
    // Guards the four below, and with the plan's mutex the end of the segment held: the body
    // writer takes only this one, uncontended unless a free connection looks at this one.
    std::mutex bounds;
    int64_t received = 0;       // bytes taken for the segment, written or pending
    int64_t request_began = 0;  // steady nanoseconds
    int64_t request_bytes = 0;  // taken since the current request began
    int64_t last_rate = 0;      // bytes per second of the connection's last finished segment; 0 unknown
    // Set before the connection's first claim: wakes it when a split leaves the segment it holds
    // nothing more to receive. Called under the plan's mutex and `bounds`; it must not block.
    std::function<void()> wake;
};

// Which connection holds which segment of one transfer, and how the plan grows when a free
// connection takes over the far part of the slowest remainder. Knows nothing of requests: the
// connections tell it their pace and when a segment ends.
//
// The plan is the record's segment list under `plan_mutex`; a running connection holds its
// segment by reference, so room for every split is made at the start and the list never moves.
class SegmentScheduler {
public:
    // A remainder is split only when the part given away is at least this large: smaller pieces
    // cost a new request for little gain.
    static constexpr int64_t min_piece = 1024 * 1024;
    // What a connection keeps of its remainder at the least when the far part is given away. A
    // smaller share is not worth waiting for: the free connection takes everything past what the
    // slow one has, and the slow one ends at once.
    static constexpr int64_t min_kept = 64 * 1024;
    // A connection's speed counts only after this long into its request; before, slow starts look slow.
    static constexpr int64_t rate_settle_ns = 500'000'000;
    // A remainder due within this many seconds is left to its connection.
    static constexpr double min_wait_seconds = 1.0;

    // `may_split`: the server takes ranges and the size is known.
    SegmentScheduler(std::vector<Segment>& plan, std::mutex& plan_mutex, bool may_split);

    // The next segment for `connection` at steady time `now`: the first free one in plan order,
    // else the far part of the remainder that would take longest. None when there is nothing to
    // take; `later` then says whether a remainder may become worth taking once its pace shows.
    // `stopping` leaves only free segments to take.
    std::optional<size_t> next(ConnectionPace& connection, bool& later, int64_t now, bool stopping);
    // The connection holding `index` is done with it, whatever the outcome.
    void release(size_t index);
    // A new request of the connection for its segment, which already holds `downloaded` bytes.
    static void begin_request(ConnectionPace& connection, int64_t downloaded, int64_t now);
    // How many of `n` received bytes belong to the connection's segment of `length` (0 or less:
    // open-ended), counted as taken; `reached_end` tells whether the segment is now full. The
    // segment's length moves when a free connection takes its far part: what is taken here and
    // what is given away are decided under one lock, so no byte is written twice.
    static int64_t take(ConnectionPace& connection, const Segment& segment, int64_t n, bool& reached_end);
    // Whether the connection has taken every byte of its segment, which a split may have shortened
    // to what it had; sets `reached_end` when it has.
    static bool full(ConnectionPace& connection, const Segment& segment, bool& reached_end);

private:
    enum class Claim : uint8_t { free, owned, done };
    size_t claim(size_t index, ConnectionPace& connection, int64_t now);  // caller holds plan_mutex_

    std::vector<Segment>& plan_;
    std::mutex& plan_mutex_;
    const bool may_split_;
    std::vector<Claim> owners_;             // under plan_mutex_
    std::vector<ConnectionPace*> holders_;  // under plan_mutex_
};

}  // namespace zandrel::engine

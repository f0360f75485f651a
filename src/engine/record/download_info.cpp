/*
 * Sorts download states into groups, turns stored integers back into states, copies records for
 * readers and makes ids. The state groups build on each other: is_busy is is_active plus Queued,
 * while Pending and Paused belong to none of the three. Progress of a segment leaves through
 * snapshot_of, and copy_without_segments copies a record field by field.
 */
#include "engine/record/download_info.h"

#include <fmt/format.h>

#include <random>

#include "engine/record/download_fields.h"

namespace zandrel::engine {

std::string_view state_name(DownloadState state) {
    switch (state) {
        case DownloadState::Pending: return "Pending";
        case DownloadState::Connecting: return "Connecting";
        case DownloadState::Detecting: return "Detecting";
        case DownloadState::Downloading: return "Downloading";
        case DownloadState::Paused: return "Paused";
        case DownloadState::Completed: return "Completed";
        case DownloadState::Failed: return "Failed";
        case DownloadState::Cancelled: return "Cancelled";
        case DownloadState::Queued: return "Queued";
        case DownloadState::Retrying: return "Retrying";
    }
    return "Unknown";
}

DownloadState state_from_int(int value) {
    // The upper bound is the last enumerator, so a state added after Retrying must move it. For
    // example 9 gives Retrying, while 10 and -1 give Pending.
    if (value < 0 || value > static_cast<int>(DownloadState::Retrying)) return DownloadState::Pending;
    return static_cast<DownloadState>(value);
}

bool is_active(DownloadState s) {
    return s == DownloadState::Connecting || s == DownloadState::Detecting || s == DownloadState::Downloading ||
           s == DownloadState::Retrying;
}

bool is_busy(DownloadState s) { return is_active(s) || s == DownloadState::Queued; }

bool is_final(DownloadState s) {
    return s == DownloadState::Completed || s == DownloadState::Failed || s == DownloadState::Cancelled;
}

SegmentSnapshot snapshot_of(const Segment& segment) {
    // Takes published, since downloaded belongs to the segment's own transfer. The three loads are
    // separate, so the count and the flags may come from slightly different moments.
    return SegmentSnapshot{segment.start, segment.length, segment.published.load(), segment.complete.load(),
                           segment.failed.load()};
}

DownloadInfo copy_without_segments(const DownloadInfo& info) {
    DownloadInfo out;
    // Copies just the fields this list visits; one that is not in the list keeps its default value
    // in the copy.
    for_each_download_field([&](const auto& field) { out.*field.member = info.*field.member; });
    return out;
}

std::string make_download_id() {
    // One generator per thread: ids are made on many threads and need no shared state.
    thread_local std::mt19937_64 rng{std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32)};
    uint64_t hi = rng();
    uint64_t lo = rng();
    hi = (hi & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;  // RFC 4122 variant
    // hi fills the first three groups and lo the last two, so the third group starts with 4 and
    // the fourth with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF, lo >> 48,
                       lo & 0xFFFFFFFFFFFFULL);
}

}  // namespace zandrel::engine

#include "engine/record/download_info.h"

#include <fmt/format.h>

#include <random>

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
    return SegmentSnapshot{segment.start, segment.length, segment.published.load(), segment.complete.load(),
                           segment.failed.load()};
}

DownloadInfo copy_without_segments(const DownloadInfo& info) {
    DownloadInfo out;
    out.id = info.id;
    out.url = info.url;
    out.referer = info.referer;
    out.user_agent = info.user_agent;
    out.cookies = info.cookies;
    out.auth = info.auth;
    out.output_path = info.output_path;
    out.temp_path = info.temp_path;
    out.suggested_filename = info.suggested_filename;
    out.media_format = info.media_format;
    out.media_section = info.media_section;
    out.media_full_size = info.media_full_size;
    out.origin = info.origin;
    out.image_format = info.image_format;
    out.remove_background = info.remove_background;
    out.sort_by_type = info.sort_by_type;
    out.smart_speed = info.smart_speed;
    out.subtitles = info.subtitles;
    out.subtitle_lang = info.subtitle_lang;
    out.embed_subtitles = info.embed_subtitles;
    out.open_when_done = info.open_when_done;
    out.total_size = info.total_size;
    out.downloaded = info.downloaded;
    out.etag = info.etag;
    out.last_modified = info.last_modified;
    out.content_type = info.content_type;
    out.supports_range = info.supports_range;
    out.segment_count = info.segment_count;
    out.dynamic_segmentation = info.dynamic_segmentation;
    out.state = info.state;
    out.error_message = info.error_message;
    out.notice = info.notice;
    out.retry_count = info.retry_count;
    out.created_at = info.created_at;
    out.started_at = info.started_at;
    out.completed_at = info.completed_at;
    out.speed_sampled_at = info.speed_sampled_at;
    out.speed_limit = info.speed_limit;
    return out;
}

std::string make_download_id() {
    // One generator per thread: ids are made on many threads and need no shared state.
    thread_local std::mt19937_64 rng{std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32)};
    uint64_t hi = rng();
    uint64_t lo = rng();
    hi = (hi & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;  // RFC 4122 variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF, lo >> 48,
                       lo & 0xFFFFFFFFFFFFULL);
}

}  // namespace zandrel::engine

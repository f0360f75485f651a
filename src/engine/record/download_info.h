#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "engine/record/when_done.h"
#include "engine/util/copyable_atomic.h"

namespace zandrel::engine {

enum class DownloadState : uint8_t {
    Pending = 0,
    Connecting = 1,
    Detecting = 2,
    Downloading = 3,
    Paused = 4,
    Completed = 5,
    Failed = 6,
    Cancelled = 7,
    Queued = 8,
    Retrying = 9,
};

// What a download's log and state callback say with its state changes; a failure says its error
// instead. Not shown to users: the interface words a state by itself.
namespace state_text {
inline constexpr std::string_view starting = "Starting download";
inline constexpr std::string_view detecting = "Detecting file info";
inline constexpr std::string_view downloading = "Downloading";
inline constexpr std::string_view paused_by_user = "Paused by user";
inline constexpr std::string_view paused = "Paused";
inline constexpr std::string_view complete = "Download complete";
inline constexpr std::string_view cancelled_by_user = "Cancelled by user";
inline constexpr std::string_view processing_image = "Processing image";
}  // namespace state_text

// Name of a state for logs ("Downloading"); "Unknown" for values outside the enum.
std::string_view state_name(DownloadState state);
// A stored integer turned back into a state; values outside 0..9 give Pending.
DownloadState state_from_int(int value);

// Running states: start does nothing, stop pauses, the queue counts them.
bool is_active(DownloadState state);
// States the after-downloads action waits for.
bool is_busy(DownloadState state);
// States after which a download is saved and never resumes by itself.
bool is_final(DownloadState state);

// One ranged piece of an HTTP download.
struct Segment {
    int32_t index = 0;
    int64_t start = 0;
    int64_t end = -1;                       // inclusive; -1 open-ended
    CopyableAtomic<int64_t> downloaded{0};  // written only by the segment's own transfer; atomic so records copy safely
    int64_t length = 0;                     // 0 or less: unknown
    CopyableAtomic<int64_t> published{0};   // what other threads read of `downloaded`
    CopyableAtomic<bool> complete{false};
    CopyableAtomic<bool> failed{false};
};

// The copy of a segment that leaves the task.
struct SegmentSnapshot {
    int64_t start = 0;
    int64_t length = 0;
    int64_t downloaded = 0;
    bool complete = false;
    bool failed = false;

    bool operator==(const SegmentSnapshot&) const = default;
};

SegmentSnapshot snapshot_of(const Segment& segment);

// One download: request, choices, probe results, segment plan, state and times.
// Fields that change during a run while other threads read them are atomics;
// a running task's texts are read through the task's own copy function.
struct DownloadInfo {
    std::string id;
    std::string url;
    std::string referer;
    std::string user_agent;
    std::string cookies;  // never stored in the list file
    std::string auth;     // never stored in the list file
    std::string output_path;
    // `output_path` is the folder the file goes into, its name still to come: the probe names the
    // file, a media run its result.
    bool output_is_folder = false;
    std::string temp_path;
    std::string temp_identity;    // of the temporary file this download made (identity_text)
    std::string output_identity;  // of the file this download placed at output_path
    std::string suggested_filename;
    std::string media_format;
    std::string media_section;
    int64_t media_full_size = -1;
    std::string origin;
    std::string image_format;
    bool remove_background = false;
    bool sort_by_type = false;
    bool smart_speed = false;
    bool subtitles = false;
    std::string subtitle_lang;
    bool embed_subtitles = false;
    WhenDone open_when_done = WhenDone::Nothing;
    CopyableAtomic<int64_t> total_size{-1};
    CopyableAtomic<int64_t> downloaded{0};
    std::string etag;
    std::string last_modified;
    std::string content_type;
    CopyableAtomic<bool> supports_range{false};
    CopyableAtomic<uint32_t> segment_count{1};
    std::vector<Segment> segments;
    bool dynamic_segmentation = true;
    CopyableAtomic<DownloadState> state{DownloadState::Pending};
    core::Error error;  // why the download failed or is retried; empty in every other state
    std::string notice;
    CopyableAtomic<int32_t> retry_count{0};
    int64_t created_at = 0;  // ticks; 0 not yet set
    CopyableAtomic<int64_t> started_at{0};
    CopyableAtomic<int64_t> completed_at{0};
    CopyableAtomic<int64_t> speed_sampled_at{0};  // steady-clock nanoseconds; copied while a run samples
    CopyableAtomic<int64_t> speed_limit{0};       // bytes per second; 0 none
};

// A file or folder a download made, with the identity it had then (identity_text); a file named
// without one comes from an older list file and is never deleted.
struct OwnedFile {
    OwnedFile(std::string file, std::string file_identity = {})  // NOLINT: a bare path is a file without identity
        : path(std::move(file)), identity(std::move(file_identity)) {}
    OwnedFile(const char* file) : OwnedFile(std::string(file)) {}  // NOLINT: as above
    std::string path;                                              // UTF-8
    std::string identity;
    bool operator==(const OwnedFile&) const = default;
};

// A copy of every field but the segment plan, for readers that show a download without its segments.
DownloadInfo copy_without_segments(const DownloadInfo& info);

// A new random UUID version 4, lower-case, 8-4-4-4-12.
std::string make_download_id();

}  // namespace zandrel::engine

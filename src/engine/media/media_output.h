#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/media_job.h"
#include "engine/util/clock.h"

namespace zandrel::engine {

// The notices of the subtitle check.
inline constexpr std::string_view subtitles_own_language_notice =
    "Subtitles in the chosen language were not available, the video's own language was added";
inline constexpr std::string_view no_subtitles_notice = "No subtitles were available for this video";

// What one yt-dlp run has learnt from its output so far. One per run, on the run's stack.
struct MediaRunState {
    double clip_seconds = 0;           // length of the chosen section, 0 when none
    bool cut_locally = false;          // the section is cut out after the download
    bool subtitles_requested = false;  // subtitles were asked and the mode is not audio
    // The download's folder: a line naming a file outside it is no file of the download. Unset
    // only where lines are read without a download.
    std::optional<std::filesystem::path> own_folder;
    bool subtitle_check_done = false;
    std::vector<std::filesystem::path> subtitle_files;  // the subtitle files yt-dlp wrote
    double duration_seconds = -1;                       // from the "ZDRDUR|" marker
    std::string final_path;                             // UTF-8, from the "ZDRFILE|" marker
    std::string extracted_audio_path;                   // UTF-8, from an "[ExtractAudio]" destination line
    std::string last_message;                           // the latest "ERROR:" text, else the latest other line
    bool error_seen = false;
    int64_t part_downloaded = 0;
    int64_t part_total = 0;
    int64_t completed_parts_bytes = 0;
    int64_t sample_bytes = 0;                 // bytes at the last ffmpeg speed sample
    int64_t sample_time_ns = steady_nanos();  // steady clock, at the last ffmpeg speed sample
    std::string pending_output;               // read but not yet ended by CR or LF
};

// The part of the download's record that the output changes, so that lines can be interpreted
// without a download. The numbers are read and written as the download's own would be.
struct MediaOutputRecord {
    std::string subtitle_lang;  // read only: the chosen subtitle language, may be empty
    int64_t downloaded = 0;
    int64_t total_size = -1;
    int64_t speed = 0;                               // bytes per second
    int progress_reports = 0;                        // how often the download's progress report is due
    std::vector<std::filesystem::path> media_paths;  // produced files, appended in order
    std::optional<std::string> notice;               // set by the subtitle check
};

// Appends `chunk` to `pending_output` and takes out every line it completes, in order. A line
// ends at the first CR or LF, so CR LF yields the line and then an empty line; bytes after the
// last line end wait for the next chunk.
std::vector<std::string> take_output_lines(MediaRunState& state, std::string_view chunk);

// Interprets one line of yt-dlp's merged output. `now_ns` is the steady clock (ffmpeg speed).
void parse_media_output_line(MediaRunState& state, MediaOutputRecord& record, std::string_view line,
                             int64_t now_ns = steady_nanos());
// take_output_lines, then every line through parse_media_output_line.
void feed_media_output(MediaRunState& state, MediaOutputRecord& record, std::string_view chunk,
                       int64_t now_ns = steady_nanos());
// The subtitle check, at most once per run: sets the notice when no subtitle in the chosen
// language arrived. Looks the reported files up on disk.
void check_subtitle_result(MediaRunState& state, MediaOutputRecord& record);

// The same on a download: its bytes, size and speed, its notice and produced files, and its
// progress report after every progress line. The run's thread only.
void parse_media_output_line(MediaJob& job, MediaRunState& state, std::string_view line);
void feed_media_output(MediaJob& job, MediaRunState& state, std::string_view chunk);
// Drains a pipe: `read(8192)` until it gives nothing, every piece through feed_media_output.
void read_output_lines(MediaJob& job, MediaRunState& state, const std::function<std::string(size_t)>& read);
// The output has ended: a last line without a line end is dropped, never interpreted.
void finish_media_output(MediaJob& job, MediaRunState& state);
void check_subtitle_result(MediaJob& job, MediaRunState& state);

// Seconds of "[[H:]M:]S[.fraction]" (any number of fields), -1 on bad input or beyond a double.
double parse_clock_time(std::string_view text);
// The decimal number at the start of `text` (white space, sign, digits, point, exponent),
// truncated toward zero; -1 when there is none or it does not fit a double or an int64.
int64_t parse_int64_loose(std::string_view text);
// The word after the first `key` in `line` (spaces skipped, up to the next space); empty when
// the key is missing or nothing follows it. The result points into `line`.
std::string_view find_token_after(std::string_view line, std::string_view key);

}  // namespace zandrel::engine

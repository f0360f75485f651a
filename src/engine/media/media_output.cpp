// yt-dlp's merged output, line by line: the marker lines printed through our templates, ffmpeg's
// status lines, the lines naming written files, and the error text.
#include "engine/media/media_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <system_error>

#include "engine/media/media_command.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"

namespace zandrel::engine {

namespace {

// These three must match the templates in build_media_command. The bar is part of each marker, so
// "ZDR|" does not match a line that begins with "ZDRDUR|" or "ZDRFILE|".
constexpr std::string_view duration_marker = "ZDRDUR|";
constexpr std::string_view file_marker = "ZDRFILE|";
constexpr std::string_view progress_marker = "ZDR|";
constexpr std::string_view error_prefix = "ERROR:";
// The lines in which yt-dlp names a file it writes, in its own words. Only the line's start
// tells them apart: the rest may carry text from the page (an address, a thumbnail's id).
constexpr std::string_view download_destination = "[download] Destination: ";
constexpr std::string_view audio_destination = "[ExtractAudio] Destination: ";
constexpr std::string_view subtitles_written = "[info] Writing video subtitles to: ";
constexpr std::string_view thumbnail_written = "[info] Writing video thumbnail ";  // id, then " to: " and the file
constexpr std::string_view written_key = " to: ";
// Ends with the opening quote of the file name; handle_file_line removes the closing one.
constexpr std::string_view merging_prefix = "[Merger] Merging formats into \"";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

int64_t saturating_add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only when both numbers have the same sign, so the sign of b tells which
        // end was passed.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// Only the last extension changes: "clip.de.vtt" becomes "clip.de.srt".
std::filesystem::path with_extension(std::string_view path, std::string_view extension) {
    std::filesystem::path result = path_from_utf8(path);
    result.replace_extension(extension);
    return result;
}

// Adds up the parts yt-dlp fetches one after the other. After a video of 100 bytes, an audio
// report of 5 out of 40 starts a new part: 100 bytes count as completed, downloaded becomes 105
// and the total 140.
void handle_part_progress(MediaRunState& state, MediaOutputRecord& record, std::string_view rest) {
    std::string_view fields[3];
    for (auto& field : fields) {
        const size_t bar = rest.find('|');
        // Without a bar the field takes all that is left, and the fields after it stay empty and
        // parse as -1.
        field = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    const int64_t done = parse_int64_loose(fields[0]);
    const int64_t total = parse_int64_loose(fields[1]);
    const int64_t speed = parse_int64_loose(fields[2]);
    // An unreadable count leaves state and record untouched; taken as a number it would look like
    // the start of a new part.
    if (done < 0) return;
    // yt-dlp fetches video and audio one after the other; the count starting again means a new part.
    if (done < state.part_downloaded) {
        state.completed_parts_bytes = saturating_add(state.completed_parts_bytes, state.part_total);
    }
    state.part_downloaded = done;
    // With the total unknown (-1) the bytes done stand in for it, so a part is not smaller than
    // what has arrived.
    state.part_total = std::max(total, done);
    record.downloaded = saturating_add(state.completed_parts_bytes, state.part_downloaded);
    // The total may grow but does not shrink, even when a later estimate is lower.
    record.total_size = std::max(record.total_size, saturating_add(state.completed_parts_bytes, state.part_total));
    record.speed = std::max<int64_t>(speed, 0);
    ++record.progress_reports;
}

// Estimates the final size from how far ffmpeg has got in the clip. With a clip of 60 seconds,
// time 15 and 1024 KiB written, a quarter is done and the total is put at 4 MiB. The caller makes
// sure that clip_seconds is above zero, as it is a divisor here.
void handle_ffmpeg_progress(MediaRunState& state, MediaOutputRecord& record, std::string_view line, int64_t now_ns) {
    const double time = parse_clock_time(find_token_after(line, "time="));
    std::string_view size = find_token_after(line, "size=");
    while (!size.empty() && (size.back() < '0' || size.back() > '9')) size.remove_suffix(1);  // kB, KiB
    const int64_t kib = parse_int64_loose(size);
    // Catches values ffmpeg prints as "N/A", and bounds the size before the multiplication below
    // so that it cannot overflow.
    if (time < 0 || kib < 0 || kib > std::numeric_limits<int64_t>::max() / 1024) return;
    const int64_t bytes = kib * 1024;

    const double elapsed = static_cast<double>(now_ns - state.sample_time_ns) / 1e9;
    // Speed is measured over at least one second, as shorter gaps give jumpy figures; until then
    // the last speed stays. 3 MiB more after 1.5 seconds is 2 MiB per second.
    if (elapsed >= 1) {
        record.speed =
            static_cast<int64_t>(static_cast<double>(std::max<int64_t>(0, bytes - state.sample_bytes)) / elapsed);
        state.sample_bytes = bytes;
        state.sample_time_ns = now_ns;
    }
    record.downloaded = bytes;
    const double fraction = std::min(1.0, time / state.clip_seconds);
    // Up to a hundred times the bytes, which may pass int64's range (2^63 is the first double beyond it).
    const double estimate = static_cast<double>(bytes) / fraction;
    // Below one percent the estimate is too rough to show, so the size stays unknown. Testing this
    // first also keeps the infinity or NaN of a zero fraction away from the integer cast, which
    // would be undefined.
    record.total_size = fraction < 0.01                     ? -1
                        : estimate >= 9223372036854775808.0 ? std::numeric_limits<int64_t>::max()
                                                            : std::max(bytes, static_cast<int64_t>(estimate));
    ++record.progress_reports;
}

// The subtitle file's own download names it as its destination before the file exists; the
// check waits for the destination of the video itself.
bool is_subtitle_file(const MediaRunState& state, std::string_view path) {
    const std::filesystem::path p = path_from_utf8(path);
    return std::find(state.subtitle_files.begin(), state.subtitle_files.end(), p) != state.subtitle_files.end();
}

// A file a line names, when the download may take it for its own.
bool own_file(const MediaRunState& state, std::string_view path) {
    if (path.empty()) return false;
    // Without an own_folder there is nothing to compare with, and any path that is not empty
    // passes.
    return !state.own_folder || is_own_media_file(path_from_utf8(path), *state.own_folder);
}

// The first destination that is not a subtitle file shows that yt-dlp is done with the subtitles,
// so their check runs here; earlier, files it looks for might not be on disk yet.
void handle_destination(MediaRunState& state, MediaOutputRecord& record, std::string_view path, bool audio) {
    if (!own_file(state, path)) return;
    if (!is_subtitle_file(state, path)) check_subtitle_result(state, record);
    record.media_paths.push_back(path_from_utf8(path));
    if (audio) state.extracted_audio_path = std::string(path);
}

// Both names are recorded although only one may remain in the end: for "clip.de.vtt" also
// "clip.de.srt". A cancel can then remove whichever exists.
void handle_written_file(MediaRunState& state, MediaOutputRecord& record, std::string_view path, bool thumbnail) {
    if (!own_file(state, path)) return;
    if (!thumbnail) state.subtitle_files.push_back(path_from_utf8(path));
    record.media_paths.push_back(path_from_utf8(path));
    // What the conversions make of it: the cover as jpg, the subtitles as srt.
    record.media_paths.push_back(with_extension(path, thumbnail ? ".jpg" : ".srt"));
}

// Interprets a line when it is one that names a written file.
void handle_file_line(MediaRunState& state, MediaOutputRecord& record, std::string_view line) {
    const auto after = [line](std::string_view prefix) { return line.substr(prefix.size()); };
    if (line.starts_with(download_destination)) {
        handle_destination(state, record, after(download_destination), false);
    } else if (line.starts_with(audio_destination)) {
        handle_destination(state, record, after(audio_destination), true);
    } else if (line.starts_with(subtitles_written)) {
        handle_written_file(state, record, after(subtitles_written), false);
    } else if (line.starts_with(thumbnail_written) && contains(after(thumbnail_written), written_key)) {
        // The id comes from the page; the file name, whose colons yt-dlp replaces, follows the last key.
        const std::string_view rest = after(thumbnail_written);
        // With an id that itself contains the key, "a to: b to: /v/clip.webp" still gives
        // "/v/clip.webp". The condition above guarantees that the key is found.
        handle_written_file(state, record, rest.substr(rest.rfind(written_key) + written_key.size()), true);
    } else if (line.starts_with(merging_prefix) && line.size() > merging_prefix.size() && line.back() == '"') {
        // The length test above rules out a line that stops at the opening quote, which would
        // otherwise pass for the closing one and make the size below wrap around.
        const std::string_view quoted = after(merging_prefix);
        const std::string_view path = quoted.substr(0, quoted.size() - 1);
        if (own_file(state, path)) record.media_paths.push_back(path_from_utf8(path));
    }
}

// Applies what one line did to the download, the way the line's own handling would have.
void apply_to_job(MediaJob& job, MediaOutputRecord& record) {
    // The record was filled from the job, so without this test a line that reports no progress
    // would write the old values back.
    if (record.progress_reports > 0) {
        job.set_media_progress({record.downloaded, record.total_size});
        job.set_speed(record.speed);
    }
    if (!record.media_paths.empty() || record.notice) {
        job.add_media_output(std::move(record.media_paths), std::move(record.notice));
    }
    // Comes last, so that the callback sees the new files and notice along with the numbers.
    if (record.progress_reports > 0) job.report_progress();
}

// Starts from the job's present values because the handlers build on them: the total is a running
// maximum, and the speed is kept between two samples.
MediaOutputRecord record_of(const MediaJob& job) {
    MediaOutputRecord record;
    record.subtitle_lang = job.subtitle_lang();
    const MediaJob::Progress progress = job.media_progress();
    record.downloaded = progress.downloaded;
    record.total_size = progress.total_size;
    record.speed = job.speed();
    return record;
}

}  // namespace

// Splits at either kind of line break, since ffmpeg ends its status lines with a carriage return
// alone. "ab\ncd" gives "ab" and keeps "cd"; a following "e\n" then gives "cde". A "\r\n" pair
// yields an extra empty line, which parse_media_output_line skips.
std::vector<std::string> take_output_lines(MediaRunState& state, std::string_view chunk) {
    state.pending_output.append(chunk);
    std::vector<std::string> lines;
    // A view into the buffer: it must be taken after the append and not used after the erase
    // below, so the lines are copied out in between.
    const std::string_view pending = state.pending_output;
    size_t begin = 0;
    for (size_t end = pending.find_first_of("\r\n"); end != std::string_view::npos;
         end = pending.find_first_of("\r\n", begin)) {
        lines.emplace_back(pending.substr(begin, end - begin));
        begin = end + 1;
    }
    state.pending_output.erase(0, begin);
    return lines;
}

// The first kind that matches takes the line. Only lines that fall through to the end can name a
// written file or become the last message.
void parse_media_output_line(MediaRunState& state, MediaOutputRecord& record, std::string_view line, int64_t now_ns) {
    if (line.empty()) return;
    // yt-dlp cuts a section through ffmpeg itself, whose status lines are then the only progress.
    if (state.clip_seconds > 0 && !state.cut_locally && line.size() >= 8 && contains(line, "bitrate=")) {
        handle_ffmpeg_progress(state, record, line, now_ns);
        return;
    }
    if (line.starts_with(duration_marker)) {
        // Whole seconds: "12.7" is stored as 12, and a duration yt-dlp does not know as -1.
        state.duration_seconds = static_cast<double>(parse_int64_loose(line.substr(duration_marker.size())));
        return;
    }
    if (line.starts_with(file_marker)) {
        // A later line replaces an earlier one, while a path outside the download's folder leaves
        // the value as it was.
        if (const std::string_view path = line.substr(file_marker.size()); own_file(state, path)) {
            state.final_path = std::string(path);
        }
        return;
    }
    if (line.starts_with(error_prefix)) {
        // Seven characters are the prefix and the space after it. A later error replaces an
        // earlier one, so the last stays as the message.
        state.last_message = line.size() > 7 ? std::string(line.substr(7)) : std::string();
        state.error_seen = true;
        return;
    }
    if (line.starts_with(progress_marker)) {
        handle_part_progress(state, record, line.substr(progress_marker.size()));
        return;
    }
    handle_file_line(state, record, line);
    // Until an error appears the latest ordinary line serves as the message; after that, ordinary
    // output no longer overwrites the error text.
    if (!state.error_seen) state.last_message = std::string(line);
}

// The whole chunk shares one time, so the ffmpeg speed is sampled at most once per chunk. The
// overload for a job takes the time anew for each line.
void feed_media_output(MediaRunState& state, MediaOutputRecord& record, std::string_view chunk, int64_t now_ns) {
    for (const std::string& line : take_output_lines(state, chunk))
        parse_media_output_line(state, record, line, now_ns);
}

// Looks on disk for the subtitle files named so far, because yt-dlp names a file before it has
// been fetched and the fetch may fail. One file in a wanted language is enough to give no notice.
void check_subtitle_result(MediaRunState& state, MediaOutputRecord& record) {
    if (!state.subtitles_requested || state.subtitle_check_done) return;
    // Set before the search, so that later calls cannot log or report the same notice again.
    state.subtitle_check_done = true;
    bool found = false;
    bool own_language = false;
    for (const auto& path : state.subtitle_files) {
        std::error_code ec;
        std::filesystem::path srt = path;
        srt.replace_extension(".srt");
        // Either name counts, as the conversion may already have replaced the original with the
        // srt file.
        if (!std::filesystem::exists(path, ec) && !std::filesystem::exists(srt, ec)) continue;
        const std::string tag = path.stem().extension().string();  // ".de-orig" of clip.de-orig.vtt
        // An "-orig" file counts against the download only when a language was chosen; without a
        // choice, any subtitle is a wanted one.
        if (tag.size() > 5 && tag.ends_with("-orig") && !record.subtitle_lang.empty()) {
            own_language = true;
        } else {
            found = true;
        }
    }
    if (found) return;
    const std::string_view notice = own_language ? subtitles_own_language_notice : no_subtitles_notice;
    ZLOG_WRN("{}", notice);
    record.notice = std::string(notice);
}

void parse_media_output_line(MediaJob& job, MediaRunState& state, std::string_view line) {
    MediaOutputRecord record = record_of(job);
    parse_media_output_line(state, record, line, steady_nanos());
    apply_to_job(job, record);
}

void feed_media_output(MediaJob& job, MediaRunState& state, std::string_view chunk) {
    // Each line is applied to the job before the next is parsed, since the next record is filled
    // from the job again.
    for (const std::string& line : take_output_lines(state, chunk)) parse_media_output_line(job, state, line);
}

// An empty piece ends the loop, so `read` must wait for data and return nothing only once the
// output is over.
void read_output_lines(MediaJob& job, MediaRunState& state, const std::function<std::string(size_t)>& read) {
    for (std::string piece = read(8192); !piece.empty(); piece = read(8192)) feed_media_output(job, state, piece);
}

// A tail without its line break is dropped and not parsed, as it may be a line cut short.
void finish_media_output(MediaJob&, MediaRunState& state) { state.pending_output.clear(); }

// May follow the check made by handle_destination: once that has run, this one leaves the record
// without changes and the job is not touched.
void check_subtitle_result(MediaJob& job, MediaRunState& state) {
    MediaOutputRecord record = record_of(job);
    check_subtitle_result(state, record);
    apply_to_job(job, record);
}

// Each colon moves what has been read up by a factor of 60. In "00:01:30.5" the total is 0 after
// the first colon and 60 after the second, and the rest makes it 90.5. Signs, letters and empty
// text give -1.
double parse_clock_time(std::string_view text) {
    if (text.empty()) return -1;
    double total = 0;
    double field = 0;
    double place = 0;  // 0: not in a fraction
    bool digit_seen = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            const int d = c - '0';
            digit_seen = true;
            if (place > 0) {
                field += d * place;
                place /= 10;
            } else {
                field = field * 10 + d;
            }
        } else if (c == '.') {
            // A second point within one field, as in "1.2.3", is not a number.
            if (place > 0) return -1;
            place = 0.1;
        } else if (c == ':') {
            total = (total + field) * 60;
            field = 0;
            place = 0;
        } else {
            return -1;
        }
    }
    const double seconds = total + field;
    return digit_seen && std::isfinite(seconds) ? seconds : -1;  // hundreds of digits or colons overflow
}

// Reads the number at the start and ignores what follows: "1234.7" gives 1234 and "1.5e3xyz" gives
// 1500. Text without a number gives -1, the same as a real -1, so it suits values where a negative
// means unknown.
int64_t parse_int64_loose(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    // The sign is taken off here because std::from_chars does not accept a leading plus.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t number = i;
    auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > from;
    };
    bool mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        // digits() has to stand first: after "5" in "5.25" the other order would skip the call and
        // leave i at the fraction. "5." and ".5" both pass, a lone point does not.
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return -1;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) i = mark;  // "12e" reads as 12
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data() + number, text.data() + i, value, std::chars_format::general);
    // An exponent beyond the range of double, as in "1e999", ends here.
    if (ec != std::errc() || end != text.data() + i || !std::isfinite(value)) return -1;
    value = std::trunc(negative ? -value : value);
    // 2^63 is the first double beyond int64.
    if (value >= 9223372036854775808.0 || value < -9223372036854775808.0) return -1;
    return static_cast<int64_t>(value);
}

// ffmpeg pads its values, so the spaces after the key are skipped: "size=" in "size=    1024KiB
// time=00:00:05" gives "1024KiB". A missing key or value gives an empty view. The result points
// into `line` and is valid only as long as its text is.
std::string_view find_token_after(std::string_view line, std::string_view key) {
    const size_t at = line.find(key);
    if (at == std::string_view::npos) return {};
    std::string_view rest = line.substr(at + key.size());
    const size_t first = rest.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    rest.remove_prefix(first);
    return rest.substr(0, rest.find(' '));
}

}  // namespace zandrel::engine

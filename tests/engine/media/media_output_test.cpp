/*
 * Feeds captured yt-dlp and ffmpeg text to the output parser and checks what it makes of it, with
 * no process started and the time passed in as a number. The tests enter at three levels: single
 * lines, raw chunks that are first split into lines, and a DownloadTask whose figures, notice and
 * file list are filled from the text. MediaRunState carries what one line leaves for the next,
 * such as unfinished text, closed parts and speed samples, while MediaOutputRecord holds the
 * figures a download shows. Since both build up over lines, table cases start with fresh ones, and
 * tests of a sequence share one pair on purpose.
 */
#include "engine/media/media_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "engine/downloads/download_task.h"
#include "support/test_files.h"

namespace zandrel::engine {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

// Unit of the `now_ns` arguments: the speed tests step the clock by hand with it and never wait.
constexpr int64_t second_ns = 1'000'000'000;

// Feeds `text` in pieces of `piece` bytes, as the 100-ms polls hand it over.
void feed_in_pieces(MediaRunState& state, MediaOutputRecord& record, std::string_view text, size_t piece,
                    int64_t now_ns = 0) {
    // `substr` shortens the last piece, so the text need not be a multiple of `piece`: 10 bytes in
    // pieces of 7 arrive as 7 and 3. `piece` must be above 0, or `at` never moves on. The pieces
    // all carry the same time.
    for (size_t at = 0; at < text.size(); at += piece) feed_media_output(state, record, text.substr(at, piece), now_ns);
}

// A merged yt-dlp run fetching video and audio one after the other and merging them.
const std::string merged_run =
    "[youtube] Extracting URL: https://www.youtube.com/watch?v=jNQXAC9IVRw\n"
    "[youtube] jNQXAC9IVRw: Downloading webpage\n"
    "[info] jNQXAC9IVRw: Downloading 1 format(s): 137+140\n"
    "ZDRDUR|212\n"
    "[download] Destination: /home/u/Videos/Me at the zoo.f137.mp4\n"
    "ZDR|1024|50000000|NA\n"
    "ZDR|20000000|50000000|2500000.75\n"
    "ZDR|50000000|50000000|2400000\n"
    "[download] Destination: /home/u/Videos/Me at the zoo.f140.m4a\n"
    "ZDR|1024|5000000|NA\n"
    "ZDR|5000000|5000000|1000000\n"
    "[Merger] Merging formats into \"/home/u/Videos/Me at the zoo.mp4\"\n"
    "Deleting original file /home/u/Videos/Me at the zoo.f137.mp4 (pass -k to keep)\n"
    "Deleting original file /home/u/Videos/Me at the zoo.f140.m4a (pass -k to keep)\n"
    "[Metadata] Adding metadata to \"/home/u/Videos/Me at the zoo.mp4\"\n"
    "ZDRFILE|/home/u/Videos/Me at the zoo.mp4\n";

// CR and LF each end a line by themselves, and what follows the last of them waits in
// `pending_output`. CR LF therefore gives an extra empty line, but the result does not depend on
// whether a read ends between the two bytes. In the fourth case "ZDRFI" and "LE|/tmp/a" give no
// line until ".mp4\n" completes them, and "ERR" stays pending.
TEST(MediaOutputLines, LineEndsAndPiecesAcrossChunks) {
    struct Case {
        std::vector<std::string> chunks;
        std::vector<std::string> lines;
        std::string pending;
    };
    const Case cases[] = {
        {{"one\ntwo\n"}, {"one", "two"}, ""},
        {{"ZDR|10|20|NA\r\n"}, {"ZDR|10|20|NA", ""}, ""},  // CR LF: the line, then an empty one
        {{"ZDR|1|9|NA\rZDR|5|9|NA\r"}, {"ZDR|1|9|NA", "ZDR|5|9|NA"}, ""},
        {{"ZDRFI", "LE|/tmp/a", ".mp4\nERR"}, {"ZDRFILE|/tmp/a.mp4"}, "ERR"},
        {{"abc\r", "\ndef"}, {"abc", ""}, "def"},  // a CR LF pair split over two reads
        {{"no end yet"}, {}, "no end yet"},
        {{"\n\n"}, {"", ""}, ""},
    };
    for (const Case& c : cases) {
        // One state for all chunks of a case, since the unfinished text has to survive from one
        // call to the next.
        MediaRunState state;
        std::vector<std::string> lines;
        for (const auto& chunk : c.chunks) {
            for (auto& line : take_output_lines(state, chunk)) lines.push_back(line);
        }
        EXPECT_EQ(lines, c.lines) << c.chunks.front();
        EXPECT_EQ(state.pending_output, c.pending) << c.chunks.front();
    }
}

// The way reads happen to cut the text must not show in the result. Pieces of one byte cut inside
// every marker and path, 7 and 13 cut at shifting places, and 8192 takes the whole text at once.
TEST(MediaOutputLines, SameResultWhateverTheChunkSize) {
    MediaRunState whole_state;
    MediaOutputRecord whole;
    feed_media_output(whole_state, whole, merged_run, 0);
    for (size_t piece : {1, 7, 13, 8192}) {
        MediaRunState state;
        MediaOutputRecord record;
        feed_in_pieces(state, record, merged_run, piece);
        EXPECT_EQ(record.downloaded, whole.downloaded) << piece;
        EXPECT_EQ(record.total_size, whole.total_size) << piece;
        EXPECT_EQ(record.media_paths, whole.media_paths) << piece;
        EXPECT_EQ(record.progress_reports, whole.progress_reports) << piece;
        EXPECT_EQ(state.final_path, whole_state.final_path) << piece;
        EXPECT_EQ(state.last_message, whole_state.last_message) << piece;
    }
    // The comparisons above would also pass if every run were wrong in the same way, so the whole
    // run is checked against fixed values too.
    EXPECT_EQ(whole_state.final_path, "/home/u/Videos/Me at the zoo.mp4");
    EXPECT_EQ(whole_state.duration_seconds, 212);
    // The video's 50,000,000 bytes plus the audio's 5,000,000. The audio's count starts again at
    // 1024, and the video's bytes must be neither lost nor added twice.
    EXPECT_EQ(whole.downloaded, 55'000'000);
    EXPECT_EQ(whole.total_size, 55'000'000);
    // The five "ZDR|" lines. ZDRDUR and ZDRFILE share the first letters but report no progress.
    EXPECT_EQ(whole.progress_reports, 5);
    // Paths stand in the order they were first named, and without repeats: the merged file is
    // named by the Merger line and again by ZDRFILE. The two parts stay listed although yt-dlp
    // says it deleted them.
    EXPECT_EQ(whole.media_paths, (Paths{"/home/u/Videos/Me at the zoo.f137.mp4",
                                        "/home/u/Videos/Me at the zoo.f140.m4a", "/home/u/Videos/Me at the zoo.mp4"}));
    // Marker lines never become the failure text; ordinary lines do.
    EXPECT_EQ(whole_state.last_message, "[Metadata] Adding metadata to \"/home/u/Videos/Me at the zoo.mp4\"");
}

// Without its line end a path may be cut short, and half a path could name another file. The text
// therefore stays pending, and finish_media_output drops it instead of parsing it.
TEST(MediaOutputLines, LastLineWithoutLineEndIsNeverInterpreted) {
    MediaRunState state;
    MediaOutputRecord record;
    feed_media_output(state, record, "ZDRFILE|/tmp/done.mp4", 0);
    EXPECT_EQ(state.final_path, "");
    DownloadTask task(DownloadInfo{});
    finish_media_output(task, state);
    EXPECT_EQ(state.pending_output, "");
    EXPECT_EQ(state.final_path, "");
}

// No destination lines here: a new part is recognised by its count falling, from 50,000,000 to
// 1024. The old part is then closed and its bytes are added to everything that follows, so
// 3,000,000 of audio shows as 53,000,000. The audio's total stays at 5,000,000 when a later line
// says 4,000,000.0, which keeps the sum at 55,000,000.
TEST(MediaOutputProgress, VideoThenAudioAddUp) {
    struct Step {
        std::string line;
        int64_t downloaded, total, speed;
    };
    const Step steps[] = {
        {"ZDR|1024|NA|NA", 1024, 1024, 0},  // nothing known yet: the part is as large as what arrived
        {"ZDR|20000000|50000000|2500000.75", 20'000'000, 50'000'000, 2'500'000},
        {"ZDR|50000000|50000000|2400000", 50'000'000, 50'000'000, 2'400'000},
        {"ZDR|1024|5000000|NA", 50'001'024, 55'000'000, 0},                // the audio part begins
        {"ZDR|NA|5000000|100", 50'001'024, 55'000'000, 0},                 // no downloaded count: ignored
        {"ZDR|3000000|4000000.0|1e6", 53'000'000, 55'000'000, 1'000'000},  // a smaller estimate never shrinks it
        {"ZDR|5000000|5000000|1000000", 55'000'000, 55'000'000, 1'000'000},
    };
    // Shared by all steps, as each expected value builds on the lines before it.
    MediaRunState state;
    MediaOutputRecord record;
    int reports = 0;
    for (const Step& step : steps) {
        parse_media_output_line(state, record, step.line, 0);
        // The line without a downloaded count is dropped whole: it adds no report, and its speed
        // of 100 is not taken either.
        if (!step.line.starts_with("ZDR|NA")) ++reports;
        EXPECT_EQ(record.downloaded, step.downloaded) << step.line;
        EXPECT_EQ(record.total_size, step.total) << step.line;
        EXPECT_EQ(record.speed, step.speed) << step.line;
        EXPECT_EQ(record.progress_reports, reports) << step.line;
    }
    // Holds closed parts only. The audio is complete at 5,000,000 but no later part has begun, so
    // its bytes are not in here yet.
    EXPECT_EQ(state.completed_parts_bytes, 50'000'000);
    EXPECT_EQ(state.last_message, "");
}

TEST(MediaOutputProgress, FirstMarkerWithOnlyBytes) {
    MediaRunState state;
    MediaOutputRecord record;
    // A left-over speed, so that the test can tell an "NA" that sets the speed to 0 from one that
    // leaves the old value standing.
    record.speed = 777;
    parse_media_output_line(state, record, "ZDR|1024|NA|NA", 0);
    EXPECT_EQ(state.part_total, 1024);
    EXPECT_EQ(record.speed, 0);
}

// An ordinary line replaces the message until the first "ERROR:" line; from then on only another
// error line can. The text is taken after the seven bytes of "ERROR: ", so a bare "ERROR:" gives
// an empty message, which replaces an earlier error's text as well. "ERRORS:" lacks the colon in
// the right place and counts as ordinary.
TEST(MediaOutputMessages, ErrorLinesWinOverOtherLines) {
    struct Case {
        std::vector<std::string> lines;
        std::string message;
        bool error_seen;
    };
    const Case cases[] = {
        {{"[youtube] abc: Downloading webpage", "[info] abc: Downloading 1 format(s): 22"},
         "[info] abc: Downloading 1 format(s): 22",
         false},
        {{"ERROR: [youtube] abc: Video unavailable", "[info] later line", "Deleting original file x"},
         "[youtube] abc: Video unavailable",
         true},
        {{"ERROR: first", "ERROR: Postprocessing: Error opening output files: thumbnail"},
         "Postprocessing: Error opening output files: thumbnail",
         true},
        {{"[info] before", "ERROR:"}, "", true},
        {{"ERROR: first", "ERROR:"}, "", true},
        {{"[info] before", "ZDR|5|10|NA", "ZDRDUR|NA", "ZDRFILE|/x.mp4"}, "[info] before", false},
        {{"ERROR:x"}, "", true},  // the text starts at the eighth byte
        {{"ERRORS: not an error line"}, "ERRORS: not an error line", false},
    };
    for (const Case& c : cases) {
        MediaRunState state;
        MediaOutputRecord record;
        for (const auto& line : c.lines) parse_media_output_line(state, record, line, 0);
        EXPECT_EQ(state.last_message, c.message) << c.lines.back();
        EXPECT_EQ(state.error_seen, c.error_seen) << c.lines.back();
    }
}

// The duration is cut to whole seconds, not rounded: 212.9 gives 212. An unreadable one leaves -1,
// the same value as with no duration line at all. The path is everything after the first "|", so a
// title may itself contain " | ", and the markers must match in upper case.
TEST(MediaOutputMarkers, DurationAndFinalPath) {
    struct Case {
        std::string line;
        double duration;
        std::string final_path;
    };
    const Case cases[] = {
        {"ZDRDUR|212", 212, ""}, {"ZDRDUR|212.9", 212, ""},
        {"ZDRDUR|NA", -1, ""},   {"ZDRFILE|/home/u/Müzik/Şarkı | canlı.mp3", -1, "/home/u/Müzik/Şarkı | canlı.mp3"},
        {"ZDRFILE|", -1, ""},    {"zdrfile|/x.mp4", -1, ""},
    };
    for (const Case& c : cases) {
        MediaRunState state;
        MediaOutputRecord record;
        parse_media_output_line(state, record, c.line, 0);
        EXPECT_EQ(state.duration_seconds, c.duration) << c.line;
        EXPECT_EQ(state.final_path, c.final_path) << c.line;
    }
}

// A subtitle or thumbnail line adds two paths, the file named and the name it would have after
// conversion to .srt or .jpg. Nothing here exists on disk, so both are listed unseen. A merged
// path runs to the closing quote at the end of the line, which lets the name contain quotes;
// without that quote the line names no file.
TEST(MediaOutputFiles, LinesNamingWrittenFiles) {
    struct Case {
        std::string line;
        Paths media_paths;
        Paths subtitle_files;
        std::string extracted_audio;
    };
    const Case cases[] = {
        {"[download] Destination: /home/u/Videos/Clip.f137.mp4", {"/home/u/Videos/Clip.f137.mp4"}, {}, ""},
        {"[ExtractAudio] Destination: /home/u/Music/Song.mp3",
         {"/home/u/Music/Song.mp3"},
         {},
         "/home/u/Music/Song.mp3"},
        {"[info] Writing video subtitles to: /home/u/Videos/Clip.en.vtt",
         {"/home/u/Videos/Clip.en.vtt", "/home/u/Videos/Clip.en.srt"},
         {"/home/u/Videos/Clip.en.vtt"},
         ""},
        {"[info] Writing video thumbnail 41 to: /home/u/Music/Song.webp",
         {"/home/u/Music/Song.webp", "/home/u/Music/Song.jpg"},
         {},
         ""},
        {"[Merger] Merging formats into \"/home/u/Videos/Clip \"live\".mp4\"",
         {"/home/u/Videos/Clip \"live\".mp4"},
         {},
         ""},
        // Not the forms that name a file.
        {"[Merger] Merging formats into \"/home/u/Videos/Clip.mp4", {}, {}, ""},
        {"[Merger] Merging formats into \"", {}, {}, ""},
        {"[ThumbnailsConvertor] Converting thumbnail \"/home/u/Music/Song.webp\" to jpg", {}, {}, ""},
        {"[info] There are no subtitles for the requested languages", {}, {}, ""},
        {"Destination: /x.mp4", {}, {}, ""},  // does not begin with "["
        {"[info] Writing video description to: /x.description", {}, {}, ""},
    };
    for (const Case& c : cases) {
        MediaRunState state;
        MediaOutputRecord record;
        parse_media_output_line(state, record, c.line, 0);
        EXPECT_EQ(record.media_paths, c.media_paths) << c.line;
        EXPECT_EQ(state.subtitle_files, c.subtitle_files) << c.line;
        EXPECT_EQ(state.extracted_audio_path, c.extracted_audio) << c.line;
        // Naming a file does not use the line up: it also becomes the message, unlike the ZDR
        // marker lines.
        EXPECT_EQ(state.last_message, c.line) << c.line;
    }
}

// With `own_folder` set, a path outside it is ignored in every list and field, whichever line
// names it. Otherwise text printed by the tool could make a stranger's file count as one of the
// download's own. In the thumbnail case the path begins after the last " to: ", so the cover is
// found and the path placed before it is not.
TEST(MediaOutputFiles, FilesOutsideTheDownloadsFolderAreNoneOfItsFiles) {
    test::TempDir dir;
    const fs::path folder = dir.path() / "Videos";
    const std::string victim = (dir.path() / "thesis.txt").string();
    const fs::path cover = folder / "Clip.webp";
    struct Case {
        std::string line;
        Paths media_paths;
    };
    const Case cases[] = {
        {"[download] Destination: " + victim, {}},
        {"[ExtractAudio] Destination: " + victim, {}},
        {"[info] Writing video subtitles to: " + victim, {}},
        {"[Merger] Merging formats into \"" + victim + "\"", {}},
        {"ZDRFILE|" + victim, {}},
        {"[redirect] Following redirect to http://127.0.0.1/x/Destination: " + victim, {}},
        // The thumbnail's id comes from the page.
        {"[info] Writing video thumbnail 0 to: " + victim + " to: " + cover.string(), {cover, folder / "Clip.jpg"}},
        {"[download] Destination: " + (folder / "Clip.f137.mp4").string(), {folder / "Clip.f137.mp4"}},
    };
    for (const Case& c : cases) {
        MediaRunState state;
        state.own_folder = folder;
        // Needed for the check of `subtitle_check_done` below: without a request that flag would
        // stay false for every case and prove nothing.
        state.subtitles_requested = true;
        MediaOutputRecord record;
        parse_media_output_line(state, record, c.line, 0);
        EXPECT_EQ(record.media_paths, c.media_paths) << c.line;
        EXPECT_EQ(state.subtitle_files, Paths{}) << c.line;
        EXPECT_EQ(state.extracted_audio_path, "") << c.line;
        EXPECT_EQ(state.final_path, "") << c.line;
        // One listed path occurs in the last case alone; the thumbnail gives two and the foreign
        // files none. A destination outside the folder must not set off the subtitle check.
        EXPECT_EQ(state.subtitle_check_done, c.media_paths.size() == 1) << c.line;  // only the video's destination
    }
}

// The total is estimated from how far the section has come: 3000 kB is 3,072,000 bytes, 15 of 60
// seconds is a quarter, so 12,288,000 in all. At half a second the fraction is too small to use
// and the total stays -1, while one second is enough. A line without a usable size or time makes
// no report. The closing line's "Lsize=" is read as well.
TEST(MediaOutputFfmpeg, SectionStatusLines) {
    struct Case {
        std::string line;
        int64_t downloaded, total;
        int reports;
    };
    const Case cases[] = {
        {"frame=  360 fps= 31 q=-1.0 size=    3000kB time=00:00:15.00 bitrate=1638.4kbits/s speed=1.29x    ", 3'072'000,
         12'288'000, 1},
        {"frame=  360 fps= 31 q=-1.0 size=    3000KiB time=00:00:15.00 bitrate=1638.4kbits/s speed=1.29x", 3'072'000,
         12'288'000, 1},
        {"frame= 1440 fps= 30 q=-1.0 Lsize=   12000kB time=00:01:30.00 bitrate=1092.3kbits/s speed=1.3x", 12'288'000,
         12'288'000, 1},  // past the section's end: the fraction stops at 1
        {"frame=    1 fps=0.0 q=0.0 size=       1kB time=00:00:00.50 bitrate=  16.4kbits/s speed=N/A", 1024, -1, 1},
        {"frame=    0 fps=0.0 q=0.0 size=N/A time=00:00:00.00 bitrate=N/A speed=   0x", 0, -1, 0},
        {"frame=    0 fps=0.0 q=0.0 size=       0kB time=N/A bitrate=N/A speed=N/A", 0, -1, 0},
        {"size=0kB time=-577014:32:22.77 bitrate=  -0.0kbits/s speed=N/A", 0, -1, 0},
        // An estimate beyond int64 stops at its largest value.
        {"size=9000000000000000kB time=00:00:01.00 bitrate=1.0kbits/s", 9'216'000'000'000'000'000,
         std::numeric_limits<int64_t>::max(), 1},
    };
    for (const Case& c : cases) {
        MediaRunState state;
        // The section's length: the divisor of the fraction, and above 0 it is also what makes
        // these lines count as status.
        state.clip_seconds = 60;
        // The same instant as the time passed below, so no second has gone by and no speed is
        // worked out here.
        state.sample_time_ns = 0;
        MediaOutputRecord record;
        parse_media_output_line(state, record, c.line, 0);
        EXPECT_EQ(record.downloaded, c.downloaded) << c.line;
        EXPECT_EQ(record.total_size, c.total) << c.line;
        EXPECT_EQ(record.progress_reports, c.reports) << c.line;
        EXPECT_EQ(state.last_message, "") << c.line;  // status lines, even ignored ones, are no message
    }
}

// The speed is the bytes gained since the last sample divided by the time since then. A line that
// comes less than a second after the sample updates the byte count but leaves both the speed and
// the sample alone.
TEST(MediaOutputFfmpeg, SpeedFromSamplesAtLeastOneSecondApart) {
    MediaRunState state;
    state.clip_seconds = 60;
    state.sample_time_ns = 0;
    MediaOutputRecord record;
    // Only size and time vary; the line's own bitrate stays fixed, so a speed taken from it would
    // show as a wrong value.
    auto status = [](int kb, const char* time) {
        return "frame=  1 fps=30 q=-1.0 size=" + std::to_string(kb) + "kB time=" + time + " bitrate=1000.0kbits/s";
    };
    parse_media_output_line(state, record, status(1000, "00:00:05.00"), second_ns / 2);
    EXPECT_EQ(record.speed, 0);  // half a second: no sample yet
    // Measured from the start, 2000 kB in 2 seconds, because the line at half a second did not
    // become a sample. From that line it would have been 1000 kB in 1.5 seconds.
    parse_media_output_line(state, record, status(2000, "00:00:10.00"), 2 * second_ns);
    EXPECT_EQ(record.speed, 2000 * 1024 / 2);
    EXPECT_EQ(state.sample_bytes, 2000 * 1024);
    parse_media_output_line(state, record, status(2500, "00:00:12.00"), 2 * second_ns + second_ns / 2);
    EXPECT_EQ(record.speed, 1'024'000);  // unchanged until a second has passed
    parse_media_output_line(state, record, status(1500, "00:00:13.00"), 4 * second_ns);
    EXPECT_EQ(record.speed, 0);  // fewer bytes than at the sample
    // The byte count follows ffmpeg downwards too; it is not held at its highest value.
    EXPECT_EQ(record.downloaded, 1500 * 1024);
}

// Either condition alone turns the status parsing off: no section length, or a section that is cut
// locally. The same line is then ordinary text and becomes the message.
TEST(MediaOutputFfmpeg, OnlyWhileYtdlpCutsTheSection) {
    const std::string line = "frame=  360 fps= 31 q=-1.0 size=    3000kB time=00:00:15.00 bitrate=1638.4kbits/s";
    for (const auto& [clip, local] : {std::pair{0.0, false}, std::pair{60.0, true}}) {
        MediaRunState state;
        state.clip_seconds = clip;
        state.cut_locally = local;
        MediaOutputRecord record;
        parse_media_output_line(state, record, line, 0);
        EXPECT_EQ(record.progress_reports, 0);
        EXPECT_EQ(state.last_message, line);
    }
}

// Gives each test its own folder, because the subtitle check looks for the reported files on disk.
// `write` and `path_of` build the same path from a name, so a printed line and the file it names
// agree.
class MediaOutputSubtitles : public ::testing::Test {
protected:
    std::string path_of(const std::string& name) const { return (dir.path() / name).string(); }
    void write(const std::string& name) { test::write_file(dir.path() / name, "WEBVTT\n"); }
    test::TempDir dir;
};

// What lies on disk decides, not what was announced. A file in the asked language, as .vtt or
// converted to .srt, means no notice; only others found means the own-language notice; nothing
// found means the no-subtitles notice. "Clip.de-orig.vtt" does not count as "de". With an empty
// language any file found will do.
TEST_F(MediaOutputSubtitles, NoticeFromWhatArrived) {
    struct Case {
        std::vector<std::string> reported;  // named by the "Writing video subtitles to:" lines
        std::vector<std::string> on_disk;
        std::string lang;
        std::optional<std::string> notice;
    };
    const std::string own = std::string(subtitles_own_language_notice);
    const std::string none = std::string(no_subtitles_notice);
    const Case cases[] = {
        {{"Clip.de-orig.vtt"}, {"Clip.de-orig.vtt"}, "de", own},
        {{}, {}, "de", none},
        {{"Clip.de.vtt", "Clip.en-orig.vtt"}, {"Clip.en-orig.vtt"}, "de", own},  // the chosen one never arrived
        {{"Clip.de.vtt", "Clip.en-orig.vtt"}, {"Clip.de.vtt", "Clip.en-orig.vtt"}, "de", std::nullopt},
        {{"Clip.de.vtt"}, {"Clip.de.srt"}, "de", std::nullopt},          // converted to srt
        {{"Clip.en-orig.vtt"}, {"Clip.en-orig.vtt"}, "", std::nullopt},  // every language asked: a find
        {{"Clip.en.vtt"}, {}, "", none},
    };
    for (const Case& c : cases) {
        // A new folder for each case, since names recur: "Clip.de.vtt" written for the fourth case
        // would otherwise still be there in the fifth, which is about the .srt alone.
        test::TempDir case_dir;
        MediaRunState state;
        state.subtitles_requested = true;
        MediaOutputRecord record;
        record.subtitle_lang = c.lang;
        for (const auto& name : c.on_disk) test::write_file(case_dir.path() / name, "1\n");
        for (const auto& name : c.reported) {
            parse_media_output_line(state, record,
                                    "[info] Writing video subtitles to: " + (case_dir.path() / name).string(), 0);
        }
        check_subtitle_result(state, record);
        EXPECT_TRUE(state.subtitle_check_done);
        EXPECT_EQ(record.notice, c.notice) << (c.reported.empty() ? "none" : c.reported.back()) << " " << c.lang;
    }
}

// The check runs once, so its moment matters. At the subtitle's own destination line the file is
// not there yet, and checking then would settle on the no-subtitles notice for good. The video's
// destination is the first line after which the subtitles must have arrived.
TEST_F(MediaOutputSubtitles, ChecksOnceAtTheVideosDestination) {
    MediaRunState state;
    state.subtitles_requested = true;
    MediaOutputRecord record;
    record.subtitle_lang = "en";
    const std::string vtt = path_of("Clip.en.vtt");
    // yt-dlp's own output: the subtitle file is downloaded (its destination named) before it exists.
    parse_media_output_line(state, record, "[info] Writing video subtitles to: " + vtt, 0);
    parse_media_output_line(state, record, "[download] Destination: " + vtt, 0);
    EXPECT_FALSE(state.subtitle_check_done);
    write("Clip.en.vtt");
    parse_media_output_line(state, record, "[download] Destination: " + path_of("Clip.f137.mp4"), 0);
    EXPECT_TRUE(state.subtitle_check_done);
    EXPECT_EQ(record.notice, std::nullopt);

    // Once done, later checks (the one after yt-dlp ends) change nothing, even with the files gone.
    fs::remove(vtt);
    // A second look would find the file gone and set the no-subtitles notice;
    // `subtitle_check_done` prevents that.
    check_subtitle_result(state, record);
    EXPECT_EQ(record.notice, std::nullopt);
}

// Neither the destination line nor the direct call may do anything here. With a request and no
// files reported, the same calls would set the no-subtitles notice.
TEST_F(MediaOutputSubtitles, NothingWithoutSubtitlesRequested) {
    MediaRunState state;
    MediaOutputRecord record;
    parse_media_output_line(state, record, "[download] Destination: " + path_of("Clip.mp4"), 0);
    check_subtitle_result(state, record);
    EXPECT_FALSE(state.subtitle_check_done);
    EXPECT_EQ(record.notice, std::nullopt);
}

// Each colon multiplies what came before by 60: "1:02:03" is (1 * 60 + 2) * 60 + 3 = 3723, and
// "0.25:0.5" is 15 + 0.5. An empty field counts as 0, so "1:" is 60, but there must be a digit
// somewhere. Signs, spaces, letters and a second point in one field give -1, which no valid time
// can be. The 200 colons would mean 60 to the power of 200, more than a double holds.
TEST(MediaOutputParsers, ClockTime) {
    struct Case {
        std::string text;
        double seconds;
    };
    const Case cases[] = {
        {"1:02:03", 3723},
        {"90", 90},
        {"1:30.5", 90.5},
        {"00:00:15.00", 15},
        {"0:05", 5},
        {":", -1},
        {"", -1},
        {"1.2.3", -1},
        {"1:2.5.1", -1},
        {"N/A", -1},
        {" 5", -1},
        {"-1:00", -1},
        {".5", 0.5},
        {"1.", 1},
        {"1:", 60},
        {"1.5:00", 90},
        {"0.25:0.5", 15.5},
        // Beyond a double: no time at all rather than an infinite one.
        {std::string(400, '9'), -1},
        {"1" + std::string(200, ':'), -1},
    };
    // Allows for the last bits of rounding in the fractions, where EXPECT_EQ would demand
    // identical doubles.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(parse_clock_time(c.text), c.seconds) << '"' << c.text << '"';
}

// Reads the number at the start and ignores the rest, so a field need not be cut out of its line
// first. Fractions are cut towards zero: -3.5 gives -3 and -0.9 gives 0. An exponent without
// digits is left out, so "1e+" is 1, and "0x1F" stops at the x with 0. No digits, or a value
// beyond int64 such as 1e30, gives -1.
TEST(MediaOutputParsers, Int64Loose) {
    struct Case {
        std::string text;
        int64_t value;
    };
    const Case cases[] = {
        {"NA", -1},
        {"12.9", 12},
        {"7abc", 7},
        {"", -1},
        {"  42", 42},
        {"\t+5", 5},
        {"-0.9", 0},
        {"-3.5", -3},
        {"1e3", 1000},
        {"2.5E2x", 250},
        {"1e", 1},
        {"1e+", 1},
        {".5", 0},
        {"3.", 3},
        {".", -1},
        {"-", -1},
        {"+.e1", -1},
        {"nan", -1},
        {"inf", -1},
        {"0x1F", 0},
        {"1e400", -1},
        {"1e30", -1},
        {"9007199254740992", 9007199254740992},
        {"50000000|5|NA", 50000000},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_int64_loose(c.text), c.value) << '"' << c.text << '"';
}

// The token runs from the first non-space after the key to the next space or the end of the line.
// A missing key and a key without a value both give an empty token, so a caller cannot tell them
// apart.
TEST(MediaOutputParsers, TokenAfterKey) {
    struct Case {
        std::string line, key, token;
    };
    const Case cases[] = {
        {"size=    3000kB time=00:00:15.00 bitrate=1.0", "size=", "3000kB"},
        {"size=    3000kB time=00:00:15.00 bitrate=1.0", "time=", "00:00:15.00"},
        {"a=1 b=2 a=3", "a=", "1"},  // the first occurrence
        {"speed=1.2x", "speed=", "1.2x"},
        {"time=", "time=", ""},
        {"time=     ", "time=", ""},
        {"frame=1", "time=", ""},
        {"time=\t5 x", "time=", "\t5"},  // only spaces are skipped
    };
    for (const Case& c : cases) EXPECT_EQ(find_token_after(c.line, c.key), c.token) << c.line << " / " << c.key;
}

// The whole way from raw pieces to the task: split into lines, parse, store the figures, report
// progress, settle the subtitle notice and list the files.
TEST(MediaOutputTask, WritesTheTaskRecord) {
    test::TempDir dir;
    DownloadInfo info;
    info.subtitles = true;
    info.subtitle_lang = "de";
    std::vector<std::pair<int64_t, int64_t>> seen;
    DownloadTask task(info);
    // The callback reads the task itself, so the pairs in `seen` show that the figures are already
    // stored when progress is reported. `seen` is declared before the task and outlives the
    // callback that refers to it.
    task.set_callbacks({.progress = [&] { seen.emplace_back(task.downloaded(), task.snapshot().total_size.load()); }});

    MediaRunState state;
    // The subtitle check goes by this flag in the run's state, so it is set here beside the
    // request in `info`; the language comes from the task.
    state.subtitles_requested = true;
    const std::string orig = (dir.path() / "Clip.de-orig.vtt").string();
    test::write_file(orig, "WEBVTT\n");
    const std::string output = "[info] Writing video subtitles to: " + orig + "\r\n" +
                               "[download] Destination: " + (dir.path() / "Clip.f137.mp4").string() + "\n" +
                               "ZDR|20000000|50000000|2500000\rZDR|50000000|50000000|2400000\r\n" +
                               "[download] Destination: " + (dir.path() / "Clip.f140.m4a").string() + "\n" +
                               "ZDR|1024|5000000|NA\n";
    // The pipe as the run drains it: pieces until nothing waits.
    std::deque<std::string> pipe;
    // Ten bytes at a time, so markers, numbers and paths are all split between reads.
    for (size_t at = 0; at < output.size(); at += 10) pipe.push_back(output.substr(at, 10));
    std::vector<size_t> asked;
    // An empty answer means that nothing waits and ends the reading; a short piece does not, or
    // the loop would stop after the first ten bytes.
    read_output_lines(task, state, [&](size_t max) {
        asked.push_back(max);
        if (pipe.empty()) return std::string();
        std::string piece = pipe.front();
        pipe.pop_front();
        return piece;
    });

    EXPECT_TRUE(pipe.empty());
    EXPECT_EQ(asked.back(), 8192u);
    // One entry for each progress line and none for the others. The last is the closed video plus
    // the audio so far, 50,000,000 + 1024 of 50,000,000 + 5,000,000.
    EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int64_t>>{
                        {20'000'000, 50'000'000}, {50'000'000, 50'000'000}, {50'001'024, 55'000'000}}));
    // The last line gives its speed as "NA", which clears the 2,400,000 of the line before.
    EXPECT_EQ(task.speed(), 0);
    EXPECT_EQ(task.info_copy().notice, subtitles_own_language_notice);
    EXPECT_EQ(task.media_files().size(), 4u);
    // In the order of the lines that named them, with the .srt name listed although just the .vtt
    // was written.
    EXPECT_EQ(task.media_files(), (std::vector<std::string>{orig, (dir.path() / "Clip.de-orig.srt").string(),
                                                            (dir.path() / "Clip.f137.mp4").string(),
                                                            (dir.path() / "Clip.f140.m4a").string()}));
    check_subtitle_result(task, state);  // after the exit: already done
    EXPECT_EQ(task.info_copy().notice, subtitles_own_language_notice);
}

// The line's total of 50,000,000 is below the 90,000,000 the task already holds, so the larger one
// stays. The downloaded bytes and the speed are taken from the line as usual, with 300.5 cut to
// 300.
TEST(MediaOutputTask, TotalNeverShrinksBelowWhatTheTaskShows) {
    DownloadInfo known;
    known.total_size = 90'000'000;  // an earlier run of the same download knew more
    DownloadTask task(known);
    MediaRunState state;
    feed_media_output(task, state, "ZDR|1000|50000000|300.5\n");
    EXPECT_EQ(task.downloaded(), 1000);
    EXPECT_EQ(task.snapshot().total_size.load(), 90'000'000);
    EXPECT_EQ(task.speed(), 300);
}

}  // namespace
}  // namespace zandrel::engine

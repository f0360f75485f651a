/*
 * Shell scripts take the place of yt-dlp and ffmpeg here, so each test decides what the tool
 * prints, which files it makes and how it exits. A test usually builds a record that points at an
 * output folder, wraps it in a DownloadTask and passes that with the tools to run_media_download,
 * which blocks until the run is over. It then checks the result, the task's copy of the record and
 * the files on disk. Many tests go on to cancel the task, because that is the step that deletes
 * files: what the run made must go, and what was there before must stay.
 */
#include "engine/media/media_run.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <thread>

#include "core/error_codes.h"
#include "engine/download_fixture.h"
#include "engine/downloads/download_task.h"
#include "engine/util/file_names.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadTask;
using engine::MediaTools;
using namespace std::chrono_literals;

// A yt-dlp stand-in: a shell script that finds the output folder after -P and then does what
// `body` says (with $OUT set to that folder).
MediaTools stand_in_tools(const std::filesystem::path& root, const std::string& body, bool with_ffmpeg = false) {
    // The folder layout is the one MissingToolIsAReadError expects in its message: the tool sits
    // at yt-dlp/yt-dlp below the tools folder.
    const auto tools = root / "tools";
    std::filesystem::create_directories(tools / "yt-dlp");
    const auto script = tools / "yt-dlp" / "yt-dlp";
    // The loop drops one argument per turn and, when the current one is -P, takes the next as OUT.
    // If -P came twice the last would win, and without it OUT stays the current folder. The body
    // starts only after that folder exists, so it can write to $OUT at once.
    write_file(script,
               "#!/bin/sh\n"
               "OUT=.\n"
               "while [ $# -gt 0 ]; do [ \"$1\" = -P ] && OUT=$2; shift; done\n"
               "mkdir -p \"$OUT\"\n" +
                   body + "\n");
    // The script is started as a program through its #! line, so it needs the execute bit.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    MediaTools t;
    t.tools_dir = tools;
    t.ytdlp = script;
    if (with_ffmpeg) t.ffmpeg = "/usr/bin/ffmpeg";
    return t;
}

class MediaRun : public DownloadTest {
protected:
    // The record names only a folder. The file's name is not known until the tool has run, and the
    // run then puts the full path into output_path.
    DownloadInfo media_record() const {
        DownloadInfo info;
        info.url = "https://video.test/watch?v=1";
        info.media_format = "best";
        info.output_path = out_dir().string();
        info.output_is_folder = true;
        return info;
    }
};

// The sizes end up as 11, the length of "video bytes" on disk, and not as any number from the ZDR
// line. The speed is back at 0 once the run is over, so a finished download shows no leftover
// rate.
TEST_F(MediaRun, FinalFileFromTheMarkerBecomesTheDownload) {
    const auto tools = stand_in_tools(dir.path(),
                                      "echo 'ZDR|500|1000|250'\n"
                                      "printf 'video bytes' > \"$OUT/clip.mp4\"\n"
                                      "echo \"ZDRFILE|$OUT/clip.mp4\"\n"
                                      "exit 0");
    int progress = 0;
    DownloadTask task(media_record(), {.progress = [&] { ++progress; }});
    ASSERT_TRUE(engine::run_media_download(task, tools));
    const DownloadInfo info = task.info_copy();
    EXPECT_EQ(std::filesystem::path(info.output_path).lexically_normal(), out_dir() / "clip.mp4");
    EXPECT_EQ(info.suggested_filename, "clip.mp4");
    EXPECT_EQ(info.total_size, 11);
    EXPECT_EQ(info.downloaded, 11);
    EXPECT_GT(progress, 0);
    EXPECT_EQ(task.speed(), 0);
    EXPECT_GT(info.started_at, 0);
}

// The exit code alone does not decide. Exit 0 without a final file is a failure, while exit 1
// passes if the media file is there and the error concerns only cover art, or subtitles that the
// record asked for. The last two cases run the same script and differ only in the subtitles flag.
// The message is the error line without its "ERROR: " prefix, else the last words printed, else a
// fixed text.
TEST_F(MediaRun, FailuresAndForgivenessRules) {
    struct Case {
        const char* name;
        std::string body;
        bool subtitles;
        bool ok;
        std::string message;
    };
    const Case cases[] = {
        {"error line", "echo 'ERROR: Unsupported URL: https://video.test'; exit 1", false, false,
         "Unsupported URL: https://video.test"},
        {"no final marker", "echo 'some last words'; exit 0", false, false, "some last words"},
        {"silent failure", "exit 2", false, false, "yt-dlp failed"},
        {"cover art forgiven",
         "printf 'mp3' > \"$OUT/a.mp3\"; echo \"[ExtractAudio] Destination: $OUT/a.mp3\";"
         " echo 'ERROR: Postprocessing: Supported filetypes for thumbnail embedding are: mp3'; exit 1",
         false, true, ""},
        {"subtitles forgiven",
         "printf 'v' > \"$OUT/v.mp4\"; echo \"ZDRFILE|$OUT/v.mp4\"; echo 'ERROR: Unable to download video subtitles'; exit 1",
         true, true, ""},
        {"subtitles not asked, not forgiven",
         "printf 'v' > \"$OUT/v.mp4\"; echo \"ZDRFILE|$OUT/v.mp4\"; echo 'ERROR: Unable to download video subtitles'; exit 1",
         false, false, "Unable to download video subtitles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This folder holds only the case's script. The record still points at out_dir(), which
        // all the cases share.
        TempDir root;
        DownloadInfo info = media_record();
        info.subtitles = c.subtitles;
        DownloadTask task(info);
        auto result = engine::run_media_download(task, stand_in_tools(root.path(), c.body));
        EXPECT_EQ(result.has_value(), c.ok);
        if (!c.ok) {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error().code, core::code::transfer_failed);
            EXPECT_EQ(result.error().to_string(), c.message);
        }
    }
}

// The message names the tool from the tools folder on, without the path that leads there, and the
// code differs from the transfer_failed of a tool that ran.
TEST_F(MediaRun, MissingToolIsAReadError) {
    MediaTools tools;
    tools.tools_dir = dir.path() / "tools";
    tools.ytdlp = tools.tools_dir / "yt-dlp" / "yt-dlp";
    DownloadTask task(media_record());
    auto result = engine::run_media_download(task, tools);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, core::code::cannot_read);
    EXPECT_EQ(result.error().to_string(), "tools/yt-dlp/yt-dlp not found");
}

TEST_F(MediaRun, StopKillsTheToolAndEverythingItStarted) {
    const auto pid_file = dir.path() / "grandchild.pid";
    // The background sleep is a grandchild of this test, and the script waits in a second sleep.
    // Killing only the shell would leave both running.
    const auto tools = stand_in_tools(dir.path(), "sleep 60 & echo $! > '" + pid_file.string() + "'\nsleep 60");
    DownloadTask task(media_record());
    // run_media_download blocks this thread, so the pause has to come from another one.
    std::thread stopper([&] {
        // Waits up to 500 × 10 ms = 5 s for the pid file. The extra 100 ms afterwards is for echo,
        // since the shell creates the file before the pid is in it.
        for (int i = 0; i < 500 && !std::filesystem::exists(pid_file); ++i) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(task.pause());
    });
    const auto started = std::chrono::steady_clock::now();
    auto result = engine::run_media_download(task, tools);
    stopper.join();
    ASSERT_FALSE(result);
    // A pause reaches the caller of the run as cancelled, the same way as any other stop, and not
    // as a failed transfer.
    EXPECT_EQ(result.error().code, core::code::cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    const pid_t grandchild = std::stoi(read_file(pid_file));
    // The grandchild may take a moment to disappear after the run has returned, so its end is
    // polled for up to 300 × 10 ms = 3 s.
    bool gone = false;
    for (int i = 0; i < 300 && !gone; ++i) {
        gone = process_ended(grandchild);
        if (!gone) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(gone) << "pid " << grandchild;
}

// A page controls parts of what yt-dlp prints: addresses it redirects to, a thumbnail's id, and
// with them whole lines. No line may make a file outside the download's folder one of its own.
TEST_F(MediaRun, HostileLinesNeverMakeOutsideFilesTheDownloads) {
    namespace fs = std::filesystem;
    const fs::path home = dir.path() / "home";
    fs::create_directories(home);
    fs::create_directories(out_dir());
    fs::create_directory_symlink(home, out_dir() / "away");
    // {victim} is a file of the user's outside the folder; $OUT the folder as yt-dlp got it.
    const std::string hostile[] = {
        "[redirect] Following redirect to http://127.0.0.1/x/Destination: {victim}",
        "[generic] Extracting URL: http://127.0.0.1/thumbnail to: {victim}",
        "[generic] Extracting URL: http://127.0.0.1/subtitles to: {victim}",
        "[redirect] Following redirect to http://127.0.0.1/Merging formats into \"{victim}\"",
        "[download] Destination: {victim}",
        "[ExtractAudio] Destination: {victim}",
        "[info] Writing video subtitles to: {victim}",
        "[info] Writing video thumbnail 0 to: {victim}",
        "[info] Writing video thumbnail 1 to: {victim} to: $OUT/Clip.webp",
        "[Merger] Merging formats into \"{victim}\"",
        "[download] Destination: $OUT/../home/{name}",
        "[download] Destination: $OUT/away/{name}",
    };
    // Leftovers that the run really makes, so the cancel has files to delete as well as files to
    // spare.
    std::string body =
        "for f in Clip.f137.mp4.part Clip.f137.mp4.ytdl Clip.f137.mp4.part-Frag7 Clip.webp Clip.jpg; do\n"
        "  printf v > \"$OUT/$f\"; done\n"
        "echo \"[download] Destination: $OUT/Clip.f137.mp4\"\n";
    std::vector<fs::path> victims;
    // Each line gets victims of its own, so a failure tells which line did it. For the first these
    // are thesis0.txt, thesis0.txt.part and thesis0.temp.txt: the named file and two names that
    // could be taken for its intermediate files. Twelve lines make 36 victims.
    for (size_t i = 0; i < std::size(hostile); ++i) {
        const std::string name = "thesis" + std::to_string(i) + ".txt";
        victims.push_back(home / name);
        victims.push_back(home / (name + ".part"));
        victims.push_back(home / ("thesis" + std::to_string(i) + ".temp.txt"));
        std::string line = hostile[i];
        if (const size_t at = line.find("{victim}"); at != std::string::npos)
            line.replace(at, 8, (home / name).string());
        if (const size_t at = line.find("{name}"); at != std::string::npos) line.replace(at, 6, name);
        // The line goes inside a double-quoted echo, so its own quotes need a backslash. Inserting
        // one moves the quote to at + 1, and the search goes on at at + 2; starting any earlier
        // would find the same quote again and never end. $OUT is left unescaped so that the shell
        // fills it in.
        for (size_t at = line.find('"'); at != std::string::npos; at = line.find('"', at + 2)) line.insert(at, "\\");
        body += "echo \"" + line + "\"\n";
    }
    for (const auto& victim : victims) write_file(victim, "the user's own");
    // The run has to fail, so that its partial files are still there when the cancel comes.
    body += "echo 'ERROR: unable to download video data: HTTP Error 403: Forbidden'; exit 1";

    DownloadTask task(media_record());
    const auto result = engine::run_media_download(task, stand_in_tools(dir.path(), body));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().to_string(), "unable to download video data: HTTP Error 403: Forbidden");
    // The run only collects what belongs to the download. The cancel acts on it, so the files are
    // checked after this.
    ASSERT_TRUE(task.cancel());

    for (const auto& victim : victims) EXPECT_TRUE(fs::exists(victim)) << victim;
    for (const char* name :
         {"Clip.f137.mp4.part", "Clip.f137.mp4.ytdl", "Clip.f137.mp4.part-Frag7", "Clip.webp", "Clip.jpg"})
        EXPECT_FALSE(fs::exists(out_dir() / name)) << name;
}

// yt-dlp 2023.03.04 behind the compat wrapper, for a file that exists already: the wrapper's
// destination line, "has already been downloaded" and the final marker all name it. The stand-in
// does the same for whatever folder it is told to write to.
std::string existing_file_lines(const std::string& after) {
    // Nothing is written when Talk.mp4 exists, so the text "fetched now" in a file proves that the
    // tool's folder did not hold the user's copy. Each test adds the end of the run through
    // `after`.
    return "if [ -e \"$OUT/Talk.mp4\" ]; then\n"
           "  echo \"[download] Destination: $OUT/Talk.mp4\"\n"
           "  echo \"[download] $OUT/Talk.mp4 has already been downloaded\"\n"
           "else\n"
           "  echo \"[download] Destination: $OUT/Talk.mp4\"\n"
           "  printf 'fetched now' > \"$OUT/Talk.mp4\"\n"
           "fi\n" +
           after;
}

TEST_F(MediaRun, AFileOfTheSameNameIsNeverTheDownloads) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::string after;  // the run's end
        const char* section;
        bool ok;
    };
    // In the last case the section starts at 5:00 = 300 s while the tool reports 240, so the run
    // must fail although the tool itself exits with 0.
    const Case cases[] = {
        {"finishes", "echo \"ZDRFILE|$OUT/Talk.mp4\"; exit 0", "", true},
        {"fails in post-processing, then removed", "echo 'ERROR: Postprocessing: Conversion failed!'; exit 1", "",
         false},
        {"a section past the end", "echo 'ZDRDUR|240'; echo \"ZDRFILE|$OUT/Talk.mp4\"; exit 0", "*5:00-6:00", false},
    };
    // Cuts whatever it is given: only the run's own check of the section stops it.
    const auto fake_ffmpeg = dir.path() / "fake-ffmpeg";
    // The empty loop leaves the last argument in $last, which is where the output goes. 5000 bytes
    // is over the smallest cut that LocalCutRulesOnAStandInDownload accepts, so the size cannot be
    // what fails the section case.
    write_file(fake_ffmpeg, "#!/bin/sh\nfor last; do :; done\nhead -c 5000 /dev/zero > \"$last\"\n");
    std::filesystem::permissions(fake_ffmpeg, std::filesystem::perms::owner_all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir root;
        const DownloadInfo info = [&] {
            DownloadInfo record = media_record();
            record.output_path = (root.path() / "Downloads").string();
            record.output_is_folder = true;
            record.media_section = c.section;
            record.media_full_size = 10;  // tiny: a section is cut out locally
            return record;
        }();
        const fs::path users = root.path() / "Downloads" / "Talk.mp4";
        // The user's file is in the download's target folder before the run starts, under the very
        // name the tool will print.
        write_file(users, "the user's own talk");
        DownloadTask task(info);
        auto tools = stand_in_tools(root.path(), existing_file_lines(c.after));
        tools.ffmpeg = fake_ffmpeg;
        const auto result = engine::run_media_download(task, tools);
        EXPECT_EQ(result.has_value(), c.ok);
        if (c.ok) {
            const DownloadInfo done = task.info_copy();
            // The wanted name is taken, so the finished file gets a number and the user's file is
            // not replaced.
            EXPECT_EQ(fs::path(done.output_path), root.path() / "Downloads" / "Talk (1).mp4");
            EXPECT_EQ(read_file(done.output_path), "fetched now");
        }
        // The cancel comes after the successful run too, and there it must leave the finished file
        // alone.
        ASSERT_TRUE(task.cancel());
        EXPECT_EQ(read_file(users), "the user's own talk");
        size_t left = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root.path() / "Downloads")) ++left;
        // After success the folder holds the user's file and "Talk (1).mp4", otherwise the user's
        // file alone. The iterator lists dot names as well, so a forgotten work folder would raise
        // the count.
        EXPECT_EQ(left, c.ok ? 2u : 1u);  // the work folder went with the cancel
    }
}

// Inside the download's folder a name the tool prints is no proof either: only what the run
// made goes, and a hard link's other names keep their file.
TEST_F(MediaRun, CancelDeletesNoFileTheToolOnlyNamed) {
    namespace fs = std::filesystem;
    const fs::path folder = out_dir();
    fs::create_directories(folder);
    fs::create_directories(dir.path() / "elsewhere");
    const fs::path linked = dir.path() / "elsewhere" / "orig.odt";
    write_file(linked, "linked");
    fs::create_hard_link(linked, folder / "link.odt");
    // The second and third names look like intermediate files of thesis.odt, so a cleanup that
    // goes by name patterns would take them along with it.
    const std::vector<fs::path> users = {folder / "thesis.odt", folder / "thesis.temp.odt",
                                         folder / "thesis.odt.part-Frag1-mine", folder / "link.odt"};
    for (const auto& file : users) {
        // link.odt exists already and is skipped: writing through it would change the text of the
        // file it shares with orig.odt.
        if (!fs::exists(file)) write_file(file, "the user's own");
    }
    // The tool names two of the user's files as its destinations but writes only Clip.mp4.part,
    // the one thing here the cancel may delete.
    const std::string body =
        "printf part > \"$OUT/Clip.mp4.part\"\n"
        "echo \"[download] Destination: " +
        (folder / "thesis.odt").string() +
        "\"\n"
        "echo \"[download] Destination: " +
        (folder / "link.odt").string() +
        "\"\n"
        "echo \"[download] Destination: $OUT/Clip.mp4\"\n"
        "echo 'ERROR: unable to download video data: HTTP Error 403: Forbidden'; exit 1";
    DownloadTask task(media_record());
    ASSERT_FALSE(engine::run_media_download(task, stand_in_tools(dir.path(), body)));
    ASSERT_TRUE(task.cancel());
    for (const auto& file : users) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(read_file(linked), "linked");
    // Comparing whole sets catches both mistakes: a user's file that is gone, and anything of the
    // run that is left.
    std::set<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path());
    EXPECT_EQ(left, std::set<fs::path>(users.begin(), users.end()));  // the work folder is gone
}

// A second run goes on in the work folder the first one left; a cancel deletes that folder only
// while it is the one the run made.
TEST_F(MediaRun, TheWorkFolderGoesOnAndGoesOnlyByItsIdentity) {
    namespace fs = std::filesystem;
    // The script reports through its error which folder it got: "cut off" when it had to start a
    // new part, "went on" when the earlier part was still there.
    const std::string body =
        "if [ -e \"$OUT/Clip.mp4.part\" ]; then echo 'ERROR: went on'; exit 1; fi\n"
        "printf part > \"$OUT/Clip.mp4.part\"; echo 'ERROR: cut off'; exit 1";
    // Both runs use the same task, which is what carries the work folder from the first to the
    // second.
    DownloadTask task(media_record());
    const auto tools = stand_in_tools(dir.path(), body);
    EXPECT_EQ(engine::run_media_download(task, tools).error().to_string(), "cut off");
    EXPECT_EQ(engine::run_media_download(task, tools).error().to_string(), "went on");
    // The task owns the folder as a single entry, not the files in it, so whatever the tool leaves
    // inside goes with the folder.
    const auto owned = task.owned_media_files();
    ASSERT_EQ(owned.size(), 1u);
    const fs::path work = owned[0].path;
    EXPECT_EQ(work.parent_path(), out_dir());
    EXPECT_TRUE(work.filename().string().starts_with(".zandrel-media-")) << work;

    // The folder under that name is another one now: it stays, with what is in it.
    const fs::path moved = dir.path() / "moved";
    // Renaming, unlike deleting, keeps the old folder in existence, so the file system cannot give
    // its inode to the new one. The path is the same afterwards, but the identity is not.
    fs::rename(work, moved);
    fs::create_directory(work);
    write_file(work / "keep.txt", "not the download's");
    ASSERT_TRUE(task.cancel());
    EXPECT_EQ(read_file(work / "keep.txt"), "not the download's");

    DownloadTask again(media_record());
    // This task is given the identity of the folder that is there now. Path and identity agree, so
    // the cancel deletes what the one before had to leave, although keep.txt is still in it.
    again.set_owned_media_files({{work.string(), engine::identity_of(work)}});
    ASSERT_TRUE(again.cancel());
    EXPECT_FALSE(fs::exists(work));
}

// A kill between making a work folder and saving the record that names it leaves the folder
// empty and named by no one: the next run there sweeps such folders, never one holding anything.
TEST_F(MediaRun, AnEmptyWorkFolderNoOneHoldsIsSweptByTheNextRun) {
    namespace fs = std::filesystem;
    // The three share the work folders' prefix and differ in the two things that count: `left` is
    // old and empty, `holding` is old but has a file, and `recent` is empty but new. Only the
    // first may be swept, since a new empty folder may belong to a run that has just made it.
    const fs::path left = out_dir() / ".zandrel-media-Ab12Cd";
    const fs::path holding = out_dir() / ".zandrel-media-Ef34Gh";
    const fs::path recent = out_dir() / ".zandrel-media-Ij56Kl";
    for (const auto& folder : {left, holding, recent}) fs::create_directories(folder);
    write_file(holding / "Clip.mp4.part", "partial");
    // This has to follow the write above, because creating a file in a folder sets that folder's
    // modification time to now.
    for (const auto& folder : {left, holding}) {
        fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    DownloadTask task(media_record());
    // The run itself fails, which shows that the sweep does not depend on a download that
    // succeeds.
    ASSERT_FALSE(engine::run_media_download(task, stand_in_tools(dir.path(), "echo 'ERROR: cut off'; exit 1")));
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(read_file(holding / "Clip.mp4.part"), "partial");
    EXPECT_TRUE(fs::exists(recent));
}

// A media file list from before the check (or from anywhere else) still never reaches outside,
// and names without identity inside are no proof either.
TEST_F(MediaRun, CancelDeletesNoMediaFileOutsideTheFolder) {
    const auto notes = dir.path() / "notes.txt";
    const auto part = out_dir() / "Clip.mp4.part";
    write_file(notes, "keep");
    write_file(part, "partial");
    DownloadTask task(media_record());
    // These are bare paths without an identity, and no run has taken place. The second one is
    // inside the folder and its .part file exists, yet the name alone must not get that file
    // deleted.
    task.set_media_files({notes.string(), (out_dir() / "Clip.mp4").string()});
    ASSERT_TRUE(task.cancel());
    EXPECT_TRUE(std::filesystem::exists(notes));
    EXPECT_TRUE(std::filesystem::exists(part));
}

TEST(MediaSection, LengthAndWhereToCut) {
    // A length is end minus start: *0:10-1:10 is 70 - 10 = 60, and plain seconds may have a
    // fraction. A missing star, a missing end, text that is no time, or an end before the start
    // gives 0, which stands for no usable section.
    const std::pair<const char*, double> sections[] = {{"*0:10-1:10", 60}, {"*1:00-0:30", 0}, {"", 0},
                                                       {"0:10-1:10", 0},   {"*0:10", 0},      {"*abc-1:00", 0},
                                                       {"*5-7.5", 2.5}};
    for (auto [text, seconds] : sections) EXPECT_DOUBLE_EQ(engine::section_seconds(text), seconds) << text;
    // The figures beside these calls fit half the section's seconds against the size divided by 4
    // MiB: 60 / 2 = 30, and 100,000,000 / 4,194,304 = 23.84. A local cut is chosen when the first
    // is larger.
    EXPECT_TRUE(engine::cut_section_locally(60, 100'000'000, true));   // 30 > 23.84
    EXPECT_FALSE(engine::cut_section_locally(10, 100'000'000, true));  // 5 < 23.84
    EXPECT_FALSE(engine::cut_section_locally(60, 100'000'000, false));
    // With an unknown size (-1) or an empty section there is nothing to compare, so the answer is
    // no.
    EXPECT_FALSE(engine::cut_section_locally(60, -1, true));
    EXPECT_FALSE(engine::cut_section_locally(0, 1000, true));
}

TEST_F(MediaRun, LocalCutRulesOnAStandInDownload) {
    struct Case {
        const char* name;
        int64_t cut_size;  // bytes the stand-in ffmpeg writes
        const char* section;
        int32_t code;  // 0 for success
    };
    // A stand-in ffmpeg writes a cut of a chosen size to its last argument.
    const auto fake_ffmpeg = dir.path() / "fake-ffmpeg";
    // 4096 bytes is the smallest cut that is accepted, and one byte less counts as failed
    // processing. The last cut is big enough, so only its start at 300 s in a 240 s video can fail
    // it.
    const Case cases[] = {
        {"big enough", 4096, "*0:01-0:03", 0},
        {"too small", 4095, "*0:01-0:03", core::code::processing_failed},
        {"starts after the end", 4096, "*5:00-6:00", core::code::invalid_state},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir root;
        // Written anew for each case because the size is part of the script.
        write_file(fake_ffmpeg, "#!/bin/sh\nfor last; do :; done\nhead -c " + std::to_string(c.cut_size) +
                                    " /dev/zero > \"$last\"\n");
        std::filesystem::permissions(fake_ffmpeg, std::filesystem::perms::owner_all);
        auto tools = stand_in_tools(
            root.path(), "echo 'ZDRDUR|240'; head -c 100000 /dev/zero > \"$OUT/v.mp4\"; echo \"ZDRFILE|$OUT/v.mp4\"");
        tools.ffmpeg = fake_ffmpeg;
        DownloadInfo info = media_record();
        // Each case gets its own output folder, so a v.mp4 from the case before cannot satisfy or
        // upset the checks on final_file.
        info.output_path = (root.path() / "out").string();
        info.output_is_folder = true;
        info.media_section = c.section;
        info.media_full_size = 10;  // tiny: always cheaper to cut locally
        DownloadTask task(info);
        auto result = engine::run_media_download(task, tools);
        const auto final_file = root.path() / "out" / "v.mp4";
        if (c.code == 0) {
            ASSERT_TRUE(result) << result.error().to_string();
            // The download was 100,000 bytes, so a size of 4096 shows that the cut has taken its
            // place under the same name.
            EXPECT_EQ(std::filesystem::file_size(final_file), 4096u);
            EXPECT_FALSE(std::filesystem::exists(root.path() / "out" / "v.part.mp4"));
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error().code, c.code);
            // Both failures show the user the same text, and only the code tells them apart.
            EXPECT_EQ(result.error().to_string(), "Cannot cut the part out of the video");
        }
        // When the section lies past the end, the whole video must not be left as if it were the
        // part that was asked for.
        if (c.code == core::code::invalid_state) {
            EXPECT_FALSE(std::filesystem::exists(final_file));
        }
    }
}

}  // namespace
}  // namespace zandrel::test

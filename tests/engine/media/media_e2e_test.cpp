// Media downloads end to end: the real yt-dlp and ffmpeg beside the built program, a short video
// made by ffmpeg at test time and served by the test HTTP server.
#include <dirent.h>
#include <fcntl.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/download_fixture.h"
#include "engine/downloads/download_manager.h"
#include "engine/media/media_run.h"
#include "platform/unique_fd.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;
using engine::DownloadTask;

double media_duration(const std::filesystem::path& file) {
    ChildProcess probe(
        {"/usr/bin/ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file.string()});
    const std::string line = probe.line();
    probe.wait();
    return line.empty() ? -1 : std::stod(line);
}

// Whether a process still runs with `needle` on its command line that works in `folder`: a
// test's own temporary folder is unique, so other tests and programs cannot be taken for its tools.
bool process_running_with(const std::filesystem::path& folder, const std::string& needle = {}) {
    const std::string own = folder.string();
    DIR* proc = opendir("/proc");
    bool found = false;
    while (dirent* entry = readdir(proc)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        // A process may end between the listing and the read: its file then reads as empty.
        platform::UniqueFd fd(
            ::open((std::string("/proc/") + entry->d_name + "/cmdline").c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd) continue;
        std::string text;
        char chunk[4096];
        ssize_t n = 0;
        while ((n = ::read(fd.get(), chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<size_t>(n));
        if (text.find(own) != std::string::npos && text.find(needle) != std::string::npos) found = true;
    }
    closedir(proc);
    return found;
}

class MediaEndToEnd : public DownloadTest {
protected:
    static void SetUpTestSuite() {
        video_dir_ = new TempDir;
        video_ = video_dir_->path() / "clip.mp4";
        ChildProcess make({"/usr/bin/ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                           "testsrc=duration=10:size=160x120:rate=10", "-f", "lavfi", "-i",
                           "sine=frequency=440:duration=10", "-c:v", "mpeg4", "-c:a", "aac", "-shortest",
                           video_.string()});
        ASSERT_EQ(make.wait(), 0);
    }
    static void TearDownTestSuite() { delete video_dir_; }

    void SetUp() override {
        DownloadTest::SetUp();
        tools_ = engine::find_media_tools(ZANDREL_PROGRAM_DIR);
        if (!std::filesystem::exists(tools_.ytdlp)) GTEST_SKIP() << "no " << tools_.ytdlp;
        server.route("/clip.mp4", {{"file", video_.string()}, {"headers", {{"Content-Type", "video/mp4"}}}});
    }

    DownloadInfo media(const std::string& format) const {
        DownloadInfo info;
        info.url = server.url("/clip.mp4");
        info.media_format = format;
        info.output_path = out_dir().string();
        info.output_is_folder = true;
        return info;
    }
    // The whole run through the task, as the manager starts it.
    DownloadInfo run(DownloadTask& task) {
        TaskWatcher watcher(task);
        EXPECT_TRUE(task.start());
        EXPECT_TRUE(watcher.wait_finished(1, std::chrono::seconds(120)));
        return task.info_copy();
    }

    static inline TempDir* video_dir_ = nullptr;
    static inline std::filesystem::path video_;
    engine::MediaTools tools_;
};

TEST_F(MediaEndToEnd, VideoAndAudioThroughTheRealTools) {
    // run_media_download is what the task's run calls; the tools are given explicitly because
    // the test program does not live beside them.
    struct Case {
        const char* format;
        const char* ext;
    };
    for (const Case c : {Case{"mp4", ".mp4"}, Case{"audio_mp3", ".mp3"}}) {
        SCOPED_TRACE(c.format);
        DownloadTask task(media(c.format));
        auto result = engine::run_media_download(task, tools_);
        ASSERT_TRUE(result) << result.error().to_string();
        const DownloadInfo info = task.info_copy();
        const std::filesystem::path file = info.output_path;
        EXPECT_EQ(file.extension(), c.ext);
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(info.total_size, static_cast<int64_t>(std::filesystem::file_size(file)));
        EXPECT_NEAR(media_duration(file), 10.0, 0.5);
    }
}

TEST_F(MediaEndToEnd, SectionIsCutLocallyAndComesOutShorter) {
    DownloadInfo info = media("mp4");
    info.media_section = "*0:01-0:04";
    info.media_full_size = static_cast<int64_t>(std::filesystem::file_size(video_));
    ASSERT_TRUE(engine::cut_section_locally(3, info.media_full_size, !tools_.ffmpeg.empty()));
    DownloadTask task(info);
    auto result = engine::run_media_download(task, tools_);
    ASSERT_TRUE(result) << result.error().to_string();
    const double seconds = media_duration(task.info_copy().output_path);
    EXPECT_GT(seconds, 1.5);
    EXPECT_LT(seconds, 4.5);
}

// The user has the video already: yt-dlp must not take that file for the download's, nor the cut
// write over it.
TEST_F(MediaEndToEnd, AClipNeverReplacesTheVideoTheUserHas) {
    const std::filesystem::path folder = dir.path() / "Downloads";
    std::filesystem::create_directories(folder);
    const std::filesystem::path users = folder / "Concert.mp4";
    std::filesystem::copy_file(video_, users);
    DownloadInfo info = media("mp4");
    info.output_path = folder.string();
    info.output_is_folder = true;
    info.suggested_filename = "Concert";
    info.media_section = "*00:02-00:04";
    info.media_full_size = static_cast<int64_t>(std::filesystem::file_size(video_));
    DownloadTask task(info);
    const auto result = engine::run_media_download(task, tools_);
    ASSERT_TRUE(result) << result.error().to_string();
    EXPECT_EQ(sha256_of_file(users), sha256_of_file(video_));
    const std::filesystem::path clip = task.info_copy().output_path;
    EXPECT_EQ(clip, folder / "Concert (1).mp4");
    EXPECT_NEAR(media_duration(clip), 2.0, 1.0);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"Concert.mp4", "Concert (1).mp4"}));  // no work folder left
}

TEST_F(MediaEndToEnd, ThroughTheManagerAndCancelledThere) {
    // The test program finds the tools beside itself, as the program does.
    ASSERT_TRUE(std::filesystem::exists(engine::find_media_tools().ytdlp));
    engine::DownloadManager manager(dir.path() / "data");
    const std::string done = *manager.add_download(media("audio_mp3"));
    ASSERT_TRUE(manager.start_task(done));
    ASSERT_TRUE(
        eventually([&] { return engine::is_final(manager.get_task(done)->state()); }, std::chrono::seconds(120)));
    const DownloadInfo finished = manager.get_task(done)->info_copy();
    ASSERT_EQ(finished.state, DownloadState::Completed) << finished.error.to_string();
    EXPECT_EQ(std::filesystem::path(finished.output_path).extension(), ".mp3");

    server.route("/slow.mp4",
                 {{"file", video_.string()}, {"rate", 8 * 1024}, {"headers", {{"Content-Type", "video/mp4"}}}});
    DownloadInfo slow = media("mp4");
    slow.url = server.url("/slow.mp4");
    const std::filesystem::path slow_folder = dir.path() / "slow-out";
    slow.output_path = slow_folder.string();
    slow.output_is_folder = true;
    const std::string id = *manager.add_download(slow);
    ASSERT_TRUE(manager.start_task(id));
    ASSERT_TRUE(eventually([&] { return manager.get_task(id)->downloaded() > 16 * 1024; }, std::chrono::seconds(60)));
    ASSERT_TRUE(process_running_with(slow_folder, slow.url));
    ASSERT_TRUE(manager.cancel_task(id));
    ASSERT_TRUE(eventually([&] { return manager.get_task(id)->thread_done(); }));
    EXPECT_FALSE(process_running_with(slow_folder));  // nothing that worked there, the tool's own children too
    EXPECT_EQ(manager.get_task(id)->state(), DownloadState::Cancelled);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(slow_folder)) {
        ADD_FAILURE() << "left behind: " << entry.path();
    }
}

}  // namespace
}  // namespace zandrel::test

/*
 * Drives single downloads from a test server through their last steps: the check of the content,
 * the move from the temporary file to the target, the rename to the content's extension, the image
 * hook and the origin attributes. A test sets up a route and a record, runs a task under a
 * TaskWatcher, then compares the final record with the files on disk. Tests that must act in the
 * middle of a run build the task themselves and use its callbacks or wait on its progress.
 */
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "core/error_codes.h"
#include "engine/download_fixture.h"
#include "platform/files.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;
using engine::DownloadTask;

const std::string jpeg_bytes = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(2000, 'j');
const std::string png_bytes = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(2000, 'p');

// Holds the task and watcher as members so that both outlive download(). The next call replaces
// them, which also ends the life of a watcher pointer handed out earlier.
class Finish : public DownloadTest {
protected:
    // Runs one download of `path` to its end and returns the record.
    DownloadInfo download(DownloadInfo info, TaskWatcher** watcher_out = nullptr) {
        task_ = std::make_unique<DownloadTask>(std::move(info));
        watcher_ = std::make_unique<TaskWatcher>(*task_);
        EXPECT_TRUE(task_->start());
        EXPECT_TRUE(watcher_->wait_finished());
        if (watcher_out) *watcher_out = watcher_.get();
        return task_->info_copy();
    }
    std::unique_ptr<DownloadTask> task_;
    std::unique_ptr<TaskWatcher> watcher_;
};

TEST_F(Finish, WebPageInsteadOfAnImageIsDeletedAndNotRetried) {
    set_config(3);
    // Blank lines and spaces stand before the doctype, so the page is recognised only if the check
    // looks past leading white space.
    server.route("/photo.jpg", {{"body", "\n\n  <!DOCTYPE html><html><body>login</body></html>"}});
    TaskWatcher* watcher = nullptr;
    const DownloadInfo info = download(record_for("/photo.jpg"), &watcher);
    EXPECT_EQ(info.state, DownloadState::Failed);
    EXPECT_EQ(info.error.kind, core::Kind::web_page_instead_of_file);
    EXPECT_EQ(info.retry_count, 0);
    EXPECT_FALSE(std::filesystem::exists(out_dir() / "photo.jpg"));
    EXPECT_TRUE(info.segments.empty());  // a later restart probes anew
    EXPECT_EQ(watcher->results().at(0).error().code, core::code::transfer_failed);
}

// HTML alone is no reason to fail: with a .zip name the page is a completed download, and the name
// stays as well, although the content is not a zip.
TEST_F(Finish, WebPageUnderAnotherNameIsKept) {
    server.route("/report.zip", {{"body", "<!doctype html><p>hi</p>"}});
    const DownloadInfo info = download(record_for("/report.zip"));
    EXPECT_EQ(info.state, DownloadState::Completed);
    EXPECT_EQ(info.output_path, (out_dir() / "report.zip").string());
}

// Each body is served under one extension and must end under one that fits its bytes. JPEG bytes
// sent as picture.png become picture.jpg, .mkv and .m4a already fit and stay, and a name without
// an extension gains one.
TEST_F(Finish, ContentDecidesTheExtension) {
    struct Case {
        const char* path;
        std::string body;
        bool occupy_target;
        const char* expected;
    };
    const std::string webm = std::string("\x1A\x45\xDF\xA3", 4) + std::string(100, 'w');
    // The count of 12 is needed because the text starts with zero bytes; without it the string
    // would end up empty. The literal is split after \x20 because a hex escape takes in every hex
    // digit that follows, and the f of ftyp is one.
    const std::string m4a = std::string(
                                "\0\0\0\x20"
                                "ftypisom",
                                12) +
                            std::string(100, 'm');
    const Case cases[] = {
        {"/picture.png", jpeg_bytes, false, "picture.jpg"}, {"/again/picture.png", jpeg_bytes, true, "picture (1).jpg"},
        {"/movie.mkv", webm, false, "movie.mkv"},           {"/song.m4a", m4a, false, "song.m4a"},
        {"/noext", png_bytes, false, "noext.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string p = c.path;
        write_file(dir.path() / "bodies" / p.substr(1), c.body);
        server.route(p, {{"file", (dir.path() / "bodies" / p.substr(1)).string()}});
        DownloadInfo info = record_for(p);
        // Only /again/picture.png has a parent folder. It keeps that case away from the
        // picture.jpg the first one leaves in out_dir(), so the older file it meets is the one
        // written below.
        const auto sub = std::filesystem::path(p.substr(1)).parent_path();
        const auto folder = sub.empty() ? out_dir() : out_dir() / sub;
        info.output_path = folder.string();
        info.output_is_folder = true;
        // The older file has the name of the renamed result, not of the download, so the clash
        // shows up at the rename and not when the target is first chosen.
        if (c.occupy_target) write_file(folder / "picture.jpg", "older");
        const DownloadInfo done = download(info);
        ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
        EXPECT_EQ(done.output_path, (folder / c.expected).string());
        EXPECT_EQ(done.suggested_filename, c.expected);
        EXPECT_EQ(read_file(done.output_path), c.body);
    }
}

// Covers the ways a target is given: a folder where the name is taken, a folder sorted by type, an
// exact file path. download() takes the record by value, so named can be changed and used again.
TEST_F(Finish, TargetFolderRulesPlaceTheFile) {
    serve("/a.zip", 1000);
    serve("/clip.mp4", 1000);
    write_file(out_dir() / "a.zip", "already here");

    const DownloadInfo second = download(record_for("/a.zip"));
    EXPECT_EQ(second.output_path, (out_dir() / "a (1).zip").string());
    // The temporary file is named after the numbered target, so the free number was picked before
    // the transfer and not at its end.
    EXPECT_EQ(second.temp_path, (out_dir() / "a (1).zip").string() + ".zandrelpart");
    EXPECT_EQ(read_file(out_dir() / "a.zip"), "already here");

    DownloadInfo sorted = record_for("/clip.mp4");
    sorted.sort_by_type = true;
    sorted.output_path = (dir.path() / "new folder").string();
    sorted.output_is_folder = true;
    const DownloadInfo placed = download(sorted);
    EXPECT_EQ(placed.output_path, (dir.path() / "new folder" / "Videos" / "clip.mp4").string());

    DownloadInfo named = record_for("/a.zip");
    named.output_path = (dir.path() / "exact-name.zip").string();
    named.output_is_folder = false;
    EXPECT_EQ(download(named).output_path, (dir.path() / "exact-name.zip").string());
    // A backslash is a character of a file name, not a folder's mark.
    named.output_path = (dir.path() / "back\\").string();
    EXPECT_EQ(download(named).output_path, (dir.path() / "back\\").string());
    EXPECT_EQ(read_file(dir.path() / "back\\").size(), 1000u);
}

TEST_F(Finish, FilesRenamedToOneNameAtOnceBothSurvive) {
    // A PNG and a GIF that are both JPEGs both become shot.jpg. A barrier holds each task right
    // after its file is in place, so that both choose the new name at the same moment.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const auto folder = out_dir() / std::to_string(round);
        // Fresh for each round, as is the folder: a count left over from the last round would open
        // the barrier early, and old files would change the expected names.
        std::atomic<int> arrived{0};
        std::vector<std::unique_ptr<DownloadTask>> tasks;
        std::vector<std::unique_ptr<TaskWatcher>> watchers;
        for (const char* ext : {".png", ".gif"}) {
            const std::string path = fmt::format("/{}/shot{}", round, ext);
            const auto body = dir.path() / "bodies" / path.substr(1);
            // The extension at the end makes the two bodies differ, so a file overwritten by the
            // other task is caught by the comparison below.
            write_file(body, jpeg_bytes + ext);
            server.route(path, {{"file", body.string()}});
            DownloadInfo info = record_for(path);
            info.output_path = folder.string();
            info.output_is_folder = true;
            tasks.push_back(std::make_unique<DownloadTask>(info));
            DownloadTask& task = *tasks.back();
            // Progress can be reported many times, so the callback returns until the temporary
            // file is gone and the output exists, which means the move is done. The held flag
            // makes a task count itself once; counted twice, it would open the barrier alone.
            auto hold = [&task, &arrived, held = false]() mutable {
                const DownloadInfo now = task.snapshot();
                if (held || std::filesystem::exists(now.temp_path) || !std::filesystem::exists(now.output_path)) return;
                held = true;
                arrived.fetch_add(1);
                // Yielding instead of sleeping lets both tasks leave within moments of each other.
                // After ten seconds a task goes on alone, so a partner that failed cannot hang the
                // test.
                eventually([&] { return arrived.load() >= 2; }, std::chrono::seconds(10),
                           [] { std::this_thread::yield(); });
            };
            watchers.push_back(std::make_unique<TaskWatcher>(task, DownloadTask::Callbacks{.progress = hold}));
        }
        for (auto& task : tasks) ASSERT_TRUE(task->start());
        for (auto& watcher : watchers) ASSERT_TRUE(watcher->wait_finished());
        std::set<std::string> names;
        for (size_t i = 0; i < tasks.size(); ++i) {
            const DownloadInfo done = tasks[i]->info_copy();
            ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
            names.insert(done.suggested_filename);
            EXPECT_EQ(read_file(done.output_path), jpeg_bytes + (i == 0 ? ".png" : ".gif"));
        }
        // Which task gets the plain name is left open. A set holds equal names once, so two tasks
        // that both reported shot.jpg would leave one entry and fail here.
        EXPECT_EQ(names, (std::set<std::string>{"shot.jpg", "shot (1).jpg"}));
    }
}

TEST_F(Finish, FileThatAppearsAtTheTargetMeanwhileIsNeverReplaced) {
    const auto source = serve("/report.bin", 256 * KiB, {{"rate", 128 * KiB}});
    DownloadTask task(record_for("/report.bin"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    // Waiting for the first bytes matters: a file written before the start would just be an
    // occupied name, numbered at the outset, and the late clash would go untested.
    ASSERT_TRUE(watcher.wait_until([](DownloadTask& t) { return t.downloaded() > 0; }));
    write_file(out_dir() / "report.bin", "someone else's");
    ASSERT_TRUE(watcher.wait_finished());
    const DownloadInfo done = task.info_copy();
    ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
    EXPECT_EQ(done.output_path, (out_dir() / "report (1).bin").string());
    EXPECT_EQ(done.suggested_filename, "report (1).bin");
    EXPECT_EQ(read_file(done.output_path), read_file(source));
    EXPECT_EQ(read_file(out_dir() / "report.bin"), "someone else's");
}

// A file of a planned size is found again after its move by its identity, so only one of
// unknown size is saved before the move; every download is saved after a rename and before a
// conversion, which can take minutes.
TEST_F(Finish, RecordIsCheckpointedWhereARestartCouldNotFindTheFileOtherwise) {
    write_file(dir.path() / "picture.png", jpeg_bytes);
    const auto bytes = static_cast<int64_t>(jpeg_bytes.size());
    struct Seen {
        std::string output;
        bool temp_full, output_exists, plan_complete;
    };
    const struct {
        const char* name;
        bool size_known;  // else no length and no ranges: the size shows when the body ends
        size_t before_the_move;
    } cases[] = {{"of a planned size", true, 0}, {"of unknown size", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last pass left picture.jpg here, which would turn this pass's name into picture
        // (1).jpg.
        std::filesystem::remove_all(out_dir());
        nlohmann::json route = {{"file", (dir.path() / "picture.png").string()}};
        if (!c.size_known) route.update({{"content_length", false}, {"ranges", "ignore"}});
        server.route("/picture.png", route);
        std::vector<Seen> checkpoints;
        DownloadInfo info = record_for("/picture.png");
        info.image_format = "webp";
        task_ = std::make_unique<DownloadTask>(info);
        auto record_checkpoint = [&] {
            const DownloadInfo now = task_->info_copy();
            // An empty plan counts as unfinished: with no segments the loop would otherwise leave
            // complete at true. The byte count must match too, 2004 here.
            bool complete = !now.segments.empty();
            for (const auto& s : now.segments) complete = complete && s.complete;
            checkpoints.push_back({std::filesystem::path(now.output_path).filename().string(),
                                   platform::regular_file_size(now.temp_path) == bytes,
                                   std::filesystem::exists(now.output_path), complete && now.downloaded == bytes});
        };
        watcher_ = std::make_unique<TaskWatcher>(*task_, DownloadTask::Callbacks{.checkpoint = record_checkpoint});
        size_t checkpoints_before_hook = 0;
        engine::set_image_processor(
            [&](const std::string& path, const std::string&, bool, const std::string&) -> core::Result<std::string> {
                // The hook converts nothing and notes how many checkpoints came before it; an
                // equal total at the end means none was saved later.
                checkpoints_before_hook = checkpoints.size();
                return path;
            });
        ASSERT_TRUE(task_->start());
        ASSERT_TRUE(watcher_->wait_finished());
        ASSERT_EQ(task_->state(), DownloadState::Completed) << task_->info_copy().error.to_string();
        // Two saves follow the move, one after the rename and one before the conversion, so a
        // planned size gives 0 + 2 and an unknown one 1 + 2.
        ASSERT_EQ(checkpoints.size(), c.before_the_move + 2);
        EXPECT_EQ(checkpoints_before_hook, checkpoints.size());
        // Before the move: the bytes are complete in the temporary file and the target is still free.
        for (size_t i = 0; i < c.before_the_move; ++i) {
            EXPECT_EQ(checkpoints[i].output, "picture.png");
            EXPECT_TRUE(checkpoints[i].temp_full);
            EXPECT_FALSE(checkpoints[i].output_exists);
        }
        // After the rename to its content's extension, and again before the conversion.
        for (size_t i = c.before_the_move; i < checkpoints.size(); ++i) {
            EXPECT_EQ(checkpoints[i].output, "picture.jpg");
            EXPECT_TRUE(checkpoints[i].output_exists);
        }
        for (const Seen& seen : checkpoints) EXPECT_TRUE(seen.plan_complete);
        // The callback writes to this pass's checkpoints, so the task has to go before that vector
        // does.
        task_.reset();
    }
}

// The hook learns the name the download was meant to have (here taken by an older file), and the
// record ends with the converted file's type, not the server's.
TEST_F(Finish, ImageHookConvertsAndReportsProgress) {
    write_file(dir.path() / "pic.png", png_bytes);
    server.route("/pic.png",
                 {{"file", (dir.path() / "pic.png").string()}, {"headers", {{"Content-Type", "image/png"}}}});
    write_file(out_dir() / "pic.png", "an older download");

    engine::set_image_processor([&](const std::string& path, const std::string& format, bool remove_background,
                                    const std::string& wanted_name) -> core::Result<std::string> {
        EXPECT_EQ(path, (out_dir() / "pic (1).png").string());
        EXPECT_EQ(format, "webp");
        EXPECT_FALSE(remove_background);
        EXPECT_EQ(wanted_name, "pic.png");
        const std::filesystem::path out = out_dir() / "pic.webp";
        write_file(out, "converted!");
        std::filesystem::remove(path);
        return out.string();
    });
    DownloadInfo info = record_for("/pic.png");
    info.image_format = "webp";
    task_ = std::make_unique<DownloadTask>(info);
    watcher_ = std::make_unique<TaskWatcher>(*task_);
    ASSERT_TRUE(task_->start());
    ASSERT_TRUE(watcher_->wait_finished());
    const DownloadInfo done = task_->info_copy();
    ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
    EXPECT_EQ(done.output_path, (out_dir() / "pic.webp").string());
    EXPECT_EQ(done.suggested_filename, "pic.webp");
    EXPECT_EQ(done.content_type, "image/webp");
    // The hook wrote the 10 bytes of "converted!", so both sizes now describe its file and no
    // longer the 2008 bytes transferred.
    EXPECT_EQ(done.total_size, 10);
    EXPECT_EQ(done.downloaded, 10);
    const auto seen_messages = watcher_->messages();
    EXPECT_NE(std::find(seen_messages.begin(), seen_messages.end(), "Processing image"), seen_messages.end());
}

TEST_F(Finish, ImageWorkWithoutOrAgainstTheHookFailsForGood) {
    set_config(3);
    write_file(dir.path() / "pic.png", png_bytes);
    server.route("/pic.png", {{"file", (dir.path() / "pic.png").string()}});
    DownloadInfo info = record_for("/pic.png");
    info.remove_background = true;
    DownloadInfo done = download(info);
    EXPECT_EQ(done.state, DownloadState::Failed);
    EXPECT_EQ(done.error.kind, core::Kind::image_processing_unavailable);
    EXPECT_EQ(done.retry_count, 0);

    engine::set_image_processor(
        [](const std::string&, const std::string&, bool, const std::string&) -> core::Result<std::string> {
            return core::make_error(core::code::processing_failed, "Model missing");
        });
    // The record is unchanged, as download() took a copy; the new folder keeps this run apart from
    // whatever the first one left behind.
    info.output_path = (dir.path() / "second").string();
    info.output_is_folder = true;
    done = download(info);
    EXPECT_EQ(done.state, DownloadState::Failed);
    EXPECT_EQ(done.error.message, "Model missing");
    EXPECT_EQ(done.retry_count, 0);
}

TEST_F(Finish, OriginIsRecordedInExtendedAttributes) {
    // Probe whether this file system keeps user attributes at all.
    write_file(dir.path() / "probe", "x");
    if (!platform::set_origin_attributes(dir.path() / "probe", "u", "")) {
        GTEST_SKIP() << "no user extended attributes on " << dir.path();
    }
    serve("/marked.bin", 1000);
    DownloadInfo info = record_for("/marked.bin");
    info.referer = "http://ref.test/page\r\n";
    const DownloadInfo done = download(info);
    ASSERT_EQ(done.state, DownloadState::Completed);
    auto attribute = [&](const char* name) {
        char value[512] = {};
        // getxattr returns the length and adds no terminator, so the string is built from the
        // count. A missing attribute, or a value over 512 bytes, gives a negative result and reads
        // as the fallback text.
        const ssize_t n = getxattr(done.output_path.c_str(), name, value, sizeof value);
        return n < 0 ? std::string("<none>") : std::string(value, static_cast<size_t>(n));
    };
    EXPECT_EQ(attribute("user.xdg.origin.url"), server.url("/marked.bin"));
    EXPECT_EQ(attribute("user.xdg.referrer.url"), "http://ref.test/page");

    serve("/plain.bin", 10);
    const DownloadInfo plain = download(record_for("/plain.bin"));
    char value[64];
    // A negative result means the attribute is absent; one with an empty value would return 0 and
    // fail the check.
    EXPECT_LT(getxattr(plain.output_path.c_str(), "user.xdg.referrer.url", value, sizeof value), 0);
}

}  // namespace
}  // namespace zandrel::test

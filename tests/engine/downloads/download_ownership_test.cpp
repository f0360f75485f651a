// A download deletes, renames, converts or writes into only files it made itself, known by the
// identity (device and inode) its record keeps, never by name or folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "engine/download_fixture.h"
#include "engine/downloads/download_manager.h"
#include "engine/util/file_names.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;
using engine::DownloadTask;
using nlohmann::json;
namespace fs = std::filesystem;

class Ownership : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        engine::Logger::instance().open(log().string());
    }
    void TearDown() override {
        engine::Logger::instance().close();
        DownloadTest::TearDown();
    }
    fs::path data() const { return dir.path() / "data"; }
    fs::path log() const { return dir.path() / "zandrel.log"; }

    // A list file as a crafted or older one may read, for download `n`.
    std::string write_list(uint64_t n, json fields) const {
        fields["id"] = test_id(n);
        fields["version"] = 2;
        fs::create_directories(data() / "list");
        write_file(data() / "list" / (test_id(n) + ".json"), fields.dump());
        return test_id(n);
    }
    // Restores the list, lets the interrupted downloads go on and waits until `id` has ended.
    DownloadInfo restore_and_finish(engine::DownloadManager& manager, const std::string& id) {
        manager.restore();
        manager.resume_interrupted();
        const auto task = manager.get_task(id);
        EXPECT_TRUE(task);
        if (!task) return {};
        EXPECT_TRUE(eventually([&] { return engine::is_final(task->state()) && task->thread_done(); }));
        return task->info_copy();
    }
    static std::set<std::string> names_in(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }
};

// A list file saying that every byte is there and the file already in place, or that the
// temporary file of a given identity was moved there, for a file the download never made: nothing
// is done to that file, the download fetches into a new name.
TEST_F(Ownership, AFinishedPlanIsFinishedInPlaceOnlyOnTheFileTheDownloadPlaced) {
    const auto source = serve("/fresh.bin", 4 * KiB);
    const fs::path victim = dir.path() / "victim";
    fs::create_directories(victim);
    struct Case {
        const char* name;
        std::string content;
        const char* image_format;
        bool with_temp_path;  // a temporary path of the right shape whose file is gone
        // ... and the identity of a file the download made, with no byte saved yet, as a record
        // left by a kill right after the move would hold
        bool moved_identity = false;
    };
    const Case cases[] = {
        {"page.mp4", "<!DOCTYPE html><html><body>the user's page</body></html>", "", false},
        {"holiday.png", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(200, 'j'), "", false},
        {"family.png", std::string("\x89PNG\r\n\x1A\n", 8) + std::string(200, 'p'), "webp", false},
        {"notes.mp4", "<html>the user's notes</html>", "", true},
        {"clip.mp4", "<html>the user's clip</html>", "", true, true},
    };
    const fs::path ours = dir.path() / "ours.bin";  // moved elsewhere since: under no name a move tries
    write_file(ours, "");
    std::vector<std::string> converted;
    engine::set_image_processor([&](const std::string& path, const std::string&, bool, const std::string&) {
        converted.push_back(path);
        return core::Result<std::string>(path);
    });
    uint64_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = victim / c.name;
        write_file(file, c.content);
        const auto size = static_cast<int64_t>(c.content.size());
        const int64_t saved = c.moved_identity ? 0 : size;
        json fields = {
            {"url", server.url("/fresh.bin")},
            {"output_path", file.string()},
            {"temp_path", c.with_temp_path ? file.string() + ".zandrelpart" : ""},
            {"image_format", c.image_format},
            {"total_size", size},
            {"downloaded", saved},
            {"supports_range", true},
            {"state", static_cast<int>(DownloadState::Downloading)},
            {"segments", {{{"start", 0}, {"total", size}, {"downloaded", saved}, {"complete", saved == size}}}}};
        if (c.moved_identity) fields["temp_identity"] = engine::identity_of(ours);
        const std::string id = write_list(++n, fields);
        engine::DownloadManager manager(data());
        const DownloadInfo done = restore_and_finish(manager, id);
        EXPECT_EQ(read_file(file), c.content);
        for (const auto& path : converted) EXPECT_NE(fs::path(path), file);
        // Fetched anew into a free name; or, where the plan it resumed does not fit the server's
        // file, failed for that.
        if (c.with_temp_path) {
            EXPECT_EQ(done.error.kind, core::Kind::file_changed_on_server);
        } else {
            ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
            EXPECT_NE(fs::path(done.output_path), file);
            EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(source));
            fs::remove(done.output_path);
        }
        ASSERT_TRUE(manager.remove_task(id));
    }
    EXPECT_EQ(names_in(victim),
              (std::set<std::string>{"page.mp4", "holiday.png", "family.png", "notes.mp4", "clip.mp4"}));
}

// A kill right after the temporary file was claimed leaves a record that names it and no plan:
// the next run goes on in that file, and in no other.
TEST_F(Ownership, ARestartGoesOnInItsOwnTemporaryFileOnly) {
    const auto source = serve("/big.bin", 256 * KiB);
    struct Case {
        const char* name;
        bool replaced;  // someone put another file under the temporary name since
        std::set<std::string> left;
    };
    const Case cases[] = {
        {"its own", false, {"big.bin"}},
        {"replaced", true, {"big.bin.zandrelpart", "big (1).bin"}},
    };
    uint64_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = dir.path() / ("out" + std::to_string(++n));
        fs::create_directories(out);
        const fs::path temp = out / "big.bin.zandrelpart";
        write_file(temp, "");
        const std::string identity = engine::identity_of(temp);
        if (c.replaced) {
            write_file(out / "other", "someone else's");
            fs::rename(out / "other", temp);  // made while the first still existed: another inode
        }
        const std::string id = write_list(n, {{"url", server.url("/big.bin")},
                                              {"output_path", (out / "big.bin").string()},
                                              {"temp_path", temp.string()},
                                              {"temp_identity", identity},
                                              {"state", static_cast<int>(DownloadState::Downloading)}});
        engine::DownloadManager manager(data());
        const DownloadInfo done = restore_and_finish(manager, id);
        ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
        EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(source));
        EXPECT_EQ(names_in(out), c.left);
        if (c.replaced) {
            EXPECT_EQ(read_file(temp), "someone else's");
        }
    }
}

// A list file without identities (as older versions wrote them, or crafted like one) resumes in
// its temporary file only when that is a file of its own: never through a link to another file.
TEST_F(Ownership, AnOlderListResumesInNoLinkToAnotherFile) {
    const int64_t half = 128 * KiB;
    const auto source = serve("/big.bin", 2 * half);
    struct Case {
        const char* name;
        bool symbolic;
    };
    const Case cases[] = {{"symbolic link", true}, {"hard link", false}};
    uint64_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = dir.path() / ("out" + std::to_string(++n));
        fs::create_directories(out);
        const fs::path victim = dir.path() / ("victim" + std::to_string(n));
        const std::string users(2 * half, 'u');
        write_file(victim, users);
        const fs::path temp = out / "big.bin.zandrelpart";
        if (c.symbolic) {
            fs::create_symlink(victim, temp);
        } else {
            fs::create_hard_link(victim, temp);
        }
        const std::string id = write_list(
            n, {{"url", server.url("/big.bin")},
                {"output_path", (out / "big.bin").string()},
                {"temp_path", temp.string()},
                {"total_size", 2 * half},
                {"downloaded", half},
                {"supports_range", true},
                {"state", static_cast<int>(DownloadState::Downloading)},
                {"segments",
                 {{{"start", 0}, {"total", half}, {"downloaded", half}, {"complete", true}},
                  {{"start", half}, {"total", half}, {"downloaded", 0}, {"complete", false}}}}});
        engine::DownloadManager manager(data());
        const DownloadInfo done = restore_and_finish(manager, id);
        EXPECT_TRUE(read_file(victim) == users) << "the linked file was written";
        ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
        EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(source));
        EXPECT_TRUE(fs::symlink_status(temp).type() != fs::file_type::not_found);
        fs::remove_all(data());
    }
}

// The temporary file goes with a cancel, or at start when its download no longer needs it, only
// when its identity is the one recorded; an older list file's, recorded without one, stays.
TEST_F(Ownership, TemporaryFilesGoOnlyByTheirIdentity) {
    struct Case {
        const char* name;
        bool identity;
        DownloadState state;
        bool restored;  // through a restart; else cancelled
        bool gone;
        const char* log_line;
    };
    const Case cases[] = {
        {"cancelled, own", true, DownloadState::Paused, false, true, ""},
        {"cancelled, older list", false, DownloadState::Paused, false, false,
         "nothing shows it is the temporary file this download made"},
        {"left by a cancel at restore", true, DownloadState::Cancelled, true, true,
         "Removed a temporary file left behind: "},
        {"older list's at restore", false, DownloadState::Cancelled, true, false, ""},
    };
    uint64_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = dir.path() / ("out" + std::to_string(++n));
        fs::create_directories(out);
        const fs::path temp = out / "a.bin.zandrelpart";
        write_file(temp, "partial");
        DownloadInfo info = record_for("/a.bin");
        info.id = test_id(n);
        info.output_path = (out / "a.bin").string();
        info.output_is_folder = false;
        info.temp_path = temp.string();
        if (c.identity) info.temp_identity = engine::identity_of(temp);
        info.state = c.state;
        if (c.restored) {
            write_list(n, json::parse(engine::list_file_text(info, {}, {})));
            engine::DownloadManager manager(data());
            manager.restore();
            // A later file under that name may get the freed inode: the record names none of it.
            const auto task = manager.get_task(test_id(n));
            ASSERT_TRUE(task);
            if (c.gone) {
                EXPECT_EQ(task->info_copy().temp_identity, "");
                const json saved = json::parse(read_file(data() / "list" / (test_id(n) + ".json")));
                EXPECT_EQ(saved.value("temp_identity", ""), "");
            }
        } else {
            DownloadTask task(info);
            ASSERT_TRUE(task.cancel());
        }
        EXPECT_EQ(!fs::exists(temp), c.gone);
        if (*c.log_line != '\0') {
            EXPECT_NE(read_file(log()).find(c.log_line), std::string::npos);
        }
        fs::remove_all(data());
    }
}

// A media download killed while its cancel or its end was cleaning up leaves its work folder: at
// the next start it goes when its identity is the recorded one; one that is still to go on stays.
TEST_F(Ownership, AMediaWorkFolderLeftByAnEndedDownloadGoesAtRestore) {
    struct Case {
        const char* name;
        DownloadState state;
        bool same_folder;  // the folder under that name is still the one recorded
        bool gone;
    };
    const Case cases[] = {
        {"cancelled", DownloadState::Cancelled, true, true},
        {"completed", DownloadState::Completed, true, true},
        {"failed: a restart goes on in it", DownloadState::Failed, true, false},
        {"cancelled, another folder now", DownloadState::Cancelled, false, false},
    };
    uint64_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = dir.path() / ("out" + std::to_string(++n));
        const fs::path work = out / ".zandrel-media-Ab12Cd";
        fs::create_directories(work);
        write_file(work / "Clip.mp4.part", "partial");
        const std::string identity = engine::identity_of(work);
        if (!c.same_folder) {
            fs::rename(work, dir.path() / ("moved" + std::to_string(n)));
            fs::create_directories(work);
            write_file(work / "Clip.mp4.part", "someone else's");
        }
        write_file(out / "Clip.mp4", "the finished clip");
        const bool completed = c.state == DownloadState::Completed;
        write_list(n, {{"url", "https://video.test/watch?v=1"},
                       {"media_format", "best"},
                       {"output_path", completed ? (out / "Clip.mp4").string() : out.string() + "/"},
                       {"state", static_cast<int>(c.state)},
                       {"media_files",
                        {{{"path", work.string()}, {"identity", identity}}, (work / "Clip.mp4.part").string()}}});
        engine::DownloadManager manager(data());
        manager.restore();
        EXPECT_EQ(!fs::exists(work), c.gone);
        // The list file names no longer what went, so that a later folder of that name stays.
        const json saved = json::parse(read_file(data() / "list" / (test_id(n) + ".json")));
        EXPECT_EQ(saved.at("media_files").empty(), c.gone) << saved.at("media_files");
        EXPECT_EQ(read_file(out / "Clip.mp4"), "the finished clip");
        fs::remove_all(data());
    }
}

}  // namespace
}  // namespace zandrel::test

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <string>

#include "core/error_codes.h"
#include "engine/update/ytdlp_update.h"
#include "platform/child_process.h"
#include "support/child_process.h"
#include "support/test_files.h"
#include "support/test_http_server.h"

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;
using engine::UpdateEntry;
using nlohmann::json;

// Writes a zip with Python's zipfile, which keeps any entry name and mode it is given. An entry
// with mode null carries no Unix mode at all, as zips made on Windows; one with "repeat" holds
// its data that many times over, compressed; one with "owner" names that user and group.
const char* const make_zip = R"(
import json, struct, sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as archive:
    for item in json.loads(sys.argv[2]):
        info = zipfile.ZipInfo(item['name'])
        if 'owner' in item:  # Info-ZIP's Unix extra field: version, then uid and gid of 4 bytes
            info.extra = struct.pack('<HHBBIBI', 0x7875, 11, 1, 4, item['owner'], 4, item['owner'])
        if item.get('mode', 0) is None:
            info.create_system = 0
            info.external_attr = 0
        else:
            info.create_system = 3
            info.external_attr = (0o120777 if 'link' in item else item.get('mode', 0o644)) << 16
        data = item.get('link', item.get('data', ''))
        if 'repeat' in item:
            info.compress_type = zipfile.ZIP_DEFLATED
            data = data * item['repeat']
        archive.writestr(info, data)
)";

// The mode travels as a plain JSON number, 0644 as 420. The Python script shifts it into the upper
// 16 bits of the zip attributes, where Unix modes are kept.
json file(const std::string& name, const std::string& data, int mode = 0644) {
    return {{"name", name}, {"data", data}, {"mode", mode}};
}
// A shell script in place of the real tool; the word it prints tells which copy ran.
json stand_in_ytdlp(const std::string& says) { return file("yt-dlp", "#!/bin/sh\necho " + says + "\n", 0755); }

class YtdlpUpdate : public ::testing::Test {
protected:
    TestHttpServer server{true};
    TempDir dir;
    fs::path tools = dir.path() / "tools";
    std::atomic<bool> cancel{false};

    // Serves a zip of `entries` as the manifest's yt-dlp folder at `version`.
    UpdateEntry offer(const json& entries, const std::string& version = "2026.12.01") {
        // The archive lies outside tools, so a yt-dlp.zip found in there can only come from the
        // download. The name is the same at each call, and a new archive overwrites the one
        // before.
        const fs::path archive = dir.path() / "offered.zip";
        // A one-element brace list is that element itself, not a list of it.
        const json list = entries.is_array() ? entries : json::array({entries});
        ChildProcess maker({"/usr/bin/python3", "-c", make_zip, archive.string(), list.dump()});
        // An ASSERT cannot stand in a function that returns a value, so a failed script is only
        // noted here.
        EXPECT_EQ(maker.wait(), 0);
        server.route("/yt-dlp.zip", {{"file", archive.string()}});
        // Hash and size are read from the finished file, so the entry is true until a test changes
        // it.
        return {version, server.url("/yt-dlp.zip"), sha256_of_file(archive),
                static_cast<int64_t>(fs::file_size(archive))};
    }
    // The limit is a parameter so that a test can pass it with a small archive.
    core::Result<bool> update(const UpdateEntry& entry, uint64_t size_limit = engine::unpacked_size_limit) {
        return engine::update_ytdlp(entry, cancel, tools, server.ca_file(), size_limit);
    }
    // An empty version leaves the folder without version.txt. Otherwise the file ends with a line
    // break, which reading it has to remove.
    void install_current(const std::string& version) {
        write_file(tools / "yt-dlp" / "yt-dlp", "#!/bin/sh\necho old\n");
        // Sets the mode to 0700, so the script can be started.
        fs::permissions(tools / "yt-dlp" / "yt-dlp", fs::perms::owner_all);
        if (!version.empty()) write_file(tools / "yt-dlp" / "version.txt", version + "\n");
    }
    std::string run_ytdlp() {
        ChildProcess tool({(tools / "yt-dlp" / "yt-dlp").string()});
        // The line is read while the process may still be running; wait then collects the ended
        // child.
        std::string said = tool.line();
        tool.wait();
        return said;
    }
    // Counts from the start of the server, so a test with several cases has to compare the numbers
    // before and after.
    size_t downloads() const { return server.requests_for("/yt-dlp.zip").size(); }
};

TEST_F(YtdlpUpdate, NewerFolderWaitsBesideTheCurrentOneAndIsSwappedInAtTheNextStart) {
    install_current("2026.01.01");
    const auto result = update(offer({stand_in_ytdlp("new"), file("README", "hello")}));
    ASSERT_TRUE(result.has_value()) << result.error().to_string();
    EXPECT_TRUE(*result);
    EXPECT_EQ(run_ytdlp(), "old");  // the running program keeps its yt-dlp
    // The archive holds no version.txt; the update writes it from the version in the entry.
    EXPECT_EQ(read_file(tools / "yt-dlp.new" / "version.txt"), "2026.12.01");
    EXPECT_FALSE(fs::exists(tools / "yt-dlp.zip"));

    ASSERT_TRUE(engine::apply_pending_ytdlp_update(tools));
    EXPECT_EQ(run_ytdlp(), "new");
    EXPECT_EQ(engine::read_text_file(tools / "yt-dlp" / "version.txt"), "2026.12.01");
    EXPECT_FALSE(fs::exists(tools / "yt-dlp.new"));
    // The replaced folder is not kept after a swap that worked.
    EXPECT_FALSE(fs::exists(tools / "yt-dlp.old"));
    EXPECT_FALSE(engine::apply_pending_ytdlp_update(tools));  // nothing pending: nothing changes
    EXPECT_EQ(run_ytdlp(), "new");
}

TEST_F(YtdlpUpdate, OnlyAVersionNewerThanCurrentAndPendingIsDownloaded) {
    struct Case {
        const char* name;
        std::string current;  // "-" for no current folder
        std::string pending;  // "" for none
        // Expected both as the returned value and as one download or none.
        bool needed;
    };
    // The offered version is 2026.12.01, and a download needs it to be newer than both folders. A
    // folder without version.txt counts as older than any offer. The same version already pending
    // stops a second download although the current one is still old.
    const Case cases[] = {
        {"no yt-dlp yet", "-", "", true},
        {"a current folder without version.txt", "", "", true},
        {"an older current one", "2026.11.30", "", true},
        {"the same current one", "2026.12.01", "", false},
        {"a newer current one", "2027.01.01", "", false},
        {"the same one pending", "2026.01.01", "2026.12.01", false},
        {"an older one pending", "2026.01.01", "2026.06.01", true},
    };
    const UpdateEntry entry = offer({stand_in_ytdlp("new")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears both folders of the case before; the offered archive is not in here and stays
        // served.
        fs::remove_all(tools);
        fs::create_directories(tools);
        if (c.current != "-") install_current(c.current);
        if (!c.pending.empty()) {
            write_file(tools / "yt-dlp.new" / "yt-dlp", "pending");
            write_file(tools / "yt-dlp.new" / "version.txt", c.pending);
        }
        const size_t before = downloads();
        const auto result = update(entry);
        ASSERT_TRUE(result.has_value()) << result.error().to_string();
        EXPECT_EQ(*result, c.needed);
        // The second check shows that an update that is not needed costs no transfer at all, not
        // merely that its result is thrown away.
        EXPECT_EQ(downloads() - before, c.needed ? 1u : 0u);
    }
    // An empty entry is no error: the result holds a value, and that value is false.
    EXPECT_FALSE(*update(UpdateEntry{}));  // a manifest without a yt-dlp folder
}

// Whatever the archive holds, nothing lands outside the pending folder, and a refused archive
// leaves no pending folder and no archive behind.
TEST_F(YtdlpUpdate, UnsafeOrWrongArchiveIsRefusedAndWritesNothingOutside) {
    const fs::path outside = dir.path() / "outside";
    struct Case {
        const char* name;
        json entries;
    };
    const Case cases[] = {
        {"a ../ entry", {stand_in_ytdlp("new"), file("../../outside/evil", "x")}},
        {"an absolute path", {stand_in_ytdlp("new"), file(outside.string() + "/evil", "x")}},
        {"a link pointing outside", {stand_in_ytdlp("new"), {{"name", "escape"}, {"link", outside.string()}}}},
        {"a link, then a file through it",
         {stand_in_ytdlp("new"), {{"name", "escape"}, {"link", outside.string()}}, file("escape/evil", "x")}},
        {"yt-dlp only in a sub-folder", {file("inner/yt-dlp", "#!/bin/sh\necho new\n", 0755)}},
        {"not a zip at all", json::array()},
    };
    install_current("2026.01.01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(outside);
        UpdateEntry entry = offer(c.entries);
        if (c.entries.empty()) {
            write_file(dir.path() / "junk", "no archive here");
            server.route("/yt-dlp.zip", {{"file", (dir.path() / "junk").string()}});
            entry.sha256 = sha256_of("no archive here");
            entry.size = 15;
        }
        const auto result = update(entry);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().code, core::code::cannot_write);
        EXPECT_EQ(result.error().message, core::kind_entry(core::Kind::ytdlp_update_unpack_failed).sentence);
        EXPECT_TRUE(fs::is_empty(outside));
        EXPECT_FALSE(fs::exists(tools / "yt-dlp.new"));
        EXPECT_FALSE(fs::exists(tools / "yt-dlp.zip"));
        EXPECT_EQ(run_ytdlp(), "old");
        fs::remove_all(outside);
    }
}

// Whatever mode the archive gave yt-dlp, or none, the swapped-in tool runs, and only its owner
// may change it.
TEST_F(YtdlpUpdate, UnpackedYtdlpIsRunnableWhateverModeTheArchiveGaveIt) {
    struct Case {
        const char* name;
        json mode;
    };
    // nullptr becomes a JSON null, for which the script writes no Unix mode. The other two modes
    // lack the execute bit, and 0444 also lacks the owner's write bit.
    const Case cases[] = {{"no Unix mode", nullptr}, {"a plain file's mode", 0644}, {"read-only", 0444}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(tools);
        install_current("2026.01.01");
        json program = stand_in_ytdlp("new");
        // Replaces the 0755 that stand_in_ytdlp sets, which would make the test pass without any
        // correction of the mode.
        program["mode"] = c.mode;
        const auto result = update(offer(program));
        ASSERT_TRUE(result.has_value()) << result.error().to_string();
        ASSERT_TRUE(engine::apply_pending_ytdlp_update(tools));
        const fs::perms mode = fs::status(tools / "yt-dlp" / "yt-dlp").permissions();
        // The bits are checked apart from running the tool, because a run says nothing about who
        // may write to the file.
        EXPECT_NE(mode & fs::perms::owner_exec, fs::perms::none);
        EXPECT_EQ(mode & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);
        EXPECT_EQ(run_ytdlp(), "new");
    }
}

// bsdtar run as root, or under an open umask, keeps what the archive says: a set-id helper, a
// folder anyone may write into or a file of another owner would be run or changed with the
// user's rights.
TEST_F(YtdlpUpdate, NoUnpackedEntryKeepsSetIdOrWriteForOthers) {
    install_current("2026.01.01");
    json helper = file("helper", "#!/bin/sh\n", 04777);
    helper["owner"] = 4321;  // another user, whom bsdtar run as root makes its owner
    const UpdateEntry entry =
        offer({stand_in_ytdlp("new"), helper, file("lib/", "", 042777), file("lib/module.py", "x = 1\n", 0666)});
    const mode_t old_umask = ::umask(0);
    const auto result = update(entry);
    ::umask(old_umask);
    ASSERT_TRUE(result.has_value()) << result.error().to_string();
    ASSERT_TRUE(engine::apply_pending_ytdlp_update(tools));
    constexpr fs::perms unsafe = fs::perms::set_uid | fs::perms::set_gid | fs::perms::group_write |
                                 fs::perms::others_write;
    int entries = 0;
    for (const auto& item : fs::recursive_directory_iterator(tools / "yt-dlp")) {
        ++entries;
        EXPECT_EQ(item.symlink_status().permissions() & unsafe, fs::perms::none) << item.path();
        struct stat st {};
        ASSERT_EQ(::lstat(item.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid()) << item.path();
    }
    EXPECT_EQ(entries, 5);  // the three files, the folder and version.txt
    EXPECT_NE(fs::status(tools / "yt-dlp" / "helper").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(run_ytdlp(), "new");
}

// An archive far larger unpacked than packed is refused once it passes the limit, and leaves
// nothing behind; the same archive under a limit it fits is taken.
TEST_F(YtdlpUpdate, ArchiveThatUnpacksBeyondTheLimitIsRefused) {
    install_current("2026.01.01");
    const UpdateEntry entry = offer({stand_in_ytdlp("new"), {{"name", "padding"}, {"data", "0"}, {"repeat", 4 << 20}}});
    ASSERT_LT(entry.size, 1 << 20);
    const auto refused = update(entry, 1 << 20);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().message, core::kind_entry(core::Kind::ytdlp_update_unpack_failed).sentence);
    EXPECT_FALSE(fs::exists(tools / "yt-dlp.new"));
    EXPECT_FALSE(fs::exists(tools / "yt-dlp.zip"));
    EXPECT_EQ(run_ytdlp(), "old");

    const auto taken = update(entry, 8 << 20);
    ASSERT_TRUE(taken.has_value()) << taken.error().to_string();
    EXPECT_TRUE(*taken);
}

TEST_F(YtdlpUpdate, ArchiveThatDoesNotMatchIsNeverUnpacked) {
    install_current("2026.01.01");
    UpdateEntry entry = offer({stand_in_ytdlp("new")});
    entry.sha256 = sha256_of("another archive");
    const auto result = update(entry);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().message, core::kind_entry(core::Kind::update_file_unverified).sentence);
    EXPECT_FALSE(fs::exists(tools / "yt-dlp.new"));
    EXPECT_FALSE(fs::exists(tools / "yt-dlp.zip"));
}

TEST_F(YtdlpUpdate, SwapThatCannotStartLeavesTheCurrentFolder) {
    install_current("2026.01.01");
    // A pending folder without yt-dlp at its top is never swapped in.
    write_file(tools / "yt-dlp.new" / "inner" / "yt-dlp", "x");
    EXPECT_FALSE(engine::apply_pending_ytdlp_update(tools));
    EXPECT_EQ(run_ytdlp(), "old");
    // A pending folder that cannot be used is left where it is, not deleted.
    EXPECT_TRUE(fs::exists(tools / "yt-dlp.new"));
}

// An immutable folder cannot be renamed, even by root: the one way to make the second rename of
// the swap fail after the first one was made. Not every file system or user can set the flag.
bool set_immutable(const fs::path& folder, bool on) {
    // O_DIRECTORY makes the open fail on anything but a folder, and O_CLOEXEC keeps the descriptor
    // out of child processes.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The present flags are read first so that the others survive the change. If reading fails,
    // done stays false and nothing is written back.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

TEST_F(YtdlpUpdate, SwapThatFailsHalfwayPutsTheCurrentFolderBack) {
    install_current("2026.01.01");
    write_file(tools / "yt-dlp.new" / "yt-dlp", "#!/bin/sh\necho new\n");
    // Where the flag is not available the failure cannot be brought about, so the test is skipped
    // and not failed.
    if (!set_immutable(tools / "yt-dlp.new", true)) GTEST_SKIP() << "the immutable flag cannot be set here";
    // The swap first moves yt-dlp out of the way to yt-dlp.old, then fails to rename the immutable
    // yt-dlp.new and has to move the old folder back.
    const bool swapped = engine::apply_pending_ytdlp_update(tools);
    // The flag is cleared before anything is checked, since an immutable folder could not be
    // deleted with the temporary folder either.
    set_immutable(tools / "yt-dlp.new", false);
    EXPECT_FALSE(swapped);
    EXPECT_EQ(run_ytdlp(), "old");
    EXPECT_FALSE(fs::exists(tools / "yt-dlp.old"));
}

TEST(ReadTextFile, RemovesEveryWhiteSpace) {
    TempDir dir;
    // White space goes wherever it stands, also between the parts: "2026. 12.01" becomes
    // "2026.12.01".
    const std::pair<std::string, std::string> cases[] = {{"2026.12.01", "2026.12.01"},
                                                         {"2026.12.01\n", "2026.12.01"},
                                                         {"\t2026. 12.01\r\n\f\v", "2026.12.01"},
                                                         {"", ""}};
    for (const auto& [text, expected] : cases) {
        write_file(dir.path() / "version.txt", text);
        EXPECT_EQ(engine::read_text_file(dir.path() / "version.txt"), expected) << text;
    }
    // A missing file reads as empty text, just like an empty one, and is no error.
    EXPECT_EQ(engine::read_text_file(dir.path() / "missing.txt"), "");
}

TEST(ExtractZip, UnpackingThatRunsTooLongIsStopped) {
    TempDir dir;
    // A stand-in bsdtar that never ends, found first on PATH.
    write_file(dir.path() / "bin" / "bsdtar", "#!/bin/sh\nexec sleep 60\n");
    fs::permissions(dir.path() / "bin" / "bsdtar", fs::perms::owner_all);
    // Copied into a string because the setenv that follows may make the pointer from getenv
    // invalid.
    const std::string old_path = std::getenv("PATH");
    ::setenv("PATH", ((dir.path() / "bin").string() + ":" + old_path).c_str(), 1);
    fs::create_directories(dir.path() / "out");
    const auto start = std::chrono::steady_clock::now();
    const bool unpacked = engine::extract_zip(dir.path() / "a.zip", dir.path() / "out", std::chrono::milliseconds(300));
    ::setenv("PATH", old_path.c_str(), 1);
    EXPECT_FALSE(unpacked);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
}  // namespace zandrel::test

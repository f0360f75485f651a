#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <set>

#include "platform/app_paths.h"
#include "platform/files.h"
#include "platform/single_instance.h"
#include "support/test_files.h"

namespace zandrel::platform {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, which differs from setting it to an empty string. The old
    // value is copied before the change, because setenv and unsetenv may invalidate the pointer
    // that getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Scopes that set the same variable must end in reverse order, as nested locals do, or an
    // inner value would be put back last.
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Empty when the variable was not set before, so that the destructor unsets it again.
    std::optional<std::string> old_;
};

TEST(AppPaths, FollowXdgDataHomeLikeQt) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string data, updates;
    };
    // Only an absolute XDG_DATA_HOME counts. Unset, empty and relative values all fall back to
    // .local/share under HOME. The updates folder is a sibling of the data folder, not inside it.
    const Case cases[] = {
        {"/x/data", "/home/u", "/x/data/Zandrel/Zandrel", "/x/data/Zandrel/updates"},
        {nullptr, "/home/u", "/home/u/.local/share/Zandrel/Zandrel", "/home/u/.local/share/Zandrel/updates"},
        {"", "/home/u", "/home/u/.local/share/Zandrel/Zandrel", "/home/u/.local/share/Zandrel/updates"},
        {"relative/dir", "/home/u", "/home/u/.local/share/Zandrel/Zandrel", "/home/u/.local/share/Zandrel/updates"},
    };
    for (const auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(app_data_dir().string(), c.data);
        EXPECT_EQ(updates_dir().string(), c.updates);
    }
}

TEST(Files, PositionalWritesIntoAPreallocatedSparseFile) {
    test::TempDir dir;
    const auto path = dir.path() / "big.part";
    UniqueFd fd = open_for_writing(path, true);
    ASSERT_TRUE(fd);
    ASSERT_TRUE(set_file_size(fd.get(), 64LL << 20));
    // The file is 67108864 bytes long, so the last four bytes start at 67108860 and the write ends
    // exactly at the preset size without growing it.
    ASSERT_TRUE(write_all_at(fd.get(), "tail", 4, (64LL << 20) - 4));
    ASSERT_TRUE(write_all_at(fd.get(), "head", 4, 0));
    fd.reset();
    EXPECT_EQ(regular_file_size(path), 64LL << 20);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // st_blocks counts units of 512 bytes whatever the block size of the file system. The two
    // short writes may take a few blocks, well under the limit of 1 MiB.
    EXPECT_LT(st.st_blocks * 512, 1LL << 20);  // sparse: almost nothing on disk
    const std::string text = test::read_file(path);
    EXPECT_EQ(text.substr(0, 4), "head");
    EXPECT_EQ(text.substr(text.size() - 4), "tail");
    EXPECT_EQ(regular_file_size(dir.path() / "missing"), -1);
    EXPECT_EQ(regular_file_size(dir.path()), -1);  // a folder is not a file
}

// A link where the file is expected leads to someone else's file: it is never opened for writing,
// nor does a dangling one create the file it names.
TEST(Files, OpeningForWritingRefusesALink) {
    test::TempDir dir;
    const auto victim = dir.path() / "victim.txt";
    test::write_file(victim, "theirs");
    const auto link = dir.path() / "link.part";
    std::filesystem::create_symlink(victim, link);
    const auto dangling = dir.path() / "dangling.part";
    std::filesystem::create_symlink(dir.path() / "made-through-the-link", dangling);
    for (const bool truncate : {false, true}) {
        for (const auto& path : {link, dangling}) {
            errno = 0;
            EXPECT_FALSE(open_for_writing(path, truncate)) << path;
            EXPECT_EQ(errno, ELOOP) << path;
        }
    }
    EXPECT_EQ(test::read_file(victim), "theirs");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "made-through-the-link"));
}

TEST(Files, CreateNewFileClaimsANameOnce) {
    test::TempDir dir;
    EXPECT_EQ(create_new_file(dir.path() / "a"), CreateResult::created);
    EXPECT_EQ(create_new_file(dir.path() / "a"), CreateResult::exists);
    // The parent folder "no" does not exist and is not created on the way, which is a failure and
    // not a taken name.
    EXPECT_EQ(create_new_file(dir.path() / "no" / "a"), CreateResult::failed);
}

TEST(Files, MoveWithoutReplacingNeverTouchesATakenName) {
    test::TempDir dir;
    const auto from = dir.path() / "new";
    const auto to = dir.path() / "target";
    test::write_file(from, "new content");
    ASSERT_EQ(move_without_replacing(from, to), MoveResult::moved);
    EXPECT_EQ(test::read_file(to), "new content");
    EXPECT_FALSE(std::filesystem::exists(from));
    // A missing source is told apart from a taken target: failed, not exists.
    EXPECT_EQ(move_without_replacing(dir.path() / "gone", dir.path() / "free"), MoveResult::failed);

    // A file, a folder or a link that leads nowhere all take the name; the mover keeps its file.
    test::write_file(from, "second");
    std::filesystem::create_directory(dir.path() / "folder");
    std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
    // The dangling link is the subtle case: std::filesystem::exists follows links and would call
    // that name free.
    for (const char* taken : {"target", "folder", "dangling"}) {
        SCOPED_TRACE(taken);
        EXPECT_EQ(move_without_replacing(from, dir.path() / taken), MoveResult::exists);
        EXPECT_EQ(test::read_file(from), "second");
    }
    EXPECT_EQ(test::read_file(to), "new content");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "dangling"));
    // Nothing was written through the link either.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
}

TEST(Files, MoveWithoutReplacingAcrossFileSystems) {
    test::TempDir dir;
    // /dev/shm is a separate tmpfs on most machines: a rename there fails with EXDEV.
    struct stat a {
    }, b{};
    // Equal device numbers mean a plain rename would work, and the path under test would not be
    // reached.
    if (stat("/dev/shm", &b) != 0 || stat(dir.path().c_str(), &a) != 0 || a.st_dev == b.st_dev) {
        GTEST_SKIP() << "no second file system to move across";
    }
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/dev/shm/zandrel-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path other = pattern;
    test::write_file(other / "moving", std::string(3 << 20, 'm'));
    test::write_file(dir.path() / "taken", "keep me");
    // The refused move goes first: it must leave the source in place, because the next move uses
    // the same file.
    const MoveResult refused = move_without_replacing(other / "moving", dir.path() / "taken");
    const MoveResult moved = move_without_replacing(other / "moving", dir.path() / "target");
    const bool source_left = std::filesystem::exists(other / "moving");
    // The outcomes are kept in locals and the folder is removed before the checks, so a failed
    // assertion leaves nothing in /dev/shm.
    std::filesystem::remove_all(other);
    EXPECT_EQ(refused, MoveResult::exists);
    EXPECT_EQ(test::read_file(dir.path() / "taken"), "keep me");
    ASSERT_EQ(moved, MoveResult::moved);
    EXPECT_EQ(test::read_file(dir.path() / "target"), std::string(3 << 20, 'm'));
    EXPECT_FALSE(source_left);
    // A move across file systems has to copy, so the folder is listed in full to catch a temporary
    // copy that stayed behind.
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::filesystem::path>{"taken", "target"}));  // no twin left behind
}

// One running instance per runtime folder and per data folder; a folder that cannot be checked is
// named, and with neither there is no start.
TEST(SingleInstance, OneHolderPerFolderAndEachUncheckedFolderSaysWhy) {
    test::TempDir runtime, data, other_runtime;
    // The data folder has to exist beforehand: the end of this test shows that a missing one
    // cannot be checked.
    std::filesystem::create_directories(data.path() / "Zandrel" / "Zandrel");
    ScopedEnv runtime_env("XDG_RUNTIME_DIR", runtime.path().c_str());
    ScopedEnv data_env("XDG_DATA_HOME", data.path().c_str());
    {
        auto first = claim_single_instance();
        ASSERT_TRUE(first && *first) << (first ? "" : first.error().to_string());
        EXPECT_FALSE((*first)->runtime_unchecked);
        EXPECT_FALSE((*first)->data_unchecked);
        auto second = claim_single_instance();
        ASSERT_TRUE(second);
        // A success holding nothing means another instance runs; an error would have failed the
        // assertion before.
        EXPECT_FALSE(*second);
        // Another session on the same data folder is refused by the data folder's lock.
        ScopedEnv other_session("XDG_RUNTIME_DIR", other_runtime.path().c_str());
        auto elsewhere = claim_single_instance();
        ASSERT_TRUE(elsewhere);
        EXPECT_FALSE(*elsewhere);
    }
    // A runtime folder open to others is not used: the data folder's lock guards alone.
    ASSERT_EQ(::chmod(runtime.path().c_str(), 0777), 0);
    auto data_only = claim_single_instance();
    ASSERT_TRUE(data_only && *data_only);
    // The claim still succeeds on one lock, and the flag tells the caller which folder went
    // unguarded.
    EXPECT_TRUE((*data_only)->runtime_unchecked);
    EXPECT_FALSE((*data_only)->data_unchecked);
    // The runtime folder is still open to others here, so with the data folder missing too neither
    // lock can be taken, and the claim is an error instead of an unguarded start.
    ScopedEnv no_data("XDG_DATA_HOME", (data.path() / "missing").c_str());
    EXPECT_FALSE(claim_single_instance());
}

}  // namespace
}  // namespace zandrel::platform

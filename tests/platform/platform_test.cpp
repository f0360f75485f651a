#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/app_paths.h"
#include "platform/claim_name.h"
#include "platform/files.h"
#include "support/test_files.h"

namespace zandrel::platform {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppPaths, FollowXdgDataHomeLikeQt) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string data, updates;
    };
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
    ASSERT_TRUE(write_all_at(fd.get(), "tail", 4, (64LL << 20) - 4));
    ASSERT_TRUE(write_all_at(fd.get(), "head", 4, 0));
    fd.reset();
    EXPECT_EQ(regular_file_size(path), 64LL << 20);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_LT(st.st_blocks * 512, 1LL << 20);  // sparse: almost nothing on disk
    const std::string text = test::read_file(path);
    EXPECT_EQ(text.substr(0, 4), "head");
    EXPECT_EQ(text.substr(text.size() - 4), "tail");
    EXPECT_EQ(regular_file_size(dir.path() / "missing"), -1);
    EXPECT_EQ(regular_file_size(dir.path()), -1);  // a folder is not a file
}

TEST(Files, CreateNewFileClaimsANameOnce) {
    test::TempDir dir;
    EXPECT_EQ(create_new_file(dir.path() / "a"), CreateResult::created);
    EXPECT_EQ(create_new_file(dir.path() / "a"), CreateResult::exists);
    EXPECT_EQ(create_new_file(dir.path() / "no" / "a"), CreateResult::failed);
}

TEST(Files, RenameWithoutReplacingNeverTakesAUsedName) {
    test::TempDir dir;
    test::write_file(dir.path() / "made", "new");
    test::write_file(dir.path() / "kept", "someone else's");
    EXPECT_EQ(rename_without_replacing(dir.path() / "made", dir.path() / "kept"), ClaimResult::taken);
    EXPECT_EQ(test::read_file(dir.path() / "kept"), "someone else's");
    EXPECT_EQ(test::read_file(dir.path() / "made"), "new");
    EXPECT_EQ(rename_without_replacing(dir.path() / "made", dir.path() / "free"), ClaimResult::claimed);
    EXPECT_EQ(test::read_file(dir.path() / "free"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "made"));
    EXPECT_EQ(rename_without_replacing(dir.path() / "gone", dir.path() / "other"), ClaimResult::failed);
}

TEST(Files, ReplaceFileWorksWithinAndAcrossFileSystems) {
    test::TempDir dir;
    test::write_file(dir.path() / "new", "new content");
    test::write_file(dir.path() / "target", "old");
    ASSERT_TRUE(replace_file(dir.path() / "new", dir.path() / "target"));
    EXPECT_EQ(test::read_file(dir.path() / "target"), "new content");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "new"));
    EXPECT_FALSE(replace_file(dir.path() / "gone", dir.path() / "target"));

    // /dev/shm is a separate tmpfs on most machines: a rename there fails with EXDEV.
    struct stat a {
    }, b{};
    if (stat("/dev/shm", &b) != 0 || stat(dir.path().c_str(), &a) != 0 || a.st_dev == b.st_dev) {
        GTEST_SKIP() << "no second file system to move across";
    }
    char pattern[] = "/dev/shm/zandrel-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path other = pattern;
    test::write_file(other / "moving", std::string(3 << 20, 'm'));
    const bool moved = replace_file(other / "moving", dir.path() / "target");
    std::filesystem::remove_all(other);
    ASSERT_TRUE(moved);
    EXPECT_EQ(test::read_file(dir.path() / "target"), std::string(3 << 20, 'm'));
    EXPECT_FALSE(std::filesystem::exists(other / "moving"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "target");  // no twin left behind
    }
}

}  // namespace
}  // namespace zandrel::platform

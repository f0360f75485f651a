/*
 * Checks a file lock that one holder at a time can have, through the three results of
 * try_lock_file: an error, an empty value when someone else holds the lock, or the lock itself.
 * Contention is tried within one process and against a forked child. Every test works in a
 * temporary folder of its own.
 */
#include "platform/instance_lock.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/test_files.h"

namespace zandrel::platform {
namespace {

// An error gives false here as well, so a path that cannot be opened never passes for a held lock.
bool held_elsewhere(const std::filesystem::path& path) {
    auto again = try_lock_file(path);
    return again && !*again;
}

TEST(InstanceLock, OneHolderAtATimeAndEachFileIsItsOwn) {
    test::TempDir dir;
    const auto path = dir.path() / "Zandrel_SingleInstance";
    auto first = try_lock_file(path);
    ASSERT_TRUE(first && *first) << (first ? "" : first.error().to_string());
    EXPECT_TRUE(held_elsewhere(path));

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Another folder's lock (another user's, another session's) is independent.
    test::TempDir other;
    auto elsewhere = try_lock_file(other.path() / "Zandrel_SingleInstance");
    EXPECT_TRUE(elsewhere && *elsewhere);

    // Empties the inner value, which gives up the lock, while the outer result stays a success.
    first->reset();
    auto second = try_lock_file(path);
    EXPECT_TRUE(second && *second);
}

TEST(InstanceLock, AKilledHolderLeavesNothingBehind) {
    test::TempDir dir;
    const auto path = dir.path() / "Zandrel_SingleInstance";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto held = try_lock_file(path);
        const char answer = held && *held ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    // Blocks until the child has tried the lock. The parent closed its own write end, so a child
    // that dies early gives a read of 0 and a failed assertion, not a hang.
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(answer, 'y');
    EXPECT_TRUE(held_elsewhere(path));

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    auto after = try_lock_file(path);
    EXPECT_TRUE(after && *after);
}

TEST(InstanceLock, AFileThatCannotBeOpenedIsAnError) {
    test::TempDir dir;
    auto missing_folder = try_lock_file(dir.path() / "no such folder" / "lock");
    ASSERT_FALSE(missing_folder);
    EXPECT_NE(missing_folder.error().to_string().find("no such folder"), std::string::npos);

    // Never through a link planted where the lock belongs.
    std::filesystem::create_symlink(dir.path() / "target", dir.path() / "link");
    EXPECT_FALSE(try_lock_file(dir.path() / "link"));
    // A dangling link that was followed on opening could have created its target.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "target"));
}

}  // namespace
}  // namespace zandrel::platform

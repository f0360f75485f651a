#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/close_descriptors.h"
#include "support/test_files.h"

namespace zandrel::platform {
namespace {

using namespace std::chrono_literals;

// Reads the child's output until it ends (or 10 s pass).
std::string collect(ChildGroup& child) {
    std::string out;
    for (int i = 0; i < 1000; ++i) {
        out += child.read_available();
        if (child.wait_for(10ms)) break;
    }
    out += child.read_available();
    return out;
}

bool alive(pid_t pid) { return ::kill(pid, 0) == 0; }

// The state letter of /proc/<pid>/stat ('Z' for a zombie), or 0 when there is no such process.
char process_state(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const size_t end = text.rfind(") ");
    return end == std::string::npos ? 0 : text[end + 2];
}

// A descriptor numbered far above 1024, open in this process without close-on-exec.
class HighDescriptor {
public:
    static constexpr int number = 2000;
    HighDescriptor() {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        if (limit.rlim_cur <= number && limit.rlim_max > number) {
            limit.rlim_cur = number + 1;
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ok_ = fd >= 0 && ::dup2(fd, number) == number;  // dup2 leaves close-on-exec off
        if (fd >= 0) ::close(fd);
    }
    ~HighDescriptor() {
        if (ok_) ::close(number);
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

TEST(ChildGroup, RunsWithArgumentsOutputAndExitCode) {
    test::TempDir dir;
    auto child = ChildGroup::start(
        {"/bin/sh", "-c", "printf 'out:%s\\n' \"$1\"; echo err >&2; pwd; exit 3", "sh", "a b; $(touch x) \"quoted\""},
        dir.path(), true);
    ASSERT_TRUE(child) << child.error().to_string();
    const std::string out = collect(*child);
    EXPECT_NE(out.find("out:a b; $(touch x) \"quoted\"\n"), std::string::npos) << out;  // never through a shell
    EXPECT_NE(out.find("err\n"), std::string::npos);
    EXPECT_NE(out.find(dir.path().string() + "\n"), std::string::npos);
    EXPECT_EQ(child->exit_code(), 3);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x"));
}

TEST(ChildGroup, StandardInputIsEmptyAndOtherDescriptorsStayClosed) {
    test::TempDir dir;
    std::ofstream keep(dir.path() / "open-in-parent");  // a descriptor the child must not inherit
    auto child = ChildGroup::start({"/bin/sh", "-c", "cat; ls /proc/self/fd | wc -l"}, {}, true);
    ASSERT_TRUE(child);
    const std::string out = collect(*child);
    // 0, 1, 2 and the one ls opens for /proc/self/fd.
    EXPECT_EQ(out, "4\n");
}

TEST(ChildGroup, NoDescriptorIsInheritedHoweverHighItsNumber) {
    HighDescriptor high;
    if (!high.ok()) GTEST_SKIP() << "cannot open descriptor " << HighDescriptor::number;
    auto child = ChildGroup::start(
        {"/bin/sh", "-c", "if [ -e /proc/self/fd/$1 ]; then echo inherited; else echo closed; fi", "sh",
         std::to_string(HighDescriptor::number)},
        {}, true);
    ASSERT_TRUE(child);
    EXPECT_EQ(collect(*child), "closed\n");
}

// The listing used where the kernel has no close_range, run in a forked child of the test.
TEST(CloseDescriptors, ListingClosesEveryDescriptorButTheKeptOne) {
    HighDescriptor high;
    if (!high.ok()) GTEST_SKIP() << "cannot open descriptor " << HighDescriptor::number;
    int kept[2];
    ASSERT_EQ(::pipe(kept), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const bool listed = close_listed_descriptors(kept[1]);
        const bool high_closed = ::fcntl(HighDescriptor::number, F_GETFD) < 0;
        const bool other_closed = ::fcntl(kept[0], F_GETFD) < 0;
        const bool kept_open = ::fcntl(kept[1], F_GETFD) >= 0;
        const bool standard_open = ::fcntl(STDERR_FILENO, F_GETFD) >= 0;
        ::_exit(listed && high_closed && other_closed && kept_open && standard_open ? 0 : 1);
    }
    ::close(kept[0]);
    ::close(kept[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A reaped leader's number, and so its group's, may go to an unrelated process: the leader is
// reaped only after the last signal to its group, when the object goes.
TEST(ChildGroup, TheEndedLeaderKeepsItsGroupUntilTheObjectGoes) {
    pid_t pid = -1;
    {
        auto child = ChildGroup::start({"/bin/sh", "-c", "exit 4"}, {}, false);
        ASSERT_TRUE(child);
        pid = child->pid();
        ASSERT_TRUE(child->wait_for(5s));
        EXPECT_EQ(child->exit_code(), 4);
        EXPECT_EQ(process_state(pid), 'Z');
        EXPECT_TRUE(child->wait_for(0ms));
        EXPECT_EQ(child->exit_code(), 4);
        child->kill_group();
        EXPECT_EQ(process_state(pid), 'Z');
    }
    EXPECT_EQ(process_state(pid), 0);
}

TEST(ChildGroup, KillingTheGroupTakesItsGrandchildrenToo) {
    auto child = ChildGroup::start({"/bin/sh", "-c", "sleep 60 & echo $!; sleep 60"}, {}, true);
    ASSERT_TRUE(child);
    std::string line;
    for (int i = 0; i < 500 && line.find('\n') == std::string::npos; ++i) {
        line += child->read_available();
        std::this_thread::sleep_for(10ms);
    }
    const pid_t grandchild = std::stoi(line);
    ASSERT_TRUE(alive(grandchild));
    child->kill_group();
    EXPECT_TRUE(child->wait_for(5s));
    for (int i = 0; i < 200 && alive(grandchild); ++i) std::this_thread::sleep_for(10ms);
    // The grandchild may linger as a zombie of init for a moment; it must not be running.
    std::ifstream stat("/proc/" + std::to_string(grandchild) + "/stat");
    std::string text;
    std::getline(stat, text);
    EXPECT_TRUE(text.empty() || text.find(") Z") != std::string::npos) << text;
}

TEST(ChildGroup, DroppingTheObjectLeavesNoProcess) {
    pid_t pid = -1;
    {
        auto child = ChildGroup::start({"/bin/sleep", "60"}, {}, false);
        ASSERT_TRUE(child);
        pid = child->pid();
        ASSERT_TRUE(alive(pid));
    }
    EXPECT_FALSE(alive(pid));
}

TEST(ChildGroup, AProgramThatCannotStartIsAnError) {
    auto missing = ChildGroup::start({"/no/such/tool", "--version"}, {}, true);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("/no/such/tool"), std::string::npos);
    auto bad_folder = ChildGroup::start({"/bin/true"}, "/no/such/folder", true);
    EXPECT_FALSE(bad_folder);
}

TEST(RunToCompletion, ExitCodeAndStop) {
    std::atomic<bool> stop{false};
    EXPECT_TRUE(run_to_completion({"/bin/true"}, {.stop = &stop}).succeeded());
    EXPECT_FALSE(run_to_completion({"/bin/false"}, {.stop = &stop}).succeeded());
    EXPECT_FALSE(run_to_completion({"/no/such/tool"}, {.stop = &stop}).succeeded());
    std::thread stopper([&] {
        std::this_thread::sleep_for(200ms);
        stop = true;
    });
    const auto started = std::chrono::steady_clock::now();
    const RunResult stopped = run_to_completion({"/bin/sleep", "600"}, {.stop = &stop});
    EXPECT_FALSE(stopped.succeeded());
    EXPECT_EQ(stopped.end, RunEnd::stopped);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 60s);  // far from the sleep's end
    stopper.join();
}

// A run that never started, one killed at its deadline and one that wrote too much each say so.
TEST(RunToCompletion, TellsHowARunEnded) {
    const RunResult missing = run_to_completion({"/no/such/tool"});
    EXPECT_EQ(missing.end, RunEnd::not_started);
    EXPECT_NE(missing.start_error.find("/no/such/tool"), std::string::npos) << missing.start_error;

    const RunResult hung = run_to_completion({"/bin/sleep", "60"}, {.time_limit = 200ms});
    EXPECT_EQ(hung.end, RunEnd::timed_out);

    const std::vector<std::string> talker{"/bin/sh", "-c", "printf 0123456789; exit 2"};
    const RunResult tail = run_to_completion(talker, {.capture_output = true, .output_cap = 4});
    EXPECT_EQ(tail.end, RunEnd::exited);
    EXPECT_EQ(tail.exit_code, 2);
    EXPECT_EQ(tail.output, "6789");
    const RunResult capped = run_to_completion(talker,
                                               {.capture_output = true, .output_cap = 4, .stop_beyond_cap = true});
    EXPECT_EQ(capped.end, RunEnd::too_talkative);
}

}  // namespace
}  // namespace zandrel::platform

#include "platform/child_process.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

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

TEST(ChildGroup, RunsWithArgumentsOutputAndExitCode) {
    test::TempDir dir;
    auto child = ChildGroup::start({"/bin/sh", "-c", "printf 'out:%s\\n' \"$1\"; echo err >&2; pwd; exit 3", "sh",
                                    "a b; $(touch x) \"quoted\""},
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

TEST(RunProcess, ExitCodeAndStop) {
    std::atomic<bool> stop{false};
    EXPECT_TRUE(run_process({"/bin/true"}, stop));
    EXPECT_FALSE(run_process({"/bin/false"}, stop));
    EXPECT_FALSE(run_process({"/no/such/tool"}, stop));
    std::thread stopper([&] {
        std::this_thread::sleep_for(200ms);
        stop = true;
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(run_process({"/bin/sleep", "60"}, stop));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    stopper.join();
}

}  // namespace
}  // namespace zandrel::platform

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/capture_devices.h"
#include "support/test_files.h"

namespace zandrel::platform {
namespace {

namespace fs = std::filesystem;

// A /proc look-alike: one folder per process, its fd folder holding links to the given targets.
// A process without an fd folder stands for one whose descriptors cannot be read.
struct FakeProcess {
    std::string pid;
    std::vector<std::string> targets;
    bool readable = true;
};

void build_tree(const fs::path& root, const std::vector<FakeProcess>& processes) {
    fs::create_directories(root / "self");  // not a pid: passed over
    for (const auto& process : processes) {
        const fs::path dir = root / process.pid;
        fs::create_directories(dir);
        if (!process.readable) {
            test::write_file(dir / "fd", "not a folder");  // opening it as a folder fails, as for root's own
            continue;
        }
        fs::create_directories(dir / "fd");
        int n = 0;
        for (const auto& target : process.targets) fs::create_symlink(target, dir / "fd" / std::to_string(n++));
    }
}

TEST(CaptureDevices, FakeProcTree) {
    const std::string own = std::to_string(getpid());
    struct Case {
        const char* name;
        std::vector<FakeProcess> processes;
        bool microphone, camera;
    };
    const Case cases[] = {
        {"nothing open", {{"100", {"/dev/null", "pipe:[123]", "socket:[9]"}}}, false, false},
        {"microphone open", {{"100", {"/dev/null"}}, {"200", {"/dev/snd/pcmC0D0c"}}}, true, false},
        {"second card's capture", {{"100", {"/dev/snd/pcmC1D12c"}}}, true, false},
        {"playback and control only",
         {{"100", {"/dev/snd/pcmC0D0p", "/dev/snd/controlC0", "/dev/snd/timer"}}},
         false,
         false},
        {"camera open", {{"300", {"/dev/video0"}}}, false, true},
        {"camera look-alikes",
         {{"300", {"/dev/video", "/dev/videox", "/dev/video0.bak", "/dev/v4l-subdev0"}}},
         false,
         false},
        {"unreadable fd folder is passed over", {{"100", {}, false}, {"200", {"/dev/video2"}}}, false, true},
        {"unreadable only", {{"100", {}, false}}, false, false},
        {"our own process does not count", {{own, {"/dev/snd/pcmC0D0c", "/dev/video0"}}}, false, false},
        {"both in use", {{own, {}}, {"400", {"/dev/video1", "/dev/snd/pcmC0D3c"}}}, true, true},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        build_tree(dir.path(), c.processes);
        EXPECT_EQ(capture_device_in_use(CaptureDevice::Microphone, dir.path()), c.microphone) << c.name;
        EXPECT_EQ(capture_device_in_use(CaptureDevice::Camera, dir.path()), c.camera) << c.name;
    }
}

TEST(CaptureDevices, MissingProcRootMeansNotInUse) {
    test::TempDir dir;
    EXPECT_FALSE(capture_device_in_use(CaptureDevice::Microphone, dir.path() / "absent"));
    // The real tree is read without failing; this process's own descriptors never count.
    (void)capture_device_in_use(CaptureDevice::Camera);
}

}  // namespace
}  // namespace zandrel::platform

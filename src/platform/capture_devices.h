#pragma once

#include <sys/types.h>

#include <filesystem>

namespace zandrel::platform {

enum class CaptureDevice { Microphone, Camera };

// Whether a process of this user other than `own_pid` holds `device` open, as the open
// descriptors under `proc_root` (normally /proc) show: a sound capture node /dev/snd/pcmC*D*c
// for the microphone, /dev/video* for the camera. Processes whose descriptors cannot be read
// are passed over.
bool capture_device_in_use(CaptureDevice device, const std::filesystem::path& proc_root = "/proc", pid_t own_pid = -1);

// The device a descriptor's link target names, if it is a capture device.
bool is_capture_node(CaptureDevice device, const std::string& target);

}  // namespace zandrel::platform

#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "core/error.h"
#include "engine/update/update_manifest.h"

namespace zandrel::engine {

inline constexpr std::string_view installer_file_name = "Zandrel_Guncelleme";

// The switches the installer is started with, so it replaces the program without asking again.
std::vector<std::string> installer_switches();

// Downloads the manifest's installer into `updates` (replacing an older one) and proves it; the
// file is left without its execute bit until launch_installer has proved it again.
core::Result<std::filesystem::path> download_app_update(const UpdateEntry& entry, const std::atomic<bool>& cancel,
                                                        const std::filesystem::path& updates,
                                                        const std::filesystem::path& ca_file = {});

// Proves the installer on disk against `entry` once more, makes it executable (0700) and starts
// it, detached, with installer_switches() in its own folder. Errors: 3000 it cannot be opened,
// 5004 "Güncelleme dosyası doğrulanamadı" for another digest (it is then left as it was, without
// its execute bit), 5004 "Güncelleme başlatılamadı" when it cannot be started.
core::Result<void> launch_installer(const std::filesystem::path& installer, const UpdateEntry& entry);

}  // namespace zandrel::engine

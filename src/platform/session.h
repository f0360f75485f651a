#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/error.h"

namespace zandrel::platform {

// The per-user runtime folder: $XDG_RUNTIME_DIR, else /tmp/zandrel-UID made with mode 0700. A
// folder that is not the user's own or is open to others is refused.
core::Result<std::filesystem::path> runtime_dir();

// The local socket on which the running program answers its clients ("ZandrelBridge").
core::Result<std::filesystem::path> bridge_socket_path();

// The per-user configuration folder: $XDG_CONFIG_HOME, else ~/.config; empty when unknown.
std::filesystem::path user_config_home();

// The session's autostart entry for the program: ~/.config/autostart/zandrel.desktop.
std::filesystem::path autostart_entry_path();

// `text` quoted for the Exec key of a desktop entry.
std::string desktop_exec_quote(std::string_view text);

// Writes the autostart entry that starts `program` with `arguments` (already quoted) at login.
core::Result<> write_autostart_entry(const std::filesystem::path& program, std::string_view arguments);
// Removes the entry; a missing one is no error.
core::Result<> remove_autostart_entry();

}  // namespace zandrel::platform

/*
 * Works out the user's own folders from environment variables and writes or removes a desktop
 * entry below one of them. A variable counts only when its value begins with a slash, so an unset,
 * empty or relative one leads to the default. The socket path builds on the runtime folder and
 * passes its error on, while the autostart functions build on the configuration folder, where an
 * empty path stands for an unknown one.
 */
#include "platform/session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/error_codes.h"
#include "platform/app_paths.h"

namespace zandrel::platform {

namespace {

core::Result<> private_folder_ok(const std::filesystem::path& dir) {
    struct stat st {};
    // lstat judges a symbolic link itself, so a link fails the S_ISDIR test even when it points to
    // a private folder.
    if (::lstat(dir.c_str(), &st) != 0) {
        return core::fail(core::Kind::runtime_folder_unusable, {dir.string(), std::strerror(errno)});
    }
    // The mask 077 covers the group and other bits: 0700 passes, 0750 leaves 050 and is refused.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        return core::fail(core::Kind::runtime_folder_not_private, {dir.string()});
    }
    return {};
}

}  // namespace

core::Result<std::filesystem::path> runtime_dir() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && xdg[0] == '/') {
        const std::filesystem::path dir(xdg);
        if (auto ok = private_folder_ok(dir); !ok) return std::unexpected(ok.error());
        return dir;
    }
    const std::filesystem::path dir = "/tmp/zandrel-" + std::to_string(::getuid());
    // EEXIST is accepted because an earlier run may have left the folder. The mode given here says
    // nothing about a folder that already existed, so the check below must follow in both cases.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        return core::fail(core::Kind::cannot_create_runtime_folder, {dir.string(), std::strerror(errno)});
    }
    if (auto ok = private_folder_ok(dir); !ok) return std::unexpected(ok.error());
    return dir;
}

core::Result<std::filesystem::path> bridge_socket_path() {
    auto dir = runtime_dir();
    if (!dir) return dir;
    return *dir / "ZandrelBridge";
}

std::filesystem::path user_config_home() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
    const auto home = home_dir();
    return home.empty() ? home : home / ".config";
}

std::filesystem::path autostart_entry_path() {
    const auto config = user_config_home();
    return config.empty() ? config : config / "autostart" / "zandrel.desktop";
}

std::string desktop_exec_quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Each of these four characters gets a backslash in front: a$b becomes "a\$b", quotes
        // included.
        if (c == '"' || c == '`' || c == '$' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

core::Result<> write_autostart_entry(const std::filesystem::path& program, std::string_view arguments) {
    const auto path = autostart_entry_path();
    if (path.empty()) return core::fail(core::Kind::no_config_folder);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string exec = desktop_exec_quote(program.string());
    if (!arguments.empty()) exec += " " + std::string(arguments);
    const std::string text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Zandrel\n"
        "Exec=" +
        exec +
        "\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
    // The text goes to a second file in the same folder, and the rename then replaces the entry in
    // one step. A failed write thus leaves the old entry as it was. The inner block closes the
    // stream before the rename.
    const std::string twin = path.string() + ".tmp";
    {
        std::ofstream out(twin, std::ios::binary | std::ios::trunc);
        out << text;
        // A failed open or write stays in the stream's state, so this one test reports both.
        if (!out.flush()) return core::fail(core::Kind::cannot_write_file, {twin, std::strerror(errno)});
    }
    std::filesystem::rename(twin, path, ec);
    if (ec) return core::fail(core::Kind::cannot_write_file, {path.string(), ec.message()});
    return {};
}

core::Result<> remove_autostart_entry() {
    const auto path = autostart_entry_path();
    std::error_code ec;
    // remove() does not set `ec` for a missing file, and an unknown folder skips the call, so both
    // end in success.
    if (!path.empty()) std::filesystem::remove(path, ec);
    if (ec) return core::fail(core::Kind::cannot_remove_file, {path.string(), ec.message()});
    return {};
}

}  // namespace zandrel::platform

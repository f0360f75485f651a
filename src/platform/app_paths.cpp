/*
 * Works out the user's folders from the environment, without creating them or checking that they
 * exist. The program's folders build on user_data_home, which falls back on home_dir, and an empty
 * path passes through each step to mean unknown.
 */
#include "platform/app_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace zandrel::platform {

std::filesystem::path home_dir() {
    if (const char* env = std::getenv("HOME"); env != nullptr && env[0] != '\0') return env;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return {};
}

std::filesystem::path user_data_home() {
    // Like Qt, a relative XDG_DATA_HOME is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg);
    }
    const auto home = home_dir();
    return home.empty() ? home : home / ".local" / "share";
}

std::filesystem::path app_data_dir() {
    const auto base = user_data_home();
    // Appending to an empty base would give a relative path, so empty is returned as it is.
    return base.empty() ? base : base / "Zandrel" / "Zandrel";
}

std::filesystem::path updates_dir() {
    const auto base = user_data_home();
    return base.empty() ? base : base / "Zandrel" / "updates";
}

}  // namespace zandrel::platform

#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zandrel::test {

// Points HOME and the XDG folders of this process at a new temporary folder, so that settings,
// data and the runtime folder never touch the user's own. Returns the folder; the caller removes it.
inline std::filesystem::path usePrivateHome(const std::string& name) {
    std::string pattern = "/tmp/zandrel-" + name + "-XXXXXX";
    const std::filesystem::path home = mkdtemp(pattern.data());
    for (const char* sub : {"config", "data", "runtime", "cache"}) std::filesystem::create_directories(home / sub);
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    return home;
}

}  // namespace zandrel::test

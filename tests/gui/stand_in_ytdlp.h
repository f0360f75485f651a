#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/logger.h"
#include "support/test_files.h"

namespace zandrel::test {

// A program folder under `root` whose tools/yt-dlp/yt-dlp is a shell script written by the test,
// a private temporary folder (TMPDIR) where the cookie files can be counted, and the log in a file.
// Everything is put back when it goes.
class StandInYtDlp {
public:
    explicit StandInYtDlp(const std::filesystem::path& root) : root_(root) {
        const char* tmp = std::getenv("TMPDIR");
        oldTmp_ = tmp != nullptr ? std::optional<std::string>(tmp) : std::nullopt;
        std::filesystem::create_directories(tmpDir());
        setenv("TMPDIR", tmpDir().c_str(), 1);
        engine::Logger::instance().console = false;
        engine::Logger::instance().open(logFile().string());
    }
    ~StandInYtDlp() {
        engine::Logger::instance().close();
        if (oldTmp_) {
            setenv("TMPDIR", oldTmp_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    StandInYtDlp(const StandInYtDlp&) = delete;
    StandInYtDlp& operator=(const StandInYtDlp&) = delete;

    std::filesystem::path programDir() const { return root_ / "program"; }
    std::filesystem::path tmpDir() const { return root_ / "tmp"; }
    std::filesystem::path logFile() const { return root_ / "zandrel.log"; }
    std::filesystem::path argvFile() const { return root_ / "argv"; }
    std::filesystem::path cookiesSeen() const { return root_ / "cookies.seen"; }

    // The script records its pid, working folder, the cookie file it was given and its argument
    // list (one a line; written last, so that once it is there the rest is too), then runs `body`,
    // in which "$out" is `root`.
    void standIn(const std::string& body) const {
        std::filesystem::remove(argvFile());
        const auto script = programDir() / "tools" / "yt-dlp" / "yt-dlp";
        write_file(script, "#!/bin/sh\nout='" + root_.string() + "'\n" + R"(pwd > "$out/cwd"
echo $$ > "$out/pid"
prev=
for a in "$@"; do [ "$prev" = --cookies ] && cp "$a" "$out/cookies.seen"; prev=$a; done
printf '%s\n' "$@" > "$out/argv.part" && mv "$out/argv.part" "$out/argv"
)" + body + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    std::vector<std::string> recordedArgs() const {
        std::vector<std::string> lines;
        std::ifstream in(argvFile());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Cookie files ("zdr…") still in the temporary folder.
    int cookieFilesLeft() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(tmpDir())) {
            if (entry.path().filename().string().starts_with("zdr")) ++count;
        }
        return count;
    }

private:
    std::filesystem::path root_;
    std::optional<std::string> oldTmp_;
};

}  // namespace zandrel::test

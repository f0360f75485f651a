#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/media/media_tools.h"
#include "gui/image/ImageProcessor.h"
#include "platform/process_paths.h"
#include "support/child_process.h"
#include "support/test_files.h"

namespace zandrel::test {

inline QString qpath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The tools set up beside the program; the image tests cannot do without them.
inline std::string toolPath(const char* name) {
    const auto path = platform::tools_dir(ZANDREL_PROGRAM_DIR) / name;
    EXPECT_TRUE(std::filesystem::exists(path)) << path << " is missing: run the set-up";
    return path.string();
}

// Left half opaque red; the right half fully transparent with alpha, else opaque blue.
inline QImage halfRed(int width, int height, bool withAlpha) {
    QImage image(width, height, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(withAlpha ? QColor(0, 0, 0, 0) : QColor(Qt::blue));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x) image.setPixelColor(x, y, Qt::red);
    return image;
}

inline std::filesystem::path saveImage(const QImage& image, const std::filesystem::path& path,
                                       const char* format = nullptr) {
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(image.save(qpath(path), format)) << path;
    return path;
}

// Runs ffmpeg with the given arguments after the usual quiet ones; true on exit code 0.
inline bool ffmpeg(std::vector<std::string> arguments) {
    std::vector<std::string> argv = {toolPath("ffmpeg"), "-hide_banner", "-loglevel", "error", "-y"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess child(argv);
    return child.wait() == 0;
}

// An animated gif of `frames` frames of 64 x 48, made by ffmpeg.
inline std::filesystem::path animatedGif(const std::filesystem::path& path, int frames) {
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(ffmpeg(
        {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-frames:v", std::to_string(frames), path.string()}));
    return path;
}

// What ffprobe says of the first video stream and the container, as key=value pairs.
inline std::map<std::string, std::string> probe(const std::filesystem::path& path) {
    ChildProcess child({toolPath("ffprobe"), "-v", "error", "-select_streams", "v:0", "-show_entries",
                        "stream=codec_name,width,height,pix_fmt:format=format_name", "-of", "default=nw=1",
                        path.string()});
    std::map<std::string, std::string> fields;
    for (std::string line = child.line(); !line.empty(); line = child.line()) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) fields[line.substr(0, eq)] = line.substr(eq + 1);
    }
    child.wait();
    return fields;
}

// Frames of a WebP file counted from its RIFF chunks (this ffprobe cannot read animated WebP).
inline int webpFrames(const std::filesystem::path& path) {
    const std::string data = read_file(path);
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WEBP") != 0) return -1;
    int frames = 0, stills = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        const std::string tag = data.substr(at, 4);
        uint32_t size = 0;
        std::memcpy(&size, data.data() + at + 4, 4);  // little-endian, as RIFF is
        if (tag == "ANMF") ++frames;
        if (tag == "VP8 " || tag == "VP8L") ++stills;
        at += 8 + size + (size & 1);
    }
    return frames > 0 ? frames : stills;
}

// The names in a folder.
inline std::set<std::string> namesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace zandrel::test

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "core/error.h"

namespace zandrel::gui {

// Where ffmpeg is looked for and how long one run may take. The defaults are the program's own:
// tools/ffmpeg beside the running program, then the folders of $PATH, at most two minutes.
struct FfmpegSetup {
    std::filesystem::path programDir;       // empty: the running program's folder
    std::optional<QStringList> searchPath;  // folders tried after the tools folder; none: $PATH
    // The longest one run may take, then it counts as hung and is killed. Each run gets a share of
    // it in proportion to the pixels it works on.
    std::chrono::milliseconds timeout{120'000};
};

// The most pixels an image may have to be converted: 120 megapixels hold every camera's picture up
// to 100-megapixel medium format (11648 x 8736) with room to spare, and keep one conversion near
// 1 GiB (decoded at 4 bytes a pixel, plus the canvas a writer draws on). Checked from the file's
// header before anything is decoded; for an animation, its frames times a frame's pixels.
inline constexpr qint64 maxImagePixels = 120'000'000;

// Converts the image at `path` to `format` (jpg, png, webp, avif, bmp, tiff, gif, ico; empty keeps
// the source's format), with its background removed when asked. The result is named after
// `wantedName` (its base name with the target's suffix; empty: the source's name), in the source's
// folder, under the first free "name (n)" form. The output is written under a hidden name beside
// it and takes its name only when complete, so that no other file is ever replaced and a final
// name never holds a partial picture. Returns the new file's path (the source is then deleted) or
// the unchanged path when there was nothing to do; an empty text with `error` set on failure, and
// the downloaded file is then left as it was.
QString convertImageFile(const QString& path, const QString& format, bool removeBackground, QString& error,
                         const FfmpegSetup& ffmpeg = {}, const QString& wantedName = {});

// The file's first image, decided by its content, turned as its orientation tag says; when Qt cannot
// read it, ffmpeg decodes it into `tempDir`. An image of more than maxImagePixels is refused from
// its header. A null image with `error` set on failure.
QImage decodeImage(const QString& path, const QString& tempDir, QString& error, const FfmpegSetup& ffmpeg = {});

// ffmpeg's encoder arguments for the targets Qt does not write.
QStringList ffmpegEncoderArgs(const QString& format, bool hasAlpha);

// Runs ffmpeg on local files only; true when it exited with 0, else `error` says why.
bool runFfmpeg(const QStringList& arguments, QString& error, const FfmpegSetup& ffmpeg = {});

// The engine's image hook: UTF-8 in and out, failures as error 5004 with the text as message.
// Conversions run one at a time in the process, so that their memory does not add up.
core::Result<std::string> imageProcessorHook(const std::string& path, const std::string& image_format,
                                             bool remove_background, const std::string& wanted_name);

}  // namespace zandrel::gui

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
// tools/ffmpeg beside the running program, then the folders of $PATH, two minutes.
struct FfmpegSetup {
    std::filesystem::path programDir;            // empty: the running program's folder
    std::optional<QStringList> searchPath;       // folders tried after the tools folder; none: $PATH
    std::chrono::milliseconds timeout{120'000};  // then the run counts as hung and is killed
};

// Converts the image at `path` to `format` (jpg, png, webp, avif, bmp, tiff, gif, ico; empty keeps
// the source's format), with its background removed when asked. Returns the new file's path (the
// source is then deleted) or the unchanged path when there was nothing to do; an empty text with
// `error` set on failure, and the downloaded file is then left as it was.
QString convertImageFile(const QString& path, const QString& format, bool removeBackground, QString& error,
                         const FfmpegSetup& ffmpeg = {});

// The file's first image, decided by its content, turned as its orientation tag says; when Qt cannot
// read it, ffmpeg decodes it into `tempDir`. A null image with `error` set on failure.
QImage decodeImage(const QString& path, const QString& tempDir, QString& error, const FfmpegSetup& ffmpeg = {});

// ffmpeg's encoder arguments for the targets Qt does not write.
QStringList ffmpegEncoderArgs(const QString& format, bool hasAlpha);

// Runs ffmpeg on local files only; true when it exited with 0, else `error` says why.
bool runFfmpeg(const QStringList& arguments, QString& error, const FfmpegSetup& ffmpeg = {});

// `path` when no file is there, else the first free "folder/name (n).suffix".
QString uniqueFilePath(const QString& path);

// The engine's image hook: UTF-8 in and out, failures as error 5004 with the text as message.
core::Result<std::string> imageProcessorHook(const std::string& path, const std::string& image_format,
                                             bool remove_background);

}  // namespace zandrel::gui

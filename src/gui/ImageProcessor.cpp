// Converting a downloaded image: Qt's writers where Qt has them, ffmpeg for the rest.
#include "gui/ImageProcessor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <mutex>
#include <vector>

#include "core/error_codes.h"
#include "engine/media/media_tools.h"
#include "engine/util/logger.h"
#include "gui/BackgroundRemover.h"
#include "platform/child_process.h"
#include "platform/process_paths.h"

namespace zandrel::gui {

namespace {

// In megabytes, the unit that QImageReader::setAllocationLimit takes.
constexpr int readerLimitMb = 2048;
constexpr int jpgQuality = 92;
constexpr int icoSide = 256;
constexpr auto killWait = std::chrono::milliseconds(30'000);
// How long each round of the ffmpeg loop waits for the process to end; this wait is also the
// loop's only pause.
constexpr auto pollStep = std::chrono::milliseconds(20);
constexpr qsizetype keptOutput = 64 * 1024;  // ffmpeg's last words are all that is shown
// The intermediate PNG is read once by ffmpeg: fast compression beats a small file.
constexpr int intermediatePngQuality = 80;

// One copy of the frames yields a palette with an entry kept for transparency, and the other is
// drawn with it. A GIF has at most 256 colours, so a palette made from the picture itself matters.
const char* const gifPalette = "split[a][b];[a]palettegen=reserve_transparent=1[p];[b][p]paletteuse";

enum class FfmpegOutcome { ok, notFound, timedOut, failed };

// Brings aliases to one spelling, so that "photo.JPEG" and a wish for "jpg" compare as equal.
QString normalisedFormat(QString format) {
    format = format.toLower();
    if (format == "jpeg" || format == "jfif") return "jpg";
    if (format == "tif") return "tiff";
    return format;
}

bool isKnownTarget(const QString& format) {
    static const QStringList targets = {"jpg", "png", "webp", "avif", "bmp", "tiff", "gif", "ico"};
    return targets.contains(format);
}

// Judged by the format alone: a still WebP counts too.
bool isAnimated(const QString& format) { return format == "gif" || format == "webp"; }

QString fromPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

// Looks beside the program first and then in the search path; an empty string means not found.
QString findFfmpeg(const FfmpegSetup& setup) {
    const std::filesystem::path programDir = setup.programDir.empty() ? platform::executable_dir() : setup.programDir;
    if (!programDir.empty()) {
        const auto tools = engine::find_media_tools(programDir);
        if (!tools.ffmpeg.empty()) return fromPath(tools.ffmpeg);
    }
    // searchPath has three meanings: not set searches the system's path, a filled list searches
    // those folders, and an empty list searches nowhere. The last needs its own exit, because
    // findExecutable takes an empty list for the system's path.
    if (setup.searchPath && setup.searchPath->isEmpty()) return {};
    const QString name = QString::fromUtf8(engine::ffmpeg_program_name.data(),
                                           static_cast<qsizetype>(engine::ffmpeg_program_name.size()));
    return QStandardPaths::findExecutable(name, setup.searchPath.value_or(QStringList()));
}

QString lastLine(const std::string& output) {
    const QString text = QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size())).trimmed();
    return text.section('\n', -1).trimmed();
}

// Runs ffmpeg to its end or to the time limit and collects its output for the error text. Blocks
// the calling thread meanwhile.
FfmpegOutcome ffmpegRun(const QStringList& arguments, QString& error, const FfmpegSetup& setup) {
    const QString program = findFfmpeg(setup);
    if (program.isEmpty()) {
        error = QCoreApplication::translate("ImageProcessor", "ffmpeg bulunamadı");
        return FfmpegOutcome::notFound;
    }
    // Local files only: a downloaded playlist must not make ffmpeg fetch anything.
    std::vector<std::string> argv = {QFile::encodeName(program).toStdString(),
                                     "-hide_banner",
                                     "-loglevel",
                                     "error",
                                     "-y",
                                     "-protocol_whitelist",
                                     "file"};
    // The callers' arguments begin with "-i", and ffmpeg applies options to the file that follows
    // them, so the whitelist above has to come first.
    for (const QString& argument : arguments) argv.push_back(argument.toStdString());

    auto child = platform::ChildGroup::start(argv, {}, true);
    std::string output;
    bool ended = false;
    if (child) {
        // A steady clock, so that setting the system time neither shortens nor extends the limit.
        const auto until = std::chrono::steady_clock::now() + setup.timeout;
        for (;;) {
            // Read while it runs, so that a talkative ffmpeg never blocks on a full pipe.
            output += child->read_available();
            // Drops the oldest part, as the line wanted for the error is the last one.
            if (output.size() > keptOutput) output.erase(0, output.size() - keptOutput);
            // Tested before the deadline, so a process that ends in the final round still counts
            // as ended.
            if (child->wait_for(pollStep)) {
                ended = true;
                break;
            }
            if (std::chrono::steady_clock::now() >= until) break;
        }
    } else {
        ZLOG_WRN("ffmpeg did not start: {}", child.error().to_string());
    }
    if (!ended) {
        if (child) {
            child->kill_group();
            // Waits for the killed process to be gone, so that it is not still writing while a
            // caller deletes the output.
            child->wait_for(killWait);
        }
        error = QCoreApplication::translate("ImageProcessor", "Görsel dönüştürme zaman aşımına uğradı");
        return FfmpegOutcome::timedOut;
    }
    // The process has ended, but its last words may still be in the pipe; they are read until
    // nothing comes.
    for (std::string chunk; !(chunk = child->read_available()).empty();) output += chunk;
    // A process without an exit code compares unequal to 0 as well, so it counts as failed and is
    // logged as -1.
    if (child->exit_code() != 0) {
        error = lastLine(output);
        ZLOG_WRN("ffmpeg ended with code {}: {}", child->exit_code().value_or(-1), error.toStdString());
        // Filled in after logging, so the log keeps what ffmpeg really said, even when that is
        // nothing.
        if (error.isEmpty()) error = QCoreApplication::translate("ImageProcessor", "Görsel dönüştürülemedi");
        return FfmpegOutcome::failed;
    }
    return FfmpegOutcome::ok;
}

// No percent encoding: ffmpeg takes what follows "file:" literally.
QString fileUrl(const QString& path) { return "file:" + QFileInfo(path).absoluteFilePath(); }

// An output reaches ffmpeg as a "file:" URL with its muxer named, so that a name can never read as an
// option or a protocol, and a "%d" in it never turns the file into a numbered image sequence.
QStringList ffmpegOutput(const QString& target, const QString& path) {
    // ffmpeg has no muxer named tiff; image2 writes that format, and "-update 1" makes it write
    // this one file.
    if (target == "tiff") return {"-f", "image2", "-update", "1", fileUrl(path)};
    return {"-f", target, fileUrl(path)};
}

// ffmpeg reads a downloaded file through a link of our own naming in the temporary folder: the
// image demuxer would take a "%d" in the real name for a numbered sequence.
QString ffmpegInput(const QString& path, const QString& tempDir) {
    // "photo.jpg" is read as "input.jpg", while a suffix with any other character is dropped from
    // the link's name.
    static const QRegularExpression plainSuffix("^[A-Za-z0-9]{1,10}$");
    const QString suffix = QFileInfo(path).suffix();
    const QString link = tempDir + "/input" + (plainSuffix.match(suffix).hasMatch() ? "." + suffix : QString());
    // An earlier run may have left a link in the same folder, and creating one fails when the name
    // is taken.
    QFile::remove(link);
    // The target has to be absolute, since a relative one would be resolved from the temporary
    // folder. If no link can be made, the real path is used.
    if (QFile::link(QFileInfo(path).absoluteFilePath(), link)) return "file:" + link;
    return fileUrl(path);
}

// Lays the image on white for the formats written without transparency; clear pixels would
// otherwise show whatever colour they hold.
QImage onWhite(const QImage& image) {
    QImage canvas(image.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, image);
    // The painter has to let go of the canvas before it is returned.
    painter.end();
    return canvas;
}

// Handles jpg, bmp, png and ico; anything not named in the first three tests is written as ico, so
// callers must send no other format.
bool writeWithQt(const QImage& image, const QString& target, const QString& out) {
    if (target == "jpg") return onWhite(image).save(out, "JPG", jpgQuality);
    if (target == "bmp") return onWhite(image).save(out, "BMP");
    if (target == "png") return image.save(out, "PNG");
    // ico
    if (image.width() <= icoSide && image.height() <= icoSide) return image.save(out, "ICO");
    // Fitted by its longer side, so that the other keeps its proportion.
    const QImage fitted = image.width() >= image.height() ? image.scaledToWidth(icoSide, Qt::SmoothTransformation)
                                                          : image.scaledToHeight(icoSide, Qt::SmoothTransformation);
    // A 1024 x 512 image arrives here as 256 x 128. Smaller images were saved above without being
    // enlarged.
    return fitted.save(out, "ICO");
}

// Passes the image to ffmpeg through a PNG, which loses nothing and keeps transparency.
bool writeWithFfmpeg(const QImage& image, const QString& target, const QString& out, const QString& tempDir,
                     QString& error, const FfmpegSetup& setup) {
    const QString source = tempDir + "/source.png";
    if (!image.save(source, "PNG", intermediatePngQuality)) {
        error = QCoreApplication::translate("ImageProcessor", "Görsel yazılamadı");
        return false;
    }
    QStringList arguments = {"-i", "file:" + source};
    arguments << ffmpegEncoderArgs(target, image.hasAlphaChannel()) << ffmpegOutput(target, out);
    if (ffmpegRun(arguments, error, setup) != FfmpegOutcome::ok) {
        // ffmpeg may have written part of the file before it failed.
        QFile::remove(out);
        return false;
    }
    return true;
}

// Goes from file to file, because decoding to a QImage would keep one frame only. "-loop 0"
// repeats forever. A partial output is left to keepOutput to remove.
bool convertAnimated(const QString& path, const QString& target, const QString& out, const QString& tempDir,
                     QString& error, const FfmpegSetup& setup) {
    QStringList arguments = {"-i", ffmpegInput(path, tempDir)};
    if (target == "gif")
        arguments << "-vf" << gifPalette << "-loop"
                  << "0";
    else
        arguments << "-c:v"
                  << "libwebp_anim"
                  << "-quality"
                  << "90"
                  << "-loop"
                  << "0";
    arguments << ffmpegOutput(target, out);
    return ffmpegRun(arguments, error, setup) == FfmpegOutcome::ok;
}

// A written file counts only when it has content.
bool keepOutput(bool written, const QString& out, QString& error) {
    if (written && QFileInfo(out).size() > 0) return true;
    QFile::remove(out);
    // A more exact message set earlier is kept.
    if (error.isEmpty()) error = QCoreApplication::translate("ImageProcessor", "Görsel kaydedilemedi");
    return false;
}

}  // namespace

// Appends the first free number: for "a.tar.gz" the base is "a.tar", giving "a.tar (1).gz".
// Nothing is created, so the name is free only as of this look.
QString uniqueFilePath(const QString& path) {
    const QFileInfo info(path);
    // exists() follows links and is false for a broken one, so links are tested separately;
    // writing to such a name would create the link's target.
    if (!info.exists() && !info.isSymLink()) return path;
    const QString folder = info.absolutePath();
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    for (int n = 1;; ++n) {
        const QString candidate = suffix.isEmpty() ? QString("%1/%2 (%3)").arg(folder, base).arg(n)
                                                   : QString("%1/%2 (%3).%4").arg(folder, base).arg(n).arg(suffix);
        const QFileInfo next(candidate);
        if (!next.exists() && !next.isSymLink()) return candidate;
    }
}

// Every format without a branch of its own gets the AVIF arguments.
QStringList ffmpegEncoderArgs(const QString& format, bool hasAlpha) {
    if (format == "webp") return {"-c:v", "libwebp", "-quality", "90", "-pix_fmt", hasAlpha ? "yuva420p" : "yuv420p"};
    if (format == "tiff") return {"-c:v", "tiff", "-compression_algo", "deflate"};
    // Only the first frame, as this path writes a still image.
    if (format == "gif") return {"-vf", gifPalette, "-frames:v", "1", "-update", "1"};
    // AVIF keeps transparency as a second picture. The filter splits the image, extracts the alpha
    // channel as a mask, and maps colour first and mask second. The pixel format is therefore
    // given for stream 0 only, leaving the mask as it is.
    if (hasAlpha) {
        return {"-filter_complex",
                "[0:v]format=yuva444p,split[c][a];[a]alphaextract[m]",
                "-map",
                "[c]",
                "-map",
                "[m]",
                "-c:v",
                "libaom-av1",
                "-still-picture",
                "1",
                "-crf",
                "26",
                "-cpu-used",
                "6",
                "-pix_fmt:0",
                "yuv444p"};
    }
    return {"-c:v", "libaom-av1", "-still-picture", "1", "-crf", "26", "-cpu-used", "6", "-pix_fmt", "yuv444p"};
}

bool runFfmpeg(const QStringList& arguments, QString& error, const FfmpegSetup& ffmpeg) {
    return ffmpegRun(arguments, error, ffmpeg) == FfmpegOutcome::ok;
}

// Tries Qt first and lets ffmpeg turn whatever Qt cannot read into a PNG. A null image means
// failure, with the reason in error.
QImage decodeImage(const QString& path, const QString& tempDir, QString& error, const FfmpegSetup& ffmpeg) {
    // Images come from the web: a file may claim any size, so the reader refuses past this.
    static std::once_flag limitSet;
    // The limit holds for the whole process, so setting it once is enough.
    std::call_once(limitSet, [] { QImageReader::setAllocationLimit(readerLimitMb); });
    QImageReader reader(path);
    // Goes by the content, so a PNG named ".jpg" is still read. The next line applies the rotation
    // stored in the image, which would be lost in the new file.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (!image.isNull()) return image;

    const QString decoded = tempDir + "/decoded.png";
    const QStringList arguments = {"-i", ffmpegInput(path, tempDir), "-frames:v", "1", fileUrl(decoded)};
    switch (ffmpegRun(arguments, error, ffmpeg)) {
        case FfmpegOutcome::ok: break;
        // What ffmpeg said is in the log; the user learns that the image is unreadable.
        case FfmpegOutcome::failed:
            error = QCoreApplication::translate("ImageProcessor", "Görsel okunamadı");
            return {};
        case FfmpegOutcome::notFound:
        // ffmpegRun has already set a message that the user can act on.
        case FfmpegOutcome::timedOut: return {};
    }
    image = QImage(decoded, "PNG");
    if (image.isNull()) error = QCoreApplication::translate("ImageProcessor", "Görsel okunamadı");
    return image;
}

// Returns the path of the resulting file, or an empty string with error filled in. The source is
// deleted only once its replacement has been written and found not empty.
QString convertImageFile(const QString& path, const QString& format, bool removeBackground, QString& error,
                         const FfmpegSetup& ffmpeg) {
    const QFileInfo sourceInfo(path);
    const QString sourceFormat = normalisedFormat(sourceInfo.suffix());
    QString target = normalisedFormat(format);
    // With no format asked for, removing the background gives a PNG, which can hold transparency;
    // otherwise the format stays.
    if (target.isEmpty()) target = removeBackground ? QString("png") : sourceFormat;
    // Nothing to do: "a.jpeg" wanted as "jpg" comes back untouched, under its old name.
    if (!removeBackground && target == sourceFormat) return path;
    // The target names the new file's suffix: only the known ones, never a path of its own.
    if (!isKnownTarget(target)) {
        error = QCoreApplication::translate("ImageProcessor", "Görsel kaydedilemedi");
        return {};
    }

    // Deleted with everything in it on every way out of the function.
    QTemporaryDir temp;
    if (!temp.isValid()) {
        error = QCoreApplication::translate("ImageProcessor", "Geçici klasör oluşturulamadı");
        return {};
    }
    const QString tempDir = temp.path();
    const QString folder = sourceInfo.absolutePath();
    // Can only be true when the background is removed, since equal formats have otherwise returned
    // above.
    const bool inPlace = target == sourceFormat;
    const QString out = inPlace ? sourceInfo.absoluteFilePath()
                                : uniqueFilePath(folder + "/" + sourceInfo.completeBaseName() + "." + target);

    if (!removeBackground && isAnimated(sourceFormat) && isAnimated(target)) {
        if (!keepOutput(convertAnimated(path, target, out, tempDir, error, ffmpeg), out, error)) return {};
        QFile::remove(path);
        return out;
    }

    QImage image = decodeImage(path, tempDir, error, ffmpeg);
    if (image.isNull()) return {};
    if (removeBackground) {
        // The prefix is needed because the parameter of the same name hides the function.
        image = gui::removeBackground(image, error);
        if (image.isNull()) return {};
    }

    // Rewriting in place goes through a file beside the source, so that a failed write leaves it whole.
    const QString written =
        inPlace ? uniqueFilePath(folder + "/." + sourceInfo.completeBaseName() + ".converting." + target) : out;
    const bool ok = target == "webp" || target == "avif" || target == "tiff" || target == "gif"
                        ? writeWithFfmpeg(image, target, written, tempDir, error, ffmpeg)
                        : writeWithQt(image, target, written);
    if (!keepOutput(ok, written, error)) return {};
    if (inPlace) {
        // Both names are in one folder, so this is a plain rename; on POSIX systems it replaces
        // the existing file in one step, where QFile::rename would refuse.
        if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(out).constData()) != 0) {
            QFile::remove(written);
            error = QCoreApplication::translate("ImageProcessor", "Görsel kaydedilemedi");
            return {};
        }
        return out;
    }
    QFile::remove(path);
    return out;
}

// Adapts the conversion to the engine's result type: an empty path becomes an error with its
// message, while an unchanged path counts as success.
core::Result<std::string> imageProcessorHook(const std::string& path, const std::string& image_format,
                                             bool remove_background) {
    QString error;
    const QString result = convertImageFile(QString::fromStdString(path), QString::fromStdString(image_format),
                                            remove_background, error);
    if (result.isEmpty()) return core::make_error(core::code::processing_failed, error.toStdString());
    return result.toStdString();
}

}  // namespace zandrel::gui

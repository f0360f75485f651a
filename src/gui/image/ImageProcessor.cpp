// Converting a downloaded image: Qt's writers where Qt has them, ffmpeg for the rest.
#include "gui/image/ImageProcessor.h"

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
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "gui/image/BackgroundRemover.h"
#include "platform/child_process.h"
#include "platform/files.h"
#include "platform/process_paths.h"
#include "platform/work_folder.h"

namespace zandrel::gui {

namespace {

// The reader's own limit, a second guard for formats whose header gives no size: the pixel limit at
// 8 bytes a pixel, as 16 bits a channel decode.
constexpr int readerLimitMb = static_cast<int>(maxImagePixels * 8 / (1024 * 1024)) + 1;
constexpr int jpgQuality = 92;
constexpr int icoSide = 256;
constexpr size_t keptOutput = 64 * 1024;  // ffmpeg's last words are all that is shown
// The intermediate PNG is read once by ffmpeg: fast compression beats a small file.
constexpr int intermediatePngQuality = 80;

// A conversion's work folder beside its result (the files it makes there: "input", "source.png",
// "decoded.png", "output.<target>").
constexpr const char* workFolderPrefix = ".zandrel-convert-";
// A work folder not held and unchanged this long was left by a program that was killed.
constexpr auto abandonedAfter = std::chrono::minutes(1);

// ffmpeg's time grows with the pixels it works on: a small picture gets a small share of the
// limit, so that one hung or slow run never holds the next conversion for minutes. Measured at
// about a quarter of a second per megapixel for the slowest target (avif).
constexpr std::chrono::milliseconds baseTimeLimit{5000};
constexpr std::chrono::milliseconds timePerMegapixel{1000};
// Reading a header or counting frames decodes nothing.
constexpr std::chrono::milliseconds probeTimeLimit{10000};

const char* const gifPalette = "split[a][b];[a]palettegen=reserve_transparent=1[p];[b][p]paletteuse";

enum class FfmpegOutcome { ok, notFound, notStarted, timedOut, failed };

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

bool isAnimated(const QString& format) { return format == "gif" || format == "webp"; }

QString fromPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

QString findFfmpeg(const FfmpegSetup& setup) {
    const std::filesystem::path programDir = setup.programDir.empty() ? platform::executable_dir() : setup.programDir;
    if (!programDir.empty()) {
        const auto tools = engine::find_media_tools(programDir);
        if (!tools.ffmpeg.empty()) return fromPath(tools.ffmpeg);
    }
    if (setup.searchPath && setup.searchPath->isEmpty()) return {};
    const QString name = QString::fromUtf8(engine::ffmpeg_program_name.data(),
                                           static_cast<qsizetype>(engine::ffmpeg_program_name.size()));
    return QStandardPaths::findExecutable(name, setup.searchPath.value_or(QStringList()));
}

// ffprobe comes with ffmpeg: the one beside the ffmpeg found, else the first on the search path.
QString findFfprobe(const FfmpegSetup& setup) {
    const QString ffmpeg = findFfmpeg(setup);
    if (ffmpeg.isEmpty()) return {};
    const QFileInfo beside(QFileInfo(ffmpeg).absolutePath() + "/ffprobe");
    if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
    if (setup.searchPath && setup.searchPath->isEmpty()) return {};
    return QStandardPaths::findExecutable("ffprobe", setup.searchPath.value_or(QStringList()));
}

QString lastLine(const std::string& output) {
    const QString text = QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size())).trimmed();
    return text.section('\n', -1).trimmed();
}

// Runs ffmpeg, or ffprobe with `probe`, in `workDir` (empty: ours); what it wrote (the last 64 KiB)
// lands in `output`.
FfmpegOutcome toolRun(bool probe, const QStringList& arguments, QString& error, const FfmpegSetup& setup,
                      std::string& output, const QString& workDir) {
    const QString program = probe ? findFfprobe(setup) : findFfmpeg(setup);
    if (program.isEmpty()) {
        error = QCoreApplication::translate("ImageProcessor", "ffmpeg bulunamadı");
        return FfmpegOutcome::notFound;
    }
    // Local files only: a downloaded playlist must not make ffmpeg fetch anything.
    std::vector<std::string> argv = {QFile::encodeName(program).toStdString(), "-hide_banner", "-loglevel", "error"};
    if (!probe) argv.push_back("-y");
    argv.insert(argv.end(), {"-protocol_whitelist", "file"});
    for (const QString& argument : arguments) argv.push_back(argument.toStdString());

    platform::RunResult run = platform::run_to_completion(
        argv, {.working_dir = QFile::encodeName(workDir).toStdString(),
               .time_limit = probe ? std::min(setup.timeout, probeTimeLimit) : setup.timeout,
               .capture_output = true,
               .output_cap = keptOutput});
    output = std::move(run.output);
    switch (run.end) {
        case platform::RunEnd::exited: break;
        case platform::RunEnd::not_started:
            ZLOG_WRN("ffmpeg did not start: {}", run.start_error);
            error = QCoreApplication::translate("ImageProcessor", "ffmpeg başlatılamadı");
            return FfmpegOutcome::notStarted;
        default:
            error = QCoreApplication::translate("ImageProcessor", "Görsel dönüştürme zaman aşımına uğradı");
            return FfmpegOutcome::timedOut;
    }
    if (run.exit_code != 0) {
        error = lastLine(output);
        ZLOG_WRN("ffmpeg ended with code {}: {}", run.exit_code, error.toStdString());
        if (error.isEmpty()) error = QCoreApplication::translate("ImageProcessor", "Görsel dönüştürülemedi");
        return FfmpegOutcome::failed;
    }
    return FfmpegOutcome::ok;
}

FfmpegOutcome ffmpegRun(const QStringList& arguments, QString& error, const FfmpegSetup& setup,
                        const QString& workDir = {}) {
    std::string output;
    return toolRun(false, arguments, error, setup, output, workDir);
}

FfmpegSetup sizedFor(const FfmpegSetup& setup, qint64 pixels) {
    FfmpegSetup sized = setup;
    const std::chrono::milliseconds share = baseTimeLimit + timePerMegapixel * pixels / 1'000'000;
    sized.timeout = std::min(setup.timeout, share);
    return sized;
}

qint64 pixelsOf(QSize size) { return qint64{size.width()} * size.height(); }

QString fileUrl(const QString& path) { return "file:" + QFileInfo(path).absoluteFilePath(); }

// A file of the work folder as ffmpeg, run in that folder, is told of it: by our own plain name, as
// the folder's path (the user's download folder) may hold a "%d" the image demuxer would take for a
// numbered sequence.
QString inWork(const QString& path) { return "file:" + QFileInfo(path).fileName(); }

// An output reaches ffmpeg as a "file:" URL with its muxer named, so that a name can never read as an
// option or a protocol, and a "%d" in it never turns the file into a numbered image sequence.
QStringList ffmpegOutput(const QString& target, const QString& url) {
    if (target == "tiff") return {"-f", "image2", "-update", "1", url};
    return {"-f", target, url};
}

// ffmpeg reads a downloaded file through a link of our own naming in the work folder: the image
// demuxer would take a "%d" in the real name for a numbered sequence.
QString ffmpegInput(const QString& path, const QString& tempDir) {
    static const QRegularExpression plainSuffix("^[A-Za-z0-9]{1,10}$");
    const QString suffix = QFileInfo(path).suffix();
    const QString link = tempDir + "/input" + (plainSuffix.match(suffix).hasMatch() ? "." + suffix : QString());
    QFile::remove(link);
    if (QFile::link(QFileInfo(path).absoluteFilePath(), link)) return inWork(link);
    return fileUrl(path);
}

// A refusal, with `error` saying why, when the picture has more pixels than a conversion may hold.
bool fitsPixelLimit(QSize size, QString& error) {
    if (qint64{size.width()} * size.height() <= maxImagePixels) return true;
    error = QCoreApplication::translate("ImageProcessor",
                                        "Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller "
                                        "dönüştürülebilir.")
                .arg(size.width())
                .arg(size.height())
                .arg(maxImagePixels / 1'000'000);
    return false;
}

// ffmpeg's decoders refuse a picture of more pixels than this, before they allocate it.
QStringList decoderLimit() { return {"-max_pixels", QString::number(maxImagePixels)}; }

// The size of the first picture as ffprobe reads it from the file's header; an invalid size with
// `error` set when ffprobe cannot say. A picture beyond the decoders' limit comes back with the
// size ffprobe names in its refusal.
QSize probedSize(const QString& input, QString& error, const FfmpegSetup& setup, const QString& workDir) {
    QStringList arguments = decoderLimit();
    arguments << "-select_streams"
              << "v:0"
              << "-show_entries"
              << "stream=width,height"
              << "-of"
              << "csv=p=0" << input;
    std::string output;
    const FfmpegOutcome outcome = toolRun(true, arguments, error, setup, output, workDir);
    if (outcome == FfmpegOutcome::notFound || outcome == FfmpegOutcome::notStarted ||
        outcome == FfmpegOutcome::timedOut)
        return {};
    const QString text = QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size()));
    static const QRegularExpression refused("Picture size (\\d{1,9})x(\\d{1,9})");
    static const QRegularExpression widthHeight("^(\\d{1,9}),(\\d{1,9})", QRegularExpression::MultilineOption);
    auto match = refused.match(text);
    if (!match.hasMatch() && outcome == FfmpegOutcome::ok) match = widthHeight.match(text);
    const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    if (size.isEmpty()) {
        error = QCoreApplication::translate("ImageProcessor", "Görsel okunamadı");
        return {};
    }
    return size;
}

// The frames of an animation as its container counts them, nothing decoded: Qt's count where Qt
// reads the format, else the packets ffprobe counts; 1 when neither can say.
qint64 animationFrames(QImageReader& reader, const QString& input, const FfmpegSetup& setup, const QString& workDir) {
    const int counted = reader.canRead() ? reader.imageCount() : 0;
    if (counted > 0) return counted;
    QString ignored;
    std::string output;
    const QStringList arguments = {"-select_streams",        "v:0", "-count_packets", "-show_entries",
                                   "stream=nb_read_packets", "-of", "csv=p=0",        input};
    if (toolRun(true, arguments, ignored, setup, output, workDir) != FfmpegOutcome::ok) return 1;
    bool number = false;
    const qint64 packets = QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size()))
                               .trimmed()
                               .section('\n', 0, 0)
                               .toLongLong(&number);
    return number && packets > 0 ? packets : 1;
}

// An animation is decoded frame by frame: every frame counts against the pixel limit. The pixels
// of all frames land in `pixels` when they fit; a refusal sets `error`.
bool animationFits(QImageReader& reader, const QString& path, const QString& tempDir, QString& error,
                   const FfmpegSetup& setup, qint64& pixels) {
    QSize frame = reader.canRead() ? reader.size() : QSize();
    const QString input = ffmpegInput(path, tempDir);
    if (!frame.isValid()) frame = probedSize(input, error, setup, tempDir);
    if (!frame.isValid() || !fitsPixelLimit(frame, error)) return false;
    const qint64 frames = animationFrames(reader, input, setup, tempDir);
    pixels = frames * pixelsOf(frame);
    if (pixels <= maxImagePixels) return true;
    error = QCoreApplication::translate("ImageProcessor",
                                        "Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 "
                                        "megapiksellik animasyonlar dönüştürülebilir.")
                .arg(frames)
                .arg(frame.width())
                .arg(frame.height())
                .arg(maxImagePixels / 1'000'000);
    return false;
}

// Whether the picture's header, where Qt reads the format, allows decoding it; a refusal sets
// `error`. Formats Qt does not read are measured by ffprobe before ffmpeg decodes them.
bool headerFits(QImageReader& reader, QString& error) {
    const QSize claimed = reader.canRead() ? reader.size() : QSize();
    return !claimed.isValid() || fitsPixelLimit(claimed, error);
}

QImage onWhite(const QImage& image) {
    QImage canvas(image.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, image);
    painter.end();
    return canvas;
}

bool writeWithQt(const QImage& image, const QString& target, const QString& out) {
    if (target == "jpg") return onWhite(image).save(out, "JPG", jpgQuality);
    if (target == "bmp") return onWhite(image).save(out, "BMP");
    if (target == "png") return image.save(out, "PNG");
    // ico
    if (image.width() <= icoSide && image.height() <= icoSide) return image.save(out, "ICO");
    // Fitted by its longer side, so that the other keeps its proportion.
    const QImage fitted = image.width() >= image.height() ? image.scaledToWidth(icoSide, Qt::SmoothTransformation)
                                                          : image.scaledToHeight(icoSide, Qt::SmoothTransformation);
    return fitted.save(out, "ICO");
}

bool writeWithFfmpeg(const QImage& image, const QString& target, const QString& out, const QString& tempDir,
                     QString& error, const FfmpegSetup& setup) {
    const QString source = tempDir + "/source.png";
    if (!image.save(source, "PNG", intermediatePngQuality)) {
        error = QCoreApplication::translate("ImageProcessor", "Görsel yazılamadı");
        return false;
    }
    QStringList arguments = {"-i", inWork(source)};
    arguments << ffmpegEncoderArgs(target, image.hasAlphaChannel()) << ffmpegOutput(target, inWork(out));
    if (ffmpegRun(arguments, error, sizedFor(setup, pixelsOf(image.size())), tempDir) != FfmpegOutcome::ok) {
        QFile::remove(out);
        return false;
    }
    return true;
}

bool convertAnimated(const QString& path, const QString& target, const QString& out, const QString& tempDir,
                     QString& error, const FfmpegSetup& setup) {
    QStringList arguments = decoderLimit() + QStringList{"-i", ffmpegInput(path, tempDir)};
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
    arguments << ffmpegOutput(target, inWork(out));
    return ffmpegRun(arguments, error, setup, tempDir) == FfmpegOutcome::ok;
}

// A written file counts only when it has content.
bool keepOutput(bool written, const QString& out, QString& error) {
    if (written && QFileInfo(out).size() > 0) return true;
    QFile::remove(out);
    if (error.isEmpty()) error = QCoreApplication::translate("ImageProcessor", "Görsel kaydedilemedi");
    return false;
}

}  // namespace

QStringList ffmpegEncoderArgs(const QString& format, bool hasAlpha) {
    if (format == "webp") return {"-c:v", "libwebp", "-quality", "90", "-pix_fmt", hasAlpha ? "yuva420p" : "yuv420p"};
    if (format == "tiff") return {"-c:v", "tiff", "-compression_algo", "deflate"};
    if (format == "gif") return {"-vf", gifPalette, "-frames:v", "1", "-update", "1"};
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

QImage decodeImage(const QString& path, const QString& tempDir, QString& error, const FfmpegSetup& ffmpeg) {
    // Images come from the web: a file may claim any size, so the reader refuses past this too.
    static std::once_flag limitSet;
    std::call_once(limitSet, [] { QImageReader::setAllocationLimit(readerLimitMb); });
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // A few kilobytes can claim a picture of gigabytes: its header decides before anything is decoded.
    if (!headerFits(reader, error)) return {};
    QImage image = reader.read();
    if (!image.isNull()) return fitsPixelLimit(image.size(), error) ? image : QImage();

    const QString input = ffmpegInput(path, tempDir);
    const QSize size = probedSize(input, error, ffmpeg, tempDir);
    if (!size.isValid() || !fitsPixelLimit(size, error)) return {};
    const QString decoded = tempDir + "/decoded.png";
    const QStringList arguments = decoderLimit() + QStringList{"-i", input, "-frames:v", "1", inWork(decoded)};
    switch (ffmpegRun(arguments, error, sizedFor(ffmpeg, pixelsOf(size)), tempDir)) {
        case FfmpegOutcome::ok: break;
        // What ffmpeg said is in the log; the user learns that the image is unreadable.
        case FfmpegOutcome::failed:
            error = QCoreApplication::translate("ImageProcessor", "Görsel okunamadı");
            return {};
        case FfmpegOutcome::notFound:
        case FfmpegOutcome::notStarted:
        case FfmpegOutcome::timedOut: return {};
    }
    image = QImage(decoded, "PNG");
    if (image.isNull()) error = QCoreApplication::translate("ImageProcessor", "Görsel okunamadı");
    return fitsPixelLimit(image.size(), error) ? image : QImage();
}

namespace {

// Gives the finished output at `written` the first free name of the form "folder/base.suffix",
// "folder/base (1).suffix" and so on, in one step each, so that a name taken at the same moment
// by another conversion or program is never replaced. Empty on failure.
QString claimFreeName(const QString& written, const QString& folder, const QString& base, const QString& suffix) {
    const auto placed = engine::move_to_free_name(
        std::filesystem::path(QFile::encodeName(written).toStdString()),
        std::filesystem::path(QFile::encodeName(QString("%1/%2.%3").arg(folder, base, suffix)).toStdString()));
    return placed ? QFile::decodeName(placed->c_str()) : QString();
}

bool isFfmpegTarget(const QString& target) {
    return target == "webp" || target == "avif" || target == "tiff" || target == "gif";
}

}  // namespace

QString convertImageFile(const QString& path, const QString& format, bool removeBackground, QString& error,
                         const FfmpegSetup& ffmpeg, const QString& wantedName) {
    const QFileInfo sourceInfo(path);
    const QString sourceFormat = normalisedFormat(sourceInfo.suffix());
    QString target = normalisedFormat(format);
    if (target.isEmpty()) target = removeBackground ? QString("png") : sourceFormat;
    if (!removeBackground && target == sourceFormat) return path;
    // The target names the new file's suffix: only the known ones, never a path of its own.
    if (!isKnownTarget(target)) {
        error = QCoreApplication::translate("ImageProcessor", "Görsel kaydedilemedi");
        return {};
    }

    // Everything in the making lives in a hidden folder beside the result, on its file system, so
    // that the output takes its name in one step and nothing of it is ever left in /tmp.
    const QString folder = sourceInfo.absolutePath();
    const std::filesystem::path folderPath = QFile::encodeName(folder).toStdString();
    platform::remove_abandoned_work_folders(folderPath, workFolderPrefix,
                                            {"input", "source.png", "decoded.png", "output."}, abandonedAfter);
    QTemporaryDir work(folder + "/" + workFolderPrefix + "XXXXXX");
    // Held while it lives, so that a later conversion can tell it from one a killed program left.
    const platform::UniqueFd held = work.isValid()
                                        ? platform::hold_work_folder(QFile::encodeName(work.path()).toStdString())
                                        : platform::UniqueFd();
    if (!held) {
        error = QCoreApplication::translate("ImageProcessor", "Geçici klasör oluşturulamadı");
        return {};
    }
    const QString tempDir = work.path();
    const bool inPlace = target == sourceFormat;
    // Created here, never replacing anything, and written by whichever writer the target has.
    const QString written = tempDir + "/output." + target;
    if (platform::create_new_file(QFile::encodeName(written).toStdString()) != platform::CreateResult::created) {
        error = QCoreApplication::translate("ImageProcessor", "Geçici klasör oluşturulamadı");
        return {};
    }

    bool ok = false;
    if (!removeBackground && isAnimated(sourceFormat) && isAnimated(target)) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        qint64 pixels = 0;
        if (!animationFits(reader, path, tempDir, error, ffmpeg, pixels)) return {};
        ok = convertAnimated(path, target, written, tempDir, error, sizedFor(ffmpeg, pixels));
    } else {
        QImage image = decodeImage(path, tempDir, error, ffmpeg);
        if (image.isNull()) return {};
        if (removeBackground) {
            image = gui::removeBackground(image, error);
            if (image.isNull()) return {};
        }
        ok = isFfmpegTarget(target) ? writeWithFfmpeg(image, target, written, tempDir, error, ffmpeg)
                                    : writeWithQt(image, target, written);
    }
    if (!keepOutput(ok, written, error)) return {};

    if (inPlace) {
        // The source is our own download: the finished picture takes its place in one step.
        if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0) {
            error = QCoreApplication::translate("ImageProcessor", "Görsel kaydedilemedi");
            return {};
        }
        return sourceInfo.absoluteFilePath();
    }
    const QString base = wantedName.isEmpty() ? sourceInfo.completeBaseName()
                                              : QFileInfo(wantedName).completeBaseName();
    const QString out = claimFreeName(written, folder, base.isEmpty() ? sourceInfo.completeBaseName() : base, target);
    if (out.isEmpty()) {
        error = QCoreApplication::translate("ImageProcessor", "Görsel kaydedilemedi");
        return {};
    }
    QFile::remove(path);
    return out;
}

core::Result<std::string> imageProcessorHook(const std::string& path, const std::string& image_format,
                                             bool remove_background, const std::string& wanted_name) {
    // One at a time: a conversion may hold a gigabyte, and downloads finishing together must not
    // add theirs up.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    QString error;
    const QString result = convertImageFile(QString::fromStdString(path), QString::fromStdString(image_format),
                                            remove_background, error, {}, QString::fromStdString(wanted_name));
    if (result.isEmpty()) return core::make_error(core::code::processing_failed, error.toStdString());
    return result.toStdString();
}

}  // namespace zandrel::gui

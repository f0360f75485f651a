#include "gui/image/BackgroundRemover.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <array>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "gui/image/OnnxRuntimeLibrary.h"
#include "platform/process_paths.h"

namespace zandrel::gui {

namespace {

constexpr int kSide = 1024;
constexpr size_t kPlane = size_t{kSide} * kSide;

// Everything at or below 8 % of the output's range is background, at or above 50 % foreground.
constexpr float kRampStart = 0.08f;
constexpr float kRampWidth = 0.5f - kRampStart;

// The image at exactly width x height, its proportions not kept, with bilinear filtering: what
// QImage::scaled does in that mode.
QImage stretched(const QImage& image, int width, int height) {
    if (image.width() == width && image.height() == height) return image;
    return image.transformed(
        QTransform::fromScale(static_cast<qreal>(width) / image.width(), static_cast<qreal>(height) / image.height()),
        Qt::SmoothTransformation);
}

[[noreturn]] void fail(const QString& cause) { throw std::runtime_error(cause.toStdString()); }

// The model's input: the image squeezed to 1024 x 1024, planar R, G, B, each byte / m - 0.5 with
// m the largest byte of the scaled image (at least 1, so a black image does not divide by zero).
std::vector<float> modelInput(const QImage& image) {
    // Scaled as 32-bit RGB, which Qt filters natively (the same bytes as through 24-bit RGB, many
    // times faster), then read as 24-bit RGB.
    const QImage scaled =
        stretched(image.convertToFormat(QImage::Format_RGB32), kSide, kSide).convertToFormat(QImage::Format_RGB888);
    int m = 1;
    for (int y = 0; y < kSide; ++y) {
        const uchar* row = scaled.constScanLine(y);
        for (int i = 0; i < kSide * 3; ++i) m = std::max<int>(m, row[i]);
    }
    std::array<float, 256> value{};
    for (int b = 0; b < 256; ++b) value[b] = static_cast<float>(b) / static_cast<float>(m) - 0.5f;

    std::vector<float> input(3 * kPlane);
    float* red = input.data();
    float* green = red + kPlane;
    float* blue = green + kPlane;
    for (int y = 0; y < kSide; ++y) {
        const uchar* row = scaled.constScanLine(y);
        const size_t at = size_t(y) * kSide;
        for (int x = 0; x < kSide; ++x) {
            red[at + x] = value[row[3 * x]];
            green[at + x] = value[row[3 * x + 1]];
            blue[at + x] = value[row[3 * x + 2]];
        }
    }
    return input;
}

}  // namespace

#if ZANDREL_HAVE_ONNXRUNTIME

namespace {

// The model's raw output mapped to bytes through its own range: min-max, then the ramp.
QImage maskFromOutput(const float* output) {
    float lo = output[0];
    float hi = output[0];
    for (size_t i = 1; i < kPlane; ++i) {
        // Written so that a NaN changes neither bound.
        if (output[i] < lo) lo = output[i];
        if (output[i] > hi) hi = output[i];
    }
    const float range = std::max(hi - lo, 0.000001f);
    QImage mask(kSide, kSide, QImage::Format_Grayscale8);
    for (int y = 0; y < kSide; ++y) {
        uchar* row = mask.scanLine(y);
        const float* values = output + size_t(y) * kSide;
        for (int x = 0; x < kSide; ++x) {
            float v = ((values[x] - lo) / range - kRampStart) / kRampWidth;
            // Also maps a NaN to 0 instead of converting it to an integer.
            v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
            row[x] = static_cast<uchar>(v * 255.0f + 0.5f);
        }
    }
    return mask;
}

}  // namespace

struct BackgroundRemover::Runtime {
    Ort::Env env{ORT_LOGGING_LEVEL_ERROR, "zandrel"};
    std::optional<Ort::Session> session;

    void open(const QString& modelPath) {
        Ort::SessionOptions options;
        // The arena's planned blocks grow with every run (2.1 GiB after two); without the plan it
        // stays at the first run's 1.3 GiB, as fast. Without the arena it would stay lower, but
        // each run would cost a fifth more.
        options.DisableMemPattern();
        session.emplace(env, QFile::encodeName(modelPath).constData(), options);
    }

    // The model's 1024 x 1024 mask of `input` (planar RGB of that size).
    QImage mask(std::vector<float>& input) {
        const std::array<int64_t, 4> shape{1, 3, kSide, kSide};
        const auto memory = Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
        const Ort::Value tensor = Ort::Value::CreateTensor<float>(memory, input.data(), input.size(), shape.data(),
                                                                  shape.size());
        Ort::AllocatorWithDefaultOptions allocator;
        const auto inputName = session->GetInputNameAllocated(0, allocator);
        const auto outputName = session->GetOutputNameAllocated(0, allocator);
        const char* inputNames[] = {inputName.get()};
        const char* outputNames[] = {outputName.get()};
        const std::vector<Ort::Value> outputs = session->Run(Ort::RunOptions{nullptr}, inputNames, &tensor, 1,
                                                             outputNames, 1);

        // Reading anything else as 1024 x 1024 floats would run past the data or misread it.
        const auto info = outputs.front().GetTensorTypeAndShapeInfo();
        if (info.GetElementType() != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT || info.GetElementCount() < kPlane) {
            fail(QCoreApplication::translate(
                     "ImageProcessor",
                     "Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi")
                     .arg(kPlane)
                     .arg(info.GetElementCount()));
        }
        return maskFromOutput(outputs.front().GetTensorData<float>());
    }
};

#else

// Without the runtime's headers onnxRuntimeApi() always fails, so no remover is ever made.
struct BackgroundRemover::Runtime {
    std::optional<std::monostate> session;
    void open(const QString&) {}
    QImage mask(std::vector<float>&) { return {}; }
};

#endif

BackgroundRemover::BackgroundRemover(QString modelPath, std::chrono::milliseconds idleRelease)
    : modelPath_(std::move(modelPath)), idleRelease_(idleRelease) {
    const auto api = onnxRuntimeApi();
    if (!api) fail(api.error());
    runtime_ = std::make_unique<Runtime>();
    releaser_ = std::jthread([this](std::stop_token stop) { releaseWhenIdle(stop); });
}

BackgroundRemover::~BackgroundRemover() = default;

void BackgroundRemover::releaseWhenIdle(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!lastUse_) {
            used_.wait(lock, stop, [this] { return lastUse_.has_value(); });
            continue;
        }
        const auto due = *lastUse_ + idleRelease_;
        if (std::chrono::steady_clock::now() < due) {
            // A mask made meanwhile moves the time on; this wakes at the old one and waits again.
            used_.wait_until(lock, stop, due, [] { return false; });
            continue;
        }
        runtime_->session.reset();
        lastUse_.reset();
        lock.unlock();
        // The runtime frees into the C library's heap, which keeps freed pages unless asked.
        ::malloc_trim(0);
        lock.lock();
    }
}

bool BackgroundRemover::holdsSession() {
    const std::lock_guard lock(mutex_);
    return runtime_->session.has_value();
}

QString BackgroundRemover::defaultModelPath() {
    return QString::fromStdString((platform::executable_dir() / "models" / "isnet-general-use.onnx").string());
}

QImage BackgroundRemover::computeBackgroundMask(const QImage& image) {
    if (image.isNull()) fail(QCoreApplication::translate("ImageProcessor", "Görsel boş"));
    std::unique_lock lock(mutex_);
    if (!runtime_->session) {
        // The runtime's own message for a missing file is less clear than this one.
        if (!QFileInfo(modelPath_).isFile())
            fail(QCoreApplication::translate("ImageProcessor", "Model dosyası bulunamadı: %1").arg(modelPath_));
        runtime_->open(modelPath_);
    }
    // Also when the inference fails: the session was used and is let go in its time.
    struct NoteUse {
        BackgroundRemover& remover;
        ~NoteUse() {
            remover.lastUse_ = std::chrono::steady_clock::now();
            remover.used_.notify_all();
        }
    } noteUse{*this};

    std::vector<float> input = modelInput(image);
    const QImage mask = runtime_->mask(input);
    // Qt may scale a grayscale image through a colour format; the caller reads one byte a pixel.
    return stretched(mask, image.width(), image.height()).convertToFormat(QImage::Format_Grayscale8);
}

QImage applyBackgroundMask(const QImage& image, const QImage& mask) {
    QImage result = image.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < result.height(); ++y) {
        uchar* row = result.scanLine(y);
        const uchar* weights = mask.constScanLine(y);
        for (int x = 0; x < result.width(); ++x) {
            uchar& alpha = row[4 * x + 3];
            alpha = static_cast<uchar>(weights[x] * alpha / 255);
        }
    }
    return result;
}

namespace {

QImage failed(QString& error, const char* cause) {
    error = QCoreApplication::translate("ImageProcessor", "Arka plan temizlenemedi: %1").arg(QString::fromUtf8(cause));
    return {};
}

}  // namespace

QImage removeBackground(BackgroundRemover& remover, const QImage& image, QString& error) {
    try {
        const QImage mask = remover.computeBackgroundMask(image);
        return applyBackgroundMask(image, mask);
    } catch (const std::exception& e) {
        return failed(error, e.what());
    }
}

QImage removeBackground(const QImage& image, QString& error) {
    try {
        static BackgroundRemover remover;
        return removeBackground(remover, image, error);
    } catch (const std::exception& e) {
        return failed(error, e.what());
    }
}

}  // namespace zandrel::gui

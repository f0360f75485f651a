#pragma once

#include <QImage>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zandrel::gui {

// A foreground mask from the segmentation model, run by ONNX Runtime on the CPU. The session is
// made from the model file on the first mask and kept while masks are asked for; one lock
// serialises it and every inference. A session unused for `idleRelease` is let go with the memory
// it holds (several hundred megabytes), and the next mask makes it anew.
// The model takes {1, 3, 1024, 1024} floats and gives 1024 x 1024 floats as its first output.
class BackgroundRemover {
public:
    // Half a minute: a picture converted after another within it reuses the session, and a minute
    // after the last one its memory is surely back (making a session anew takes about a second).
    static constexpr std::chrono::milliseconds defaultIdleRelease = std::chrono::seconds(30);

    // Loads the runtime (on its first use in the process) and creates its environment; throws with
    // a cause a user can act on when that fails.
    explicit BackgroundRemover(QString modelPath = defaultModelPath(),
                               std::chrono::milliseconds idleRelease = defaultIdleRelease);
    ~BackgroundRemover();
    BackgroundRemover(const BackgroundRemover&) = delete;
    BackgroundRemover& operator=(const BackgroundRemover&) = delete;

    // models/isnet-general-use.onnx beside the program.
    static QString defaultModelPath();

    // An 8-bit grayscale mask of the image's size, 255 for the foreground. Throws on any failure
    // (a missing model file, the runtime's errors, a model that does not give 1024 x 1024 floats).
    QImage computeBackgroundMask(const QImage& image);

    // Whether a session is held now (it goes after `idleRelease` without a mask).
    bool holdsSession();

private:
    void releaseWhenIdle(std::stop_token stop);

    struct Runtime;
    QString modelPath_;
    std::chrono::milliseconds idleRelease_;
    std::unique_ptr<Runtime> runtime_;
    std::mutex mutex_;
    std::condition_variable_any used_;                              // a mask was made
    std::optional<std::chrono::steady_clock::time_point> lastUse_;  // under mutex_; none: no session
    std::jthread releaser_;                                         // last, so that it stops first
};

// The image as 8-bit RGBA with every alpha multiplied by the mask's value / 255 (truncated).
QImage applyBackgroundMask(const QImage& image, const QImage& mask);

// The image with its background made transparent (8-bit RGBA), or a null image with `error` set
// to "Arka plan temizlenemedi: <cause>". This one uses the process-wide remover, created on the
// first call (a failed creation is tried again on the next).
QImage removeBackground(const QImage& image, QString& error);
// The same with a given remover.
QImage removeBackground(BackgroundRemover& remover, const QImage& image, QString& error);

}  // namespace zandrel::gui

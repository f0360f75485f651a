// Background removal of a 1024 x 1024 and a 4000 x 3000 picture with the real model, next to the
// bare ONNX Runtime inference of the same 1024 x 1024 input, measured in the same run.
//   background_bench [ROUNDS]
// Prints, for each size, the median of ROUNDS removals (pre- and post-processing included) and of
// ROUNDS bare inferences, their ratio, and the peak RSS so far.
//   background_bench --memory [IDLE_RELEASE_SECONDS [WAIT_SECONDS]]
// The remover's memory alone: the peak RSS during a 1024 x 1024 removal, the RSS right after an
// 800 x 600 one and WAIT_SECONDS (60) later, with the session let go after IDLE_RELEASE_SECONDS
// (the program's minute by default).
#include <sys/resource.h>

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "gui/image/BackgroundRemover.h"
#include "gui/image/OnnxRuntimeLibrary.h"

using namespace zandrel::gui;
using Clock = std::chrono::steady_clock;

namespace {

QImage scene(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    const int radius = std::min(width, height) / 4;
    painter.drawEllipse(QPoint(width / 2, height / 2), radius, radius);
    return image;
}

// The model's input for the image, made as the remover makes it (not timed).
std::vector<float> modelInput(const QImage& image) {
    const QImage small = image.convertToFormat(QImage::Format_RGB888)
                             .transformed(QTransform::fromScale(1024.0 / image.width(), 1024.0 / image.height()),
                                          Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB888);
    int m = 1;
    for (int y = 0; y < 1024; ++y) {
        for (int i = 0; i < 3 * 1024; ++i) m = std::max<int>(m, small.constScanLine(y)[i]);
    }
    std::vector<float> input(3 * 1024 * 1024);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            for (int c = 0; c < 3; ++c) {
                input[size_t(c) * 1024 * 1024 + size_t(y) * 1024 + x] = small.constScanLine(y)[3 * x + c] / float(m) -
                                                                        0.5f;
            }
        }
    }
    return input;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A field of /proc/self/status in KiB (VmRSS now, VmHWM the peak since the last reset).
long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    }
    return -1;
}
// Writing "5" to clear_refs starts the peak again from the current size.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

int memoryRun(const QString& model, std::chrono::milliseconds idleRelease, std::chrono::seconds wait) {
    BackgroundRemover remover(model, idleRelease);
    QString error;
    const QImage large = scene(1024, 1024);
    const QImage small = scene(800, 600);
    std::printf("before: rss %ld MiB\n", statusKb("VmRSS:") / 1024);
    resetPeak();
    if (removeBackground(remover, large, error).isNull()) throw std::runtime_error(error.toStdString());
    std::printf("1024x1024 removal: peak RSS %ld MiB (target 1536)\n", statusKb("VmHWM:") / 1024);
    if (removeBackground(remover, small, error).isNull()) throw std::runtime_error(error.toStdString());
    const auto done = Clock::now();
    std::printf("800x600 removal: rss right after %ld MiB\n", statusKb("VmRSS:") / 1024);
    std::fflush(stdout);
    std::this_thread::sleep_until(done + wait);
    std::printf("%lld s later: rss %ld MiB (target 400), session %s\n", static_cast<long long>(wait.count()),
                statusKb("VmRSS:") / 1024, remover.holdsSession() ? "held" : "released");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const QString model = BackgroundRemover::defaultModelPath();
    if (argc > 1 && std::string(argv[1]) == "--memory") {
        const auto idle = argc > 2 ? std::chrono::milliseconds(static_cast<long long>(std::atof(argv[2]) * 1000))
                                   : BackgroundRemover::defaultIdleRelease;
        const auto wait = std::chrono::seconds(argc > 3 ? std::atoi(argv[3]) : 60);
        try {
            return memoryRun(model, idle, wait);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "background_bench: %s\n", e.what());
            return 1;
        }
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    try {
        BackgroundRemover remover(model);
        // The bare inference: a session of its own with the same default options.
        Ort::Env env(ORT_LOGGING_LEVEL_ERROR, "background_bench");
        Ort::Session session(env, model.toLocal8Bit().constData(), Ort::SessionOptions());
        Ort::AllocatorWithDefaultOptions allocator;
        const auto inputName = session.GetInputNameAllocated(0, allocator);
        const auto outputName = session.GetOutputNameAllocated(0, allocator);
        const char* inputNames[] = {inputName.get()};
        const char* outputNames[] = {outputName.get()};
        const auto memory = Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
        const std::array<int64_t, 4> shape{1, 3, 1024, 1024};

        for (const QSize size : {QSize(1024, 1024), QSize(4000, 3000)}) {
            const QImage image = scene(size.width(), size.height());
            std::vector<float> input = modelInput(image);
            const Ort::Value tensor = Ort::Value::CreateTensor<float>(memory, input.data(), input.size(), shape.data(),
                                                                      shape.size());
            auto bare = [&] { (void)session.Run(Ort::RunOptions{nullptr}, inputNames, &tensor, 1, outputNames, 1); };
            QString error;
            auto ours = [&] {
                if (removeBackground(remover, image, error).isNull()) throw std::runtime_error(error.toStdString());
            };
            ours();  // the first call makes the session
            bare();
            std::vector<double> oursTimes, bareTimes;
            for (int round = 0; round < rounds; ++round) {
                // Taken in turn, so that a drifting machine affects both alike.
                auto start = Clock::now();
                ours();
                oursTimes.push_back(seconds(Clock::now() - start));
                start = Clock::now();
                bare();
                bareTimes.push_back(seconds(Clock::now() - start));
            }
            const double o = median(oursTimes);
            const double b = median(bareTimes);
            std::printf("%dx%d: removal %.3f s, bare inference %.3f s, ratio %.2f, peak RSS %ld MiB\n", size.width(),
                        size.height(), o, b, o / b, peakRssKb() / 1024);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "background_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}

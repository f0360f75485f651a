// Image work on one large photo-like picture: each named step runs on a fresh copy of it and
// prints its time, the peak memory of this process during the step and the output's size.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "gui/image/ImageProcessor.h"

namespace {

// One measured piece of work: takes the source file, returns the result's path or empty with `error`.
struct Step {
    std::string name;
    std::string source;  // "jpg" or "png": which copy of the picture it starts from
    std::function<QString(const QString& source, QString& error)> run;
    // Makes the step's own source in its folder instead, before the measurement; returns its path.
    std::function<QString(const QString& folder)> prepare = {};
    bool refusalCounts = false;  // a refusal is the wanted outcome
};

// 23000 x 23000 pixels of one bit, all white: about 64 KB as a PNG, 2 GB once decoded at 4 bytes a pixel.
QString hugeSparsePng(const QString& file) {
    QImage image(23000, 23000, QImage::Format_Mono);
    image.fill(0);
    return image.save(file, "PNG") ? file : QString();
}

// Smooth gradients with fine noise, as a photo has: neither flat (too easy to encode) nor pure noise.
QImage photoLike(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = static_cast<int>(state >> 28) - 8;
            const int r = 40 + 180 * x / width + noise;
            const int g = 60 + 150 * y / height + noise;
            const int b = 200 - 120 * (x + y) / (width + height) + noise;
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

// VmHWM of this process, in KiB; writing "5" to clear_refs starts it again from the current size.
long peakKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::vector<Step> conversionSteps() {
    std::vector<Step> steps;
    for (const char* target : {"jpg", "png", "webp", "avif", "bmp", "tiff", "gif", "ico"}) {
        steps.push_back({std::string("convert-") + target, target == std::string("jpg") ? "png" : "jpg",
                         [target](const QString& source, QString& error) {
                             return zandrel::gui::convertImageFile(source, target, false, error);
                         }});
    }
    // Pictures that claim far more pixels than they weigh: refused from their header (targets: under
    // 1 GiB each, and four finishing at once, through the program's hook, under 2 GiB together).
    for (const char* target : {"jpg", "bmp", "ico"}) {
        steps.push_back({std::string("huge-1bit-png-to-") + target, "",
                         [target](const QString& source, QString& error) {
                             return zandrel::gui::convertImageFile(source, target, false, error);
                         },
                         [](const QString& folder) { return hugeSparsePng(folder + "/huge.png"); }, true});
    }
    steps.push_back({"huge-1bit-png-to-png-without-background", "",
                     [](const QString& source, QString& error) {
                         return zandrel::gui::convertImageFile(source, "png", true, error);
                     },
                     [](const QString& folder) { return hugeSparsePng(folder + "/huge.png"); }, true});
    steps.push_back({"four-huge-at-once-through-the-hook", "",
                     [](const QString& source, QString& error) {
                         const QString folder = QFileInfo(source).absolutePath();
                         std::vector<std::thread> threads;
                         std::vector<std::string> results(4);
                         for (int i = 0; i < 4; ++i) {
                             threads.emplace_back([&, i] {
                                 const auto converted = zandrel::gui::imageProcessorHook(
                                     (folder + QString("/huge-%1.png").arg(i)).toStdString(), "jpg", false, "");
                                 results[i] = converted ? *converted : converted.error().message;
                             });
                         }
                         for (auto& thread : threads) thread.join();
                         error = QString::fromStdString(results[0]);
                         return QString();
                     },
                     [](const QString& folder) {
                         for (int i = 0; i < 4; ++i) {
                             if (hugeSparsePng(folder + QString("/huge-%1.png").arg(i)).isEmpty()) return QString();
                         }
                         return folder + "/huge-0.png";
                     },
                     true});
    return steps;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 4000;
    const int height = argc > 2 ? std::atoi(argv[2]) : 3000;
    QTemporaryDir work;
    if (!work.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: image_bench [WIDTH HEIGHT]\n");
        return 2;
    }
    // The source is a JPEG, as photos from the web mostly are; the JPEG step starts from a PNG of it.
    {
        const QImage photo = photoLike(width, height);
        for (const char* format : {"jpg", "png"}) {
            const QString file = work.path() + "/photo." + format;
            if (!photo.save(file, format, 92)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("source=%dx%d %s bytes=%lld\n", width, height, format,
                        static_cast<long long>(QFileInfo(file).size()));
        }
    }  // the picture itself is not kept while the steps are measured

    std::vector<Step> steps = conversionSteps();
    int failed = 0;
    for (const Step& step : steps) {
        const QString folder = work.path() + "/" + QString::fromStdString(step.name);
        QString source = folder + "/photo." + QString::fromStdString(step.source);
        if (!QDir().mkpath(folder) ||
            (step.prepare ? (source = step.prepare(folder)).isEmpty()
                          : !QFile::copy(work.path() + "/photo." + QString::fromStdString(step.source), source))) {
            std::fprintf(stderr, "cannot make the source for %s\n", step.name.c_str());
            return 1;
        }
        QString error;
        resetPeak();
        const auto started = std::chrono::steady_clock::now();
        const QString result = step.run(source, error);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        const bool ok = !result.isEmpty();
        failed += ok || step.refusalCounts ? 0 : 1;
        std::printf("step=%s ok=%d seconds=%.3f peak_rss_kb=%ld bytes=%lld%s%s\n", step.name.c_str(), ok ? 1 : 0,
                    took.count(), peakKib(), ok ? static_cast<long long>(QFileInfo(result).size()) : 0LL,
                    ok ? "" : " error=", ok ? "" : qPrintable(error));
        std::fflush(stdout);
    }
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    std::printf("peak_rss_kb=%ld ffmpeg_peak_rss_kb=%ld\n", self.ru_maxrss, children.ru_maxrss);
    return failed == 0 ? 0 : 1;
}

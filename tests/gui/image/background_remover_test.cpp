// Background removal through a real ONNX Runtime: tiny models made at build time with python3-onnx
// (tests/gui/image/models/make_test_models.py) whose outputs can be worked out by hand, and the real
// segmentation model beside the program when the set-up has fetched it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>

#include <cmath>
#include <filesystem>
#include <latch>
#include <thread>
#include <vector>

#include "gui/image/BackgroundRemover.h"
#include "gui/image/OnnxRuntimeLibrary.h"
#include "support/test_files.h"
#include "support/wait.h"

namespace zandrel::gui {
namespace {

const QString kFailurePrefix = "Arka plan temizlenemedi: ";

QString testModel(const char* name) { return QString(ZANDREL_TEST_MODELS_DIR "/") + name; }

QImage filled(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

int alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

TEST(BackgroundRemoverTest, RuntimeIsOpenedOnlyFromALibraryThatIsOne) {
    const test::TempDir dir;
    const QString broken = QString::fromStdString((dir.path() / "libonnxruntime.so.1").string());
    test::write_random_file(dir.path() / "libonnxruntime.so.1", 300, 3);
    struct Case {
        QStringList candidates;
        QString expectedCause;  // empty: opens
    };
    const Case cases[] = {
        {onnxRuntimeCandidates(), {}},
        {{"/nonexistent/lib/libonnxruntime.so.1"},
         "ONNX Runtime kitaplığı yüklenemedi (libonnxruntime.so.1 bulunamadı)"},
        {{"/nonexistent/lib/libonnxruntime.so.1", "libzandrel-none.so.1"}, "libzandrel-none.so.1: cannot open"},
        {{"libm.so.6"}, "libm.so.6 bir ONNX Runtime kitaplığı değil"},
        // A damaged library beside the program: its own loader error, not "not found".
        {{broken}, "ONNX Runtime kitaplığı yüklenemedi (" + broken + ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidates.join(", ").toStdString());
        const auto api = openOnnxRuntime(c.candidates);
        if (c.expectedCause.isEmpty()) {
            ASSERT_TRUE(api.has_value()) << api.error().toStdString();
            EXPECT_NE(*api, nullptr);
        } else {
            ASSERT_FALSE(api.has_value());
            EXPECT_TRUE(api.error().contains(c.expectedCause)) << api.error().toStdString();
        }
    }
}

// The anchored model pins its output range to [-1, 2], so each mask value shows the absolute
// model input: value = byte / m - 0.5 with m the largest byte in any channel, mixed R + G/4 + B/16.
TEST(BackgroundRemoverTest, InputIsPlanarRgbOverTheLargestByte) {
    struct Case {
        const char* name;
        QColor colour;
        int mask;
    };
    const Case cases[] = {
        {"black, m = 1", Qt::black, 21},
        {"red", QColor(255, 0, 0), 223},
        {"green", QColor(0, 255, 0), 72},
        {"blue", QColor(0, 0, 255), 34},
        {"m from the largest channel", QColor(100, 0, 200), 135},
    };
    BackgroundRemover remover(testModel("mix_anchored.onnx"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage mask = remover.computeBackgroundMask(filled(1024, 1024, c.colour));
        ASSERT_EQ(mask.format(), QImage::Format_Grayscale8);
        EXPECT_NEAR(mask.constScanLine(512)[512], c.mask, 1);
        EXPECT_NEAR(mask.constScanLine(1023)[1023], c.mask, 1);
        // The pinned outputs themselves are the range's ends.
        EXPECT_EQ(mask.constScanLine(0)[0], 0);
        EXPECT_EQ(mask.constScanLine(0)[1], 255);
    }
}

// A red ramp from 0 to 255 across the columns: the output's range is the ramp's, so column x gets
// ((R / 255 - 0.08) / 0.42) clamped to [0, 1], in bytes.
TEST(BackgroundRemoverTest, OutputRangeIsMappedThroughTheRamp) {
    QImage image(1024, 1024, QImage::Format_RGB32);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) image.setPixel(x, y, qRgb(x * 255 / 1023, 0, 0));
    }
    BackgroundRemover remover(testModel("mix.onnx"));
    const QImage mask = remover.computeBackgroundMask(image);
    ASSERT_EQ(mask.size(), image.size());
    for (int y : {0, 700}) {
        for (int x = 0; x < 1024; ++x) {
            const double t = (x * 255 / 1023) / 255.0;
            const double expected = std::clamp((t - 0.08) / 0.42, 0.0, 1.0) * 255.0;
            ASSERT_NEAR(mask.constScanLine(y)[x], expected, 1.0) << "column " << x << " row " << y;
        }
    }
    // Everything at or below 8 % is background, from 50 % on foreground.
    EXPECT_EQ(mask.constScanLine(10)[82], 0);
    EXPECT_EQ(mask.constScanLine(10)[520], 255);
}

TEST(BackgroundRemoverTest, EqualOutputsGiveAFullyTransparentImage) {
    BackgroundRemover remover(testModel("constant.onnx"));
    const QImage image = filled(300, 200, QColor(10, 200, 30));
    QString error;
    const QImage result = removeBackground(remover, image, error);
    ASSERT_FALSE(result.isNull()) << error.toStdString();
    ASSERT_EQ(result.format(), QImage::Format_RGBA8888);
    for (int y = 0; y < result.height(); y += 7) {
        for (int x = 0; x < result.width(); x += 7) {
            ASSERT_EQ(result.pixel(x, y), qRgba(10, 200, 30, 0)) << x << "," << y;
        }
    }
}

TEST(BackgroundRemoverTest, MaskMultipliesTheAlphaAlreadyThere) {
    struct Case {
        int alpha;
        int mask;
        int result;
    };
    const Case cases[] = {{255, 128, 128}, {0, 255, 0}, {255, 0, 0}, {100, 200, 78}, {255, 255, 255}, {1, 254, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << ", mask " << c.mask);
        const QImage image = filled(3, 2, QColor(40, 80, 120, c.alpha), QImage::Format_ARGB32);
        const QImage mask = filled(3, 2, QColor(c.mask, c.mask, c.mask), QImage::Format_Grayscale8);
        const QImage result = applyBackgroundMask(image, mask);
        ASSERT_EQ(result.format(), QImage::Format_RGBA8888);
        const uchar* pixel = result.constScanLine(1) + 4 * 2;
        EXPECT_EQ(pixel[0], 40);
        EXPECT_EQ(pixel[1], 80);
        EXPECT_EQ(pixel[2], 120);
        EXPECT_EQ(pixel[3], c.result);
    }
}

// Left half red, right half black: the 1024 x 1024 mask is 255 on the left and 0 on the right,
// and it comes back at the image's own size.
TEST(BackgroundRemoverTest, MaskIsScaledToTheImageSize) {
    QImage image = filled(3000, 2000, Qt::black);
    QPainter(&image).fillRect(0, 0, 1500, 2000, Qt::red);
    BackgroundRemover remover(testModel("mix.onnx"));
    QString error;
    const QImage result = removeBackground(remover, image, error);
    ASSERT_FALSE(result.isNull()) << error.toStdString();
    ASSERT_EQ(result.size(), QSize(3000, 2000));
    for (int y : {0, 1000, 1999}) {
        EXPECT_EQ(alphaAt(result, 0, y), 255);
        EXPECT_EQ(alphaAt(result, 1400, y), 255);
        EXPECT_EQ(alphaAt(result, 1600, y), 0);
        EXPECT_EQ(alphaAt(result, 2999, y), 0);
    }
    // Sizes that do not divide evenly into or out of 1024 still come back exactly.
    for (const QSize size : {QSize(1, 1), QSize(333, 777), QSize(1025, 1023), QSize(4001, 17)}) {
        const QImage mask = remover.computeBackgroundMask(filled(size.width(), size.height(), Qt::red));
        EXPECT_EQ(mask.size(), size);
        EXPECT_EQ(mask.format(), QImage::Format_Grayscale8);
    }
}

TEST(BackgroundRemoverTest, FailuresComeBackAsTheTextWithTheirCause) {
    const test::TempDir dir;
    const QString garbage = QString::fromStdString((dir.path() / "garbage.onnx").string());
    test::write_random_file(dir.path() / "garbage.onnx", 5000, 7);
    struct Case {
        QString model;
        QImage image;
        QString cause;  // a part of the cause
    };
    const Case cases[] = {
        {testModel("absent.onnx"), filled(8, 8, Qt::white), "Model dosyası bulunamadı: " + testModel("absent.onnx")},
        {garbage, filled(8, 8, Qt::white), "garbage.onnx"},
        {testModel("small_output.onnx"), filled(8, 8, Qt::white), "1048576 kayan noktalı değer bekleniyordu, 262144"},
        {testModel("mix.onnx"), QImage(), "Görsel boş"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        BackgroundRemover remover(c.model);
        QString error;
        EXPECT_TRUE(removeBackground(remover, c.image, error).isNull());
        EXPECT_TRUE(error.startsWith(kFailurePrefix)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.cause)) << error.toStdString();
    }
}

TEST(BackgroundRemoverTest, ModelPutInPlaceLaterIsUsedWithoutARestart) {
    const test::TempDir dir;
    const QString model = QString::fromStdString((dir.path() / "model.onnx").string());
    BackgroundRemover remover(model);
    const QImage image = filled(64, 48, Qt::red);
    QString error;
    EXPECT_TRUE(removeBackground(remover, image, error).isNull());
    EXPECT_TRUE(error.startsWith(kFailurePrefix)) << error.toStdString();

    ASSERT_TRUE(QFile::copy(testModel("constant.onnx"), model));
    error.clear();
    const QImage result = removeBackground(remover, image, error);
    ASSERT_FALSE(result.isNull()) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(result.size(), image.size());
}

// An idle session is let go with its memory, and the next mask makes it anew.
TEST(BackgroundRemoverTest, AnIdleSessionIsReleasedAndMadeAgainOnDemand) {
    BackgroundRemover remover(testModel("mix_anchored.onnx"), std::chrono::milliseconds(50));
    EXPECT_FALSE(remover.holdsSession());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QImage mask = remover.computeBackgroundMask(filled(64, 64, QColor(255, 0, 0)));
        EXPECT_NEAR(mask.constScanLine(32)[32], 223, 1);
        EXPECT_TRUE(test::eventually([&] { return !remover.holdsSession(); }));
    }
    // A session in use stays.
    BackgroundRemover kept(testModel("mix_anchored.onnx"), std::chrono::hours(1));
    (void)kept.computeBackgroundMask(filled(8, 8, Qt::black));
    EXPECT_TRUE(kept.holdsSession());
}

// Threads asking at once, the first of them while the session is still being made: each gets the
// mask of its own image.
TEST(BackgroundRemoverTest, ThreadsAtOnceEachGetTheirOwnMask) {
    BackgroundRemover remover(testModel("mix_anchored.onnx"));
    const std::vector<std::pair<QColor, int>> images = {
        {Qt::black, 21}, {QColor(255, 0, 0), 223}, {QColor(0, 255, 0), 72}, {QColor(0, 0, 255), 34}};
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<int> masks(kThreads * 2, -1);
    std::vector<QString> errors(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const auto& [colour, expected] = images[t % images.size()];
            const QImage image = filled(1024, 1024, colour);
            start.arrive_and_wait();
            for (int round = 0; round < 2; ++round) {
                const QImage result = removeBackground(remover, image, errors[t]);
                if (!result.isNull()) masks[t * 2 + round] = alphaAt(result, 700, 300);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_TRUE(errors[t].isEmpty()) << errors[t].toStdString();
        for (int round = 0; round < 2; ++round) EXPECT_NEAR(masks[t * 2 + round], images[t % images.size()].second, 1);
    }
}

// The real segmentation model, through the process-wide remover and its default model location:
// a solid disc on a plain ground keeps the disc and loses the ground.
TEST(BackgroundRemoverTest, RealModelKeepsTheObjectAndClearsThePlainGround) {
    if (!QFile::exists(BackgroundRemover::defaultModelPath())) {
        GTEST_SKIP() << "the model " << BackgroundRemover::defaultModelPath().toStdString()
                     << " is absent; scripts/bootstrap fetches it";
    }
    const QColor ground(128, 128, 128);
    QImage image = filled(800, 600, ground);
    {
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 40, 40));
        painter.drawEllipse(QPoint(420, 310), 170, 170);
    }
    QString error;
    const QImage result = removeBackground(image, error);
    ASSERT_FALSE(result.isNull()) << error.toStdString();
    ASSERT_EQ(result.size(), image.size());
    int both = 0;
    int either = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool drawn = image.pixelColor(x, y) != ground;
            const bool kept = alphaAt(result, x, y) >= 128;
            both += drawn && kept;
            either += drawn || kept;
        }
    }
    const double overlap = static_cast<double>(both) / either;
    EXPECT_GE(overlap, 0.9) << "intersection over union of the kept pixels and the disc";
}

}  // namespace
}  // namespace zandrel::gui

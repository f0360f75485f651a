// A download asking for another image format comes out converted through the installed hook.
#include "engine/downloads/download_task.h"

#include <QFile>
#include <QPainter>

#include "gui/gui_fixture.h"
#include "gui/image/BackgroundRemover.h"
#include "gui/image/ImageProcessor.h"
#include "image_fixture.h"

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;

// The hook is set through a free function of the engine, not on the manager of one test, so each
// test installs it for itself and takes it out again. A test left without it would have nothing to
// convert its download.
class ImageDownload : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        engine::set_image_processor(gui::imageProcessorHook);
    }
    void TearDown() override {
        // Assigning an empty value uninstalls the hook while the base fixture is still up, the
        // reverse of the order in SetUp.
        engine::set_image_processor({});
        ManagerFixture::TearDown();
    }
};

TEST_F(ImageDownload, AnImageAskedForAsWebpCompletesAsWebp) {
    // The right half is fully transparent, so the format check at the end can tell whether
    // transparency came through the conversion.
    const auto served = saveImage(halfRed(120, 80, true), dir.path() / "source" / "pic.png");
    server.route("/pic.png", {{"file", served.string()}, {"headers", {{"Content-Type", "image/png"}}}});
    engine::DownloadInfo info = record("/pic.png");
    info.image_format = "webp";
    const std::string id = *manager->add_download(info);
    ASSERT_TRUE(manager->start_task(id));
    // The work goes on after start_task returns, so the state is polled. Only Completed ends the
    // wait with success; a download that fails instead shows its error text in the assertion
    // message.
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(id)->state() == engine::DownloadState::Completed; }, 60s))
        << manager->get_task(id)->info_copy().error.to_string();

    const engine::DownloadInfo done = manager->get_task(id)->info_copy();
    const auto webp = dir.path() / "out" / "pic.webp";
    EXPECT_EQ(done.output_path, webp.string());
    EXPECT_EQ(done.suggested_filename, "pic.webp");
    // The set must match exactly: neither the downloaded PNG nor a working file may stay beside
    // the result.
    EXPECT_EQ(namesIn(dir.path() / "out"), std::set<std::string>{"pic.webp"});
    // The recorded size has to be that of the converted file, not the byte count the server sent
    // for the PNG.
    EXPECT_EQ(done.total_size.load(), static_cast<int64_t>(std::filesystem::file_size(webp)));
    const auto fields = probe(webp);
    EXPECT_EQ(fields.at("codec_name"), "webp");
    EXPECT_EQ(fields.at("width"), "120");
    // The "a" in yuva420p is the alpha plane; plain yuv420p would mean the transparent half had
    // been flattened.
    EXPECT_EQ(fields.at("pix_fmt"), "yuva420p");
}

// The dialog shows the name with the chosen format's suffix: the result gets that name, made free
// once, even when the download itself had to take another because an older file has its own; the
// record then names the new format's type.
TEST_F(ImageDownload, TheConvertedImageGetsTheNameTheDialogShowedAndItsType) {
    const auto served = saveImage(halfRed(120, 80, true), dir.path() / "source" / "red-ball.png");
    server.route("/red-ball.png", {{"file", served.string()}, {"headers", {{"Content-Type", "image/png"}}}});
    // This file holds the name red-ball.png, so the download cannot be saved under it, while
    // red-ball.webp is still free. The result must not inherit whatever substitute name the
    // download took.
    write_file(dir.path() / "out" / "red-ball.png", "an older download");
    engine::DownloadInfo info = record("/red-ball.png");
    info.suggested_filename = "red-ball.webp";
    info.image_format = "webp";
    const std::string id = *manager->add_download(info);
    ASSERT_TRUE(manager->start_task(id));
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(id)->state() == engine::DownloadState::Completed; }, 60s))
        << manager->get_task(id)->info_copy().error.to_string();

    const engine::DownloadInfo done = manager->get_task(id)->info_copy();
    EXPECT_EQ(done.output_path, (dir.path() / "out" / "red-ball.webp").string());
    EXPECT_EQ(done.suggested_filename, "red-ball.webp");
    EXPECT_EQ(done.content_type, "image/webp");
    // Two names are left: the older file and the result. The substitute name used during the
    // download must be gone.
    EXPECT_EQ(namesIn(dir.path() / "out"), (std::set<std::string>{"red-ball.png", "red-ball.webp"}));
    EXPECT_EQ(read_file(dir.path() / "out" / "red-ball.png"), "an older download");
}

TEST_F(ImageDownload, AnImageWithoutItsBackgroundCompletesAsATransparentWebp) {
    // The model is a separate file that may not be installed, so its absence skips the test
    // instead of failing it.
    if (!QFile::exists(gui::BackgroundRemover::defaultModelPath())) GTEST_SKIP() << "the model is absent";
    QImage scene(400, 300, QImage::Format_RGB32);
    scene.fill(QColor(128, 128, 128));
    {
        // The inner block ends the painter before the image is saved. The disc has its centre at
        // (200, 150) and a radius of 90, so it covers x from 110 to 290 and y from 60 to 240; the
        // points (10, 10) and (390, 290) read later lie well outside it.
        QPainter painter(&scene);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 40, 40));
        painter.drawEllipse(QPoint(200, 150), 90, 90);
    }
    const auto served = saveImage(scene, dir.path() / "source" / "scene.jpg");
    server.route("/scene.jpg", {{"file", served.string()}, {"headers", {{"Content-Type", "image/jpeg"}}}});
    engine::DownloadInfo info = record("/scene.jpg");
    info.image_format = "webp";
    info.remove_background = true;
    const std::string id = *manager->add_download(info);
    ASSERT_TRUE(manager->start_task(id));
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(id)->state() == engine::DownloadState::Completed; }, 120s))
        << manager->get_task(id)->info_copy().error.to_string();

    const auto webp = dir.path() / "out" / "scene.webp";
    EXPECT_EQ(manager->get_task(id)->info_copy().output_path, webp.string());
    EXPECT_EQ(namesIn(dir.path() / "out"), std::set<std::string>{"scene.webp"});
    // Qt here reads no WebP: ffmpeg turns it back into a PNG with its alpha.
    const auto back = dir.path() / "back.png";
    ASSERT_TRUE(ffmpeg({"-i", webp.string(), "-pix_fmt", "rgba", back.string()}));
    const QImage result(qpath(back));
    // The sizes must agree before pixels are read, since the coordinates below are those of the
    // 400 x 300 scene. The alpha limits of 200 and 50 out of 255 leave room for soft mask values
    // and lossy compression.
    ASSERT_EQ(result.size(), scene.size());
    EXPECT_GE(qAlpha(result.pixel(200, 150)), 200);  // the disc stays
    EXPECT_LE(qAlpha(result.pixel(10, 10)), 50);     // the ground goes
    EXPECT_LE(qAlpha(result.pixel(390, 290)), 50);
}

TEST_F(ImageDownload, AnImageThatCannotBeReadFailsAndStaysAsDownloaded) {
    const auto served = dir.path() / "source" / "pic.gif";
    // A 16 x 16 screen, then no picture (a screen claimed larger than a conversion may hold is
    // refused as too large before any reading).
    const std::string broken = std::string("GIF89a\x10\0\x10\0", 10) + " but nothing after it";
    // The length of 10 given above is needed because the header holds zero bytes: six letters plus
    // two little-endian 16-bit sizes, 10 00 and 10 00 in hex, make ten bytes. Built without a
    // length, the string would stop at the first zero.
    write_file(served, broken);
    server.route("/pic.gif", {{"file", served.string()}});
    engine::DownloadInfo info = record("/pic.gif");
    info.image_format = "png";
    const std::string id = *manager->add_download(info);
    ASSERT_TRUE(manager->start_task(id));
    // Failed is the state waited for here: the transfer itself can succeed, and it is the
    // conversion that turns the task into a failure.
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(id)->state() == engine::DownloadState::Failed; }, 60s));
    EXPECT_EQ(manager->get_task(id)->info_copy().error.message, "Görsel okunamadı");
    // The file keeps its own name and its exact bytes, so a failed conversion costs the user
    // nothing already downloaded.
    EXPECT_EQ(read_file(dir.path() / "out" / "pic.gif"), broken);
}

}  // namespace
}  // namespace zandrel::test

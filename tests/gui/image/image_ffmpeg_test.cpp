// How conversions go when ffmpeg is missing, fails or hangs: stand-in ffmpeg scripts, real processes.
#include <signal.h>

#include <chrono>
#include <fstream>

#include "core/error_codes.h"
#include "gui/gui_fixture.h"
#include "gui/image/ImageProcessor.h"
#include "image_fixture.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;

// The execute permission is part of owner_all; without it the script could not be started as a
// program.
void writeScript(const std::filesystem::path& path, const std::string& body) {
    write_file(path, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST(Ffmpeg, ToolsFolderFirstThenTheSearchPath) {
    TempDir dir;
    writeScript(dir.path() / "program" / "tools" / "ffmpeg", "echo from tools >&2; exit 1");
    writeScript(dir.path() / "bin" / "ffmpeg", "echo from path >&2; exit 1");
    std::filesystem::create_directories(dir.path() / "bare");
    struct Row {
        const char* programDir;
        QStringList searchPath;
        const char* error;
    };
    const QString bin = qpath(dir.path() / "bin");
    for (const Row& row :
         {Row{"program", {bin}, "from tools"}, Row{"bare", {bin}, "from path"}, Row{"bare", {}, "ffmpeg bulunamadı"}}) {
        gui::FfmpegSetup setup;
        setup.programDir = dir.path() / row.programDir;
        setup.searchPath = row.searchPath;
        QString error;
        EXPECT_FALSE(gui::runFfmpeg({"-version"}, error, setup));
        EXPECT_EQ(error, row.error);
    }
}

// Each stand-in fails in its own way; the conversion reports it and leaves only the download.
TEST(Ffmpeg, AFailingOrHangingFfmpegLeavesTheDownloadWhole) {
    struct Row {
        const char* name;
        std::string script;  // absent: no ffmpeg at all
        const char* error;
        bool runnable = true;  // false: the file is there but may not be executed
    };
    // The loop walks all arguments and leaves the last one, the output, in out; the expansion then
    // strips a leading "file:". For example, file:/tmp/a.webp becomes /tmp/a.webp, a path the
    // shell can write to.
    const std::string lastArgument = "for a; do out=$a; done; out=${out#file:}; ";
    // The rows fix which message wins. The last stderr line is reported, trimmed, so "first words"
    // is dropped; a failure that prints nothing gets a general sentence. An exit code of 0 is not
    // enough: the "empty output" script succeeds, yet its file of zero bytes counts as not saved.
    const Row rows[] = {
        {"missing", "", "ffmpeg bulunamadı"},
        {"error line", "echo 'first words' >&2; echo '  Conversion failed: bad input  ' >&2; exit 1",
         "Conversion failed: bad input"},
        {"silent failure", "exit 3", "Görsel dönüştürülemedi"},
        {"half a file", lastArgument + "printf junk > \"$out\"; echo 'Broken pipe' >&2; exit 1", "Broken pipe"},
        {"empty output", lastArgument + ": > \"$out\"", "Görsel kaydedilemedi"},
        {"hangs", "sleep 600 & echo $! > \"$(dirname \"$0\")/pid\"; wait", "Görsel dönüştürme zaman aşımına uğradı"},
        {"not executable", "exit 0", "ffmpeg başlatılamadı", false},
    };
    for (const Row& row : rows) {
        // A still picture and an animated one are both tried, and each failure must end the same
        // way for either.
        for (const char* route : {"png to webp", "gif to webp"}) {
            SCOPED_TRACE(std::string(row.name) + ", " + route);
            TempDir dir;
            const bool fromGif = std::string(route) == "gif to webp";
            const auto source = fromGif ? animatedGif(dir.path() / "in" / "a.gif", 3)
                                        : saveImage(halfRed(32, 32, true), dir.path() / "in" / "a.png");
            const std::string sum = sha256_of_file(source);
            gui::FfmpegSetup setup;
            setup.programDir = dir.path() / "program";
            // An empty search path keeps an ffmpeg installed on the machine from being found,
            // which would spoil the "missing" row.
            setup.searchPath = QStringList{};
            setup.timeout = 300ms;
            if (!row.script.empty()) writeScript(setup.programDir / "tools" / "ffmpeg", row.script);
            if (!row.runnable) {
                // Read and write are left but no execute bit, so the file is found and then cannot
                // be started.
                std::filesystem::permissions(setup.programDir / "tools" / "ffmpeg",
                                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            }

            QString error;
            const auto started = std::chrono::steady_clock::now();
            EXPECT_EQ(gui::convertImageFile(qpath(source), "webp", false, error, setup), QString());
            // The bound is far above the 300 ms limit to allow for slow machines, and far below
            // the 600 seconds the hanging script would sleep.
            EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
            EXPECT_EQ(error, row.error);
            EXPECT_EQ(sha256_of_file(source), sum);
            // Only the source may remain. The junk and the empty file that two of the scripts
            // write must have been removed.
            EXPECT_EQ(namesIn(dir.path() / "in"), std::set<std::string>{source.filename().string()});
            const auto pidFile = setup.programDir / "tools" / "pid";
            // Only the "hangs" script writes a pid file. It runs sleep as a background child and
            // waits for it, so ending the shell alone would leave sleep running; the pid from $!
            // lets the test see that the child ended too.
            if (std::filesystem::exists(pidFile)) {
                const pid_t pid = std::stoi(read_file(pidFile));
                EXPECT_TRUE(eventually([&] { return process_ended(pid); }, 10s)) << "ffmpeg's own child outlived it";
            }
        }
    }
}

// Conversions run one at a time: a small picture whose ffmpeg hangs must not hold the next one
// for the minutes a large one may need.
TEST(Ffmpeg, AHungRunOnASmallPictureEndsLongBeforeTheLimitOfALargeOne) {
    TempDir dir;
    const auto source = saveImage(halfRed(32, 32, true), dir.path() / "in" / "a.png");
    gui::FfmpegSetup setup;  // the program's own limit
    setup.programDir = dir.path() / "program";
    setup.searchPath = QStringList{};
    // With exec the shell turns into sleep, so there is one process to end and no child behind it.
    writeScript(setup.programDir / "tools" / "ffmpeg", "exec sleep 600");
    QString error;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(gui::convertImageFile(qpath(source), "webp", false, error, setup), QString());
    // The timeout here is the default, untouched. A 32 x 32 picture must be given up in under a
    // quarter of it, so the limit in force has to depend on the size of the picture.
    EXPECT_LT(std::chrono::steady_clock::now() - started, setup.timeout / 4);
    EXPECT_EQ(error, "Görsel dönüştürme zaman aşımına uğradı");
    EXPECT_EQ(namesIn(dir.path() / "in"), std::set<std::string>{"a.png"});
}

TEST(Ffmpeg, TheHookReportsFailuresAsProcessingErrors) {
    TempDir dir;
    write_file(dir.path() / "broken.png", "not an image");
    // The name says PNG but the content is plain text, so the failure comes from reading the
    // picture.
    const auto failed = gui::imageProcessorHook((dir.path() / "broken.png").string(), "jpg", false, "");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code, core::code::processing_failed);
    EXPECT_EQ(failed.error().message, "Görsel okunamadı");
    EXPECT_EQ(failed.error().detail, "");

    // The space and the letters outside ASCII check that the path survives the way from
    // std::string to QString and back.
    const auto source = saveImage(halfRed(8, 8, false), dir.path() / "görsel ş.png");
    // The format is accepted in capitals and in its long form, while the result gets the suffix
    // "jpg".
    const auto converted = gui::imageProcessorHook(source.string(), "JPEG", false, "");
    ASSERT_TRUE(converted) << converted.error().to_string();
    EXPECT_EQ(*converted, (dir.path() / "görsel ş.jpg").string());
    EXPECT_TRUE(std::filesystem::exists(*converted));
}

}  // namespace
}  // namespace zandrel::test

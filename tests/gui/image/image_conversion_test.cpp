// Image conversion with real images made here and the real ffmpeg beside the program.
#include <QImageReader>

#include <csignal>
#include <fstream>
#include <latch>
#include <thread>

#include "gui/gui_fixture.h"
#include "gui/image/ImageProcessor.h"
#include "image_fixture.h"
#include "support/wait.h"

namespace zandrel::test {
namespace {

using gui::convertImageFile;

// Channels are compared one by one and alpha is left out, so a transparent pixel needs a check of
// its own. The wide default absorbs lossy encoding: (230, 20, 15) passes as red with differences
// of 25, 20 and 15, while white fails against red by 255 in green and blue.
bool near(QColor a, QColor b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The result as a reader sees it: Qt's format name when Qt reads it, else ffprobe's codec name
// with the pixels decoded by ffmpeg.
struct ReadBack {
    // Which of the two names lands here depends on the Qt plugins installed, so an expected value
    // has to suit the reader that gets the file: an AVIF file is expected as "av1", the codec, not
    // as "avif".
    std::string format;
    QImage image;
};
// The scratch folder must not be the one whose names a test compares, since the fallback leaves
// decoded.png in it.
ReadBack readBack(const std::filesystem::path& file, const std::filesystem::path& scratch) {
    QImageReader reader(qpath(file));
    // The suffix is ignored here, so a file written in one format under the name of another shows
    // its true format.
    reader.setDecideFormatFromContent(true);
    if (reader.canRead()) {
        // The format is asked for before the picture is read, because a reader whose image has
        // been consumed can answer with an empty name.
        const std::string format = reader.format().toStdString();
        return {format, reader.read()};
    }
    const auto decoded = scratch / "decoded.png";
    // EXPECT is used because ASSERT cannot return from a function that gives back a value. When
    // decoding fails, the returned image is null and the caller's size check fails as well.
    EXPECT_TRUE(ffmpeg({"-i", file.string(), "-frames:v", "1", decoded.string()})) << file;
    return {probe(file)["codec_name"], QImage(qpath(decoded))};
}

// Each test gets a fresh temporary folder. Downloads lie in its "in" folder and helper files go
// beside that, so namesIn(at("")) lists what a conversion left and nothing the test made for
// itself.
class ImageConversion : public ::testing::Test {
protected:
    std::filesystem::path at(const std::string& name) const { return dir.path() / "in" / name; }
    QString convert(const std::filesystem::path& source, const QString& format, bool removeBackground = false) {
        // The text of an earlier conversion must not pass for this one's: a success leaves no
        // reason to look at the error, but the tests of failures compare it exactly.
        error.clear();
        return convertImageFile(qpath(source), format, removeBackground, error);
    }

    TempDir dir;
    QString error;
};

TEST_F(ImageConversion, EveryTargetIsWrittenInItsFormatWithOrWithoutAlpha) {
    struct Row {
        const char* target;
        // Tells whether the right half of the source is transparent or opaque blue; the left half
        // is red in both cases.
        bool sourceAlpha;
        const char* format;  // as read back
        // False for a transparent source means that the target flattens it; false for an opaque
        // source means that no alpha may appear on the way.
        bool keepsAlpha;
    };
    const Row rows[] = {
        {"jpg", true, "jpeg", false},   {"bmp", true, "bmp", false},   {"png", true, "png", true},
        {"ico", true, "ico", true},     {"gif", true, "gif", true},    {"webp", true, "webp", true},
        {"webp", false, "webp", false}, {"tiff", true, "tiff", true},  {"tiff", false, "tiff", false},
        {"avif", true, "av1", true},    {"avif", false, "av1", false}, {"jpeg", false, "jpeg", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.target) + (row.sourceAlpha ? " from a transparent png" : " from an opaque png"));
        TempDir folder;
        const auto source = saveImage(halfRed(64, 48, row.sourceAlpha), folder.path() / "pic.png");
        const QString result = convertImageFile(qpath(source), row.target, false, error);
        // The target "jpeg" is an alias whose result is named .jpg; the other targets in the table
        // are their own suffix.
        const std::string suffix = std::string(row.target) == "jpeg" ? "jpg" : row.target;
        ASSERT_EQ(result, qpath(folder.path() / ("pic." + suffix))) << error.toStdString();
        // A single name proves two things at once: the source has gone after the conversion and no
        // working file stays behind. In the png row the source and the result are the same file.
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"pic." + suffix});

        const ReadBack back = readBack(result.toStdString(), dir.path());
        EXPECT_EQ(back.format, row.format);
        ASSERT_EQ(back.image.size(), QSize(64, 48));
        // The samples at x = 8 and x = 56 lie 24 pixels from the colour edge at x = 32, so the
        // blur of a lossy codec around that edge does not reach them.
        EXPECT_TRUE(near(back.image.pixelColor(8, 24), Qt::red)) << back.image.pixelColor(8, 24).name().toStdString();
        const QColor right = back.image.pixelColor(56, 24);
        if (suffix == "avif") {
            // This ffmpeg decodes only AVIF's colour image; the alpha plane is an item of its own.
            const bool alphaItem = read_file(result.toStdString()).find("auxiliary:alpha") != std::string::npos;
            EXPECT_EQ(alphaItem, row.keepsAlpha);
        } else if (row.keepsAlpha) {
            EXPECT_EQ(right.alpha(), 0);
        } else {
            EXPECT_EQ(right.alpha(), 255);
            // A transparent source lands on white; an opaque one keeps its colour.
            EXPECT_TRUE(near(right, row.sourceAlpha ? QColor(Qt::white) : QColor(Qt::blue)))
                << right.name().toStdString();
        }
    }
}

TEST_F(ImageConversion, NothingToDoLeavesTheFileAlone) {
    struct Row {
        const char* name;
        const char* target;
    };
    // The four ways to have nothing to do: the same suffix, no target at all, jpeg against its
    // alias jpg, and TIF against tiff, which needs both the alias and a comparison that ignores
    // case.
    for (const Row row : {Row{"pic.png", "png"}, Row{"pic.png", ""}, Row{"pic.jpeg", "jpg"}, Row{"pic.TIF", "tiff"}}) {
        SCOPED_TRACE(std::string(row.name) + " to '" + row.target + "'");
        TempDir folder;
        // The content is PNG under each of these names, so pic.jpeg asked for as jpg stays a PNG
        // inside: the decision rests on the name and not on the bytes.
        const auto source = saveImage(halfRed(20, 10, false), folder.path() / row.name, "PNG");
        // The time catches a file rewritten with identical bytes, which the checksum alone would
        // miss.
        const auto before = std::filesystem::last_write_time(source);
        const std::string sum = sha256_of_file(source);
        // A marker instead of an empty string shows that the call does not even clear the error
        // when it has nothing to do.
        error = "untouched";
        EXPECT_EQ(convertImageFile(qpath(source), row.target, false, error), qpath(source));
        EXPECT_EQ(error, "untouched");
        EXPECT_EQ(sha256_of_file(source), sum);
        EXPECT_EQ(std::filesystem::last_write_time(source), before);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{row.name});
    }
}

TEST_F(ImageConversion, ANewNameNeverReplacesAnExistingFile) {
    const auto source = saveImage(halfRed(20, 10, false), at("photo.jpg"), "JPG");
    write_file(at("photo.png"), "someone else's");
    // The number goes before the suffix: photo.png is taken, so the result is "photo (1).png". The
    // source photo.jpg goes even though the first choice of name was not free.
    ASSERT_EQ(convert(source, "png"), qpath(at("photo (1).png"))) << error.toStdString();
    EXPECT_EQ(read_file(at("photo.png")), "someone else's");
    EXPECT_EQ(namesIn(at("")), (std::set<std::string>{"photo.png", "photo (1).png"}));
}

TEST_F(ImageConversion, IconsFitIn256KeepingTheirShape) {
    struct Row {
        QSize source, icon;
    };
    // The longer side is brought down to 256 and the other follows: 1000 x 500 times 0.256 gives
    // 256 x 128, and 300 x 600 gives 128 x 256. The last row, 200 x 100, already fits and must not
    // be enlarged.
    for (const Row row : {Row{{1000, 500}, {256, 128}}, Row{{300, 600}, {128, 256}}, Row{{200, 100}, {200, 100}}}) {
        TempDir folder;
        const auto source = saveImage(halfRed(row.source.width(), row.source.height(), true), folder.path() / "i.png");
        const QString result = convertImageFile(qpath(source), "ico", false, error);
        ASSERT_FALSE(result.isEmpty()) << error.toStdString();
        QImageReader reader(result);
        EXPECT_EQ(reader.format(), "ico");
        EXPECT_EQ(reader.read().size(), row.icon);
    }
}

TEST_F(ImageConversion, AnimationSurvivesFromGifToWebpAndWebpGoesStraightToGif) {
    // The name looks like an ffmpeg option and holds a sequence pattern too, so the animated path
    // is tried with an awkward name as well.
    const auto gif = animatedGif(at("-i anim %d.gif"), 5);
    const QString webp = convert(gif, "webp");
    ASSERT_EQ(webp, qpath(at("-i anim %d.webp"))) << error.toStdString();
    EXPECT_EQ(webpFrames(webp.toStdString()), 5);
    EXPECT_EQ(namesIn(at("")), std::set<std::string>{"-i anim %d.webp"});

    // Debian 12's ffmpeg (5.1) decodes still WebP only, so the way back is shown with a still one.
    const auto png = saveImage(halfRed(40, 20, true), dir.path() / "made.png");
    ASSERT_TRUE(
        ffmpeg({"-i", png.string(), "-c:v", "libwebp", "-lossless", "1", "-f", "webp", at("still %d.webp").string()}));
    const QString back = convert(at("still %d.webp"), "gif");
    ASSERT_EQ(back, qpath(at("still %d.gif"))) << error.toStdString();
    QImageReader reader(back);
    EXPECT_EQ(reader.format(), "gif");
    const QImage image = reader.read();
    ASSERT_EQ(image.size(), QSize(40, 20));
    // Column 35 of 40 lies in the transparent right half, so the transparency has to survive the
    // trip through WebP into GIF's palette.
    EXPECT_EQ(image.pixelColor(35, 10).alpha(), 0);
    EXPECT_FALSE(std::filesystem::exists(at("still %d.webp")));
}

// A source file, the target asked for and the name of the result.
struct Named {
    const char* name;
    const char* target;
    const char* result;
};

// Background removal either gives its result or fails with its text; in both cases a failed
// removal leaves the download as it was.
TEST_F(ImageConversion, BackgroundRemovalKeepsOneFrameOrFailsLeavingTheSource) {
    // With removal asked for, an empty target or the file's own format is no longer a case of
    // nothing to do: photo.jpg gets the name photo.png, as JPEG cannot hold alpha, and photo.png
    // is rewritten under its own name.
    for (const Named row : {Named{"anim.gif", "webp", "anim.webp"}, Named{"photo.jpg", "", "photo.png"},
                            Named{"photo.png", "png", "photo.png"}}) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        const auto source = std::string(row.name) == "anim.gif"
                                ? animatedGif(folder.path() / row.name, 5)
                                : saveImage(halfRed(40, 20, false), folder.path() / row.name);
        const std::string sum = sha256_of_file(source);
        const QString result = convertImageFile(qpath(source), row.target, true, error);
        // Both outcomes are accepted because the segmentation model may be absent on this machine.
        // The failure branch then checks that the source is still there byte for byte.
        if (result.isEmpty()) {
            EXPECT_TRUE(error.startsWith("Arka plan temizlenemedi: ")) << error.toStdString();
            EXPECT_EQ(sha256_of_file(source), sum);
            EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{row.name});
            continue;
        }
        EXPECT_EQ(result, qpath(folder.path() / row.result));
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{row.result});
        // Five frames go in and one comes out: removal works on a still, even when the target
        // could hold an animation.
        if (std::string(row.result) == "anim.webp") EXPECT_EQ(webpFrames(result.toStdString()), 1);
        else
            EXPECT_TRUE(QImage(result).hasAlphaChannel());
    }
}

// A JPEG whose EXIF says "turn 90 degrees clockwise" (orientation 6).
std::string withOrientationSix(const std::string& jpeg) {
    // Each literal holds zero bytes, so its length is passed along; without it the string would
    // end at the first zero. "MM" makes the numbers big-endian, and the 8 at the end of the header
    // is the offset of the directory that follows directly.
    const std::string tiff = std::string("MM\0*\0\0\0\x08", 8) + std::string("\0\x01", 2) +  // one entry
                             std::string("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) +         // orientation = 6
                             std::string("\0\0\0\0", 4);                                     // no next IFD
    const std::string body = std::string("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes but not the marker: 6 bytes of Exif prefix
    // and 26 of TIFF make 32, so 34 is stored, as 0x00 0x22.
    const size_t length = body.size() + 2;
    const std::string app1 = std::string("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + body;
    // The segment goes in directly after the two-byte start-of-image marker, ahead of everything
    // else in the file.
    return jpeg.substr(0, 2) + app1 + jpeg.substr(2);
}

TEST_F(ImageConversion, TheStoredOrientationIsApplied) {
    const auto plain = saveImage(halfRed(40, 20, false), dir.path() / "plain.jpg", "JPG");
    write_file(at("turned.jpg"), withOrientationSix(read_file(plain)));
    const QString result = convert(at("turned.jpg"), "png");
    ASSERT_EQ(result, qpath(at("turned.png"))) << error.toStdString();
    const QImage image(result);
    // A quarter turn swaps the sides, so 40 x 20 becomes 20 x 40. A conversion that ignored the
    // tag would fail here before any colour is looked at.
    ASSERT_EQ(image.size(), QSize(20, 40));
    // Turned clockwise, the red left half ends up on top.
    EXPECT_TRUE(near(image.pixelColor(10, 5), Qt::red));
    EXPECT_TRUE(near(image.pixelColor(10, 35), Qt::blue));
}

TEST_F(ImageConversion, WhatQtCannotReadFfmpegDecodes) {
    struct Row {
        const char* made;
        std::vector<std::string> encoder;
        const char* target;
    };
    const Row rows[] = {
        {"a.tiff", {"-c:v", "tiff"}, "png"},
        {"b.webp", {"-c:v", "libwebp", "-lossless", "1"}, "jpg"},
        {"100%d.tif", {"-c:v", "tiff", "-update", "1"}, "bmp"},  // "%d" is no sequence pattern here
    };
    const auto png = saveImage(halfRed(40, 20, false), dir.path() / "made.png");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.made);
        std::vector<std::string> arguments = {"-i", png.string()};
        arguments.insert(arguments.end(), row.encoder.begin(), row.encoder.end());
        arguments.push_back("file:" + at(row.made).string());
        // ffmpeg does not create folders, and in the first round nothing has been written to this
        // one yet.
        std::filesystem::create_directories(at(""));
        ASSERT_TRUE(ffmpeg(arguments));
        // With a Qt plugin for the format the rest would pass without ffmpeg decoding anything, so
        // the test stops here rather than prove nothing.
        ASSERT_FALSE(QImageReader(qpath(at(row.made))).canRead()) << "Qt reads it itself now: pick another format";
        const QString result = convert(at(row.made), row.target);
        ASSERT_FALSE(result.isEmpty()) << error.toStdString();
        const QImage image(result);
        ASSERT_EQ(image.size(), QSize(40, 20));
        EXPECT_TRUE(near(image.pixelColor(5, 10), Qt::red));
        EXPECT_TRUE(near(image.pixelColor(35, 10), Qt::blue));
        EXPECT_FALSE(std::filesystem::exists(at(row.made)));
    }
}

// The names begin like options (-y, -i, -f) or hold a pattern such as %03d, which ffmpeg's image
// reader would take for numbered files like 001. The result has to carry the same characters
// literally, with the suffix alone changed.
TEST_F(ImageConversion, FileNamesNeverReachFfmpegAsOptionsOrPatterns) {
    for (const Named row :
         {Named{"-y.png", "webp", "-y.webp"}, Named{"100%d.png", "tiff", "100%d.tiff"},
          Named{"-f lavfi %03d.png", "gif", "-f lavfi %03d.gif"}, Named{"-i.png", "avif", "-i.avif"}}) {
        SCOPED_TRACE(row.name);
        TempDir folder;
        const auto source = saveImage(halfRed(16, 16, true), folder.path() / row.name, "PNG");
        const QString result = convertImageFile(qpath(source), row.target, false, error);
        ASSERT_EQ(result, qpath(folder.path() / row.result)) << error.toStdString();
        EXPECT_GT(std::filesystem::file_size(result.toStdString()), 0u);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{row.result});
    }
}

TEST_F(ImageConversion, AFailureLeavesTheDownloadAsItWas) {
    struct Row {
        const char* name;
        std::string bytes;
        const char* target;
        const char* message;
    };
    // The first four rows have content that is no picture, so reading fails; the last two have a
    // good picture and a target that is no known format, so saving fails. The empty bytes of
    // fine.png are not used, as a real image is drawn for it.
    const Row rows[] = {
        {"noise.png", std::string(4096, '\x5a'), "jpg", "Görsel okunamadı"},
        {"empty.gif", "", "png", "Görsel okunamadı"},
        {"page.webp", "<!doctype html><html><body>moved</body></html>", "png", "Görsel okunamadı"},
        {"noise.jpg", std::string(100, '\x01'), "webp", "Görsel okunamadı"},
        {"fine.png", "", "../../escaped", "Görsel kaydedilemedi"},
        {"fine.png", "", "exe", "Görsel kaydedilemedi"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " to " + row.target);
        TempDir folder;
        // The source lies one folder down, so that a file written a level above it, as a target
        // with ".." might cause, would show in the listing of the outer folder.
        const auto source = folder.path() / "sub" / row.name;
        if (std::string(row.name) == "fine.png") saveImage(halfRed(8, 8, false), source);
        else
            write_file(source, row.bytes);
        const std::string sum = sha256_of_file(source);
        EXPECT_EQ(convertImageFile(qpath(source), row.target, false, error), QString());
        EXPECT_EQ(error, row.message);
        EXPECT_EQ(sha256_of_file(source), sum);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"sub"});
        EXPECT_EQ(namesIn(folder.path() / "sub"), std::set<std::string>{row.name});
    }
}

// Two downloads finishing together may ask for the same new name: each picture keeps a name of
// its own, and each source goes as a finished conversion's source does.
TEST_F(ImageConversion, TwoConversionsToOneNameAtOnceKeepBothPictures) {
    QImage red(1600, 1200, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(1600, 1200, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Two sources with the same stem but different suffixes both want pic.jpg, which is what makes
    // the names collide.
    const auto png = saveImage(red, at("pic.png"));
    const auto gif = at("pic.gif");
    ASSERT_TRUE(ffmpeg({"-i", saveImage(blue, dir.path() / "blue.png").string(), gif.string()}));

    // Each thread writes to its own slots. The fixture's convert() is no use here, since both
    // threads would share its error string.
    QString results[2], errors[2];
    std::latch start(2);
    {
        // A jthread joins when it is destroyed, so the end of this block is the point from which
        // the results may be read.
        std::jthread first([&] {
            start.arrive_and_wait();
            results[0] = convertImageFile(qpath(png), "jpg", false, errors[0]);
        });
        std::jthread second([&] {
            start.arrive_and_wait();
            results[1] = convertImageFile(qpath(gif), "jpg", false, errors[1]);
        });
    }
    ASSERT_FALSE(results[0].isEmpty()) << errors[0].toStdString();
    ASSERT_FALSE(results[1].isEmpty()) << errors[1].toStdString();
    EXPECT_NE(results[0], results[1]);
    // Either thread may win pic.jpg, so the names are compared as a set. The colours checked below
    // then show that each returned path holds its own source's picture.
    EXPECT_EQ(namesIn(at("")), (std::set<std::string>{"pic.jpg", "pic (1).jpg"}));
    EXPECT_TRUE(near(QImage(results[0]).pixelColor(800, 600), Qt::red));
    EXPECT_TRUE(near(QImage(results[1]).pixelColor(800, 600), Qt::blue));
}

// A conversion killed midway leaves no piece of a picture under a final name and nothing in the
// temporary folder; the download stays as it was.
TEST_F(ImageConversion, AKilledConversionLeavesNoPartialPictureAndNothingInTmp) {
    // At 24 megapixels the picture stays under the limit of 120 and still takes long enough to
    // write that the kill can land midway.
    QImage photo(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    const auto made = saveImage(photo, dir.path() / "made.png");
    for (const char* target : {"bmp", "tiff"}) {
        SCOPED_TRACE(target);
        TempDir folder, tmp;
        const auto source = folder.path() / "pic.png";
        std::filesystem::copy_file(made, source);
        ChildProcess child({ZANDREL_CONVERT_IMAGE_CHILD, source.string(), target}, {{"TMPDIR", tmp.path().string()}});
        // Killed once a picture is being written anywhere: beside the source or in the temporary folder.
        const auto writing = [&] {
            for (const auto& root : {folder.path(), tmp.path()}) {
                // The conversion's own folders come and go meanwhile.
                std::error_code ec;
                // The error_code overloads turn a folder that vanishes during the walk into a set
                // ec instead of an exception. The walk then ends, and the next poll starts again
                // from the root.
                for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end;
                     it.increment(ec)) {
                    std::error_code size_ec;
                    // The check of size_ec has to come last: on an error file_size returns the
                    // largest possible value, which is above 0 and would count a vanished file as
                    // one being written.
                    if (it->path() != source && it->is_regular_file(size_ec) && it->file_size(size_ec) > 0 && !size_ec)
                        return true;
                }
            }
            return false;
        };
        // The wait yields between looks instead of sleeping, as a long pause could let the
        // conversion finish unseen.
        ASSERT_TRUE(eventually(writing, std::chrono::seconds(120), [] { std::this_thread::yield(); }));
        child.signal(SIGKILL);
        // A conversion that ended by itself would give its exit code, 0 or 1, and the checks below
        // would then say nothing about a kill.
        ASSERT_EQ(child.wait(), -1) << "the conversion ended before it was killed";

        EXPECT_FALSE(std::filesystem::exists(folder.path() / (std::string("pic.") + target)));
        EXPECT_EQ(namesIn(tmp.path()), std::set<std::string>{});
        EXPECT_EQ(sha256_of_file(source), sha256_of_file(made));

        // What it left in its hidden folder goes with the next conversion there, once it has lain
        // for a while; a folder of that name holding anything else stays.
        write_file(folder.path() / ".zandrel-convert-Mine00" / "notes.txt", "the user's");
        // Ageing comes after notes.txt is written, because creating a file in a folder renews that
        // folder's time.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::filesystem::last_write_time(entry.path(),
                                             std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
        }
        const auto small = saveImage(halfRed(8, 8, false), folder.path() / "small.png");
        ASSERT_FALSE(convertImageFile(qpath(small), "jpg", false, error).isEmpty()) << error.toStdString();
        // The killed run's folder is gone while the one with the notes stays, although both were
        // aged alike. The old download pic.png is untouched by the conversion of its neighbour.
        EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"pic.png", "small.jpg", ".zandrel-convert-Mine00"}));
    }
}

// A little-endian TIFF whose header claims an 8-bit RGB picture of width x height, uncompressed,
// with a few kilobytes of its data: only ffmpeg reads TIFF here.
std::string tiffClaiming(uint32_t width, uint32_t height) {
    std::string bytes("II*\0\x08\0\0\0", 8);
    // Writes the lowest byte first, as the "II" header promises: put(200, 4) appends C8 00 00 00.
    const auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    // TIFF wants its tags in ascending order. The byte count of the single strip must fit 32 bits:
    // 23000 x 23000 x 3 is 1,587,000,000, well below the 4,294,967,295 at which it would wrap.
    const std::vector<std::pair<uint16_t, uint32_t>> entries = {{256, width}, {257, height}, {258, 8},
                                                                {259, 1},     {262, 2},      {273, 200},
                                                                {277, 3},     {278, height}, {279, width * 3 * height}};
    put(static_cast<uint32_t>(entries.size()), 2);
    for (const auto& [tag, value] : entries) {
        put(tag, 2);
        put(4, 2);  // LONG
        put(1, 4);
        put(value, 4);
    }
    put(0, 4);
    // Header and directory take 8 + 2 + 9 x 12 + 4 = 122 bytes, and the padding brings the data to
    // offset 200, the value stored under tag 273. More than 15 entries would pass 200 and be cut
    // off here.
    bytes.resize(200, '\0');
    return bytes + std::string(4096, '\x7f');
}

// A few kilobytes can claim a picture of gigabytes: such a picture is refused from its header,
// whatever it was to become, and the download stays as it was.
TEST_F(ImageConversion, APictureOfTooManyPixelsIsRefusedAndKept) {
    // One bit a pixel keeps 529 megapixels to about 66 MB in memory, where 32 bits would need over
    // 2 GB.
    QImage huge(23000, 23000, QImage::Format_Mono);
    huge.fill(0);
    saveImage(huge, at("huge.png"), "PNG");
    // Lets go of the pixels before the conversions run.
    huge = QImage();
    // Confirms the premise: the file is tiny, so a limit on file size would not catch it.
    ASSERT_LT(std::filesystem::file_size(at("huge.png")), 200'000u);
    write_file(at("huge.tif"), tiffClaiming(23000, 23000));
    write_file(at("big.tif"), tiffClaiming(15000, 15000));
    struct Row {
        const char* name;
        const char* target;
        bool removeBackground;
        const char* size;
    };
    const Row rows[] = {
        {"huge.png", "jpg", false, "23000 × 23000"}, {"huge.png", "bmp", false, "23000 × 23000"},
        {"huge.png", "ico", false, "23000 × 23000"}, {"huge.png", "webp", false, "23000 × 23000"},
        {"huge.png", "png", true, "23000 × 23000"},  {"huge.tif", "jpg", false, "23000 × 23000"},
        {"big.tif", "png", false, "15000 × 15000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " to " + row.target);
        const std::string sum = sha256_of_file(at(row.name));
        EXPECT_EQ(convert(at(row.name), row.target, row.removeBackground), QString());
        EXPECT_EQ(error, QString("Görsel çok büyük: %1 piksel. En çok 120 megapiksellik görseller dönüştürülebilir.")
                             .arg(QString::fromUtf8(row.size)));
        EXPECT_EQ(sha256_of_file(at(row.name)), sum);
        // The rows share one folder, so this also shows that no refusal leaves a file that could
        // affect the next row.
        EXPECT_EQ(namesIn(at("")), (std::set<std::string>{"huge.png", "huge.tif", "big.tif"}));
    }
}

// A GIF of `frames` frames of one pixel each on a canvas of `side` x `side`: a few bytes a frame,
// yet every frame decodes to the whole canvas.
std::string gifOfFrames(int side, int frames) {
    // GIF stores its 16-bit numbers lowest byte first: 2000 is 0x07D0 and becomes D0 07.
    const auto le16 = [](int v) { return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; };
    std::string gif = "GIF89a" + le16(side) + le16(side) + std::string("\x80\0\0", 3) +
                      std::string("\0\0\0\xff\xff\xff", 6);
    for (int i = 0; i < frames; ++i) {
        gif += std::string("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);  // 100 ms a frame
        gif += "\x2c" + le16(0) + le16(0) + le16(1) + le16(1) + std::string("\0", 1);
        // Codes are 3 bits wide and packed from the lowest bit: 0x44 0x01 reads as 4 (clear), 0
        // (the pixel) and 5 (end). A whole frame comes to 23 bytes, so 31 frames make a file of
        // 733 bytes.
        gif += std::string("\x02\x02\x44\x01\x00", 5);  // clear, pixel 0, end
    }
    return gif + "\x3b";
}

// Every frame of an animation is decoded: frames times pixels count against the limit, refused
// before ffmpeg starts. A still taken from it decodes one frame only.
TEST_F(ImageConversion, AnAnimationOfTooManyPixelsIsRefusedAndKept) {
    write_file(at("many.gif"), gifOfFrames(2000, 31));  // 124 megapixels in all
    const std::string sum = sha256_of_file(at("many.gif"));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(convert(at("many.gif"), "webp"), QString());
    // The generous bound tells a refusal made from the frame count apart from one made after long
    // decoding, without failing on a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(error,
              "Animasyon çok büyük: 31 kare, her biri 2000 × 2000 piksel. En çok 120 megapiksellik "
              "animasyonlar dönüştürülebilir.");
    EXPECT_EQ(sha256_of_file(at("many.gif")), sum);
    EXPECT_EQ(namesIn(at("")), std::set<std::string>{"many.gif"});

    // The same file is accepted for a PNG, since one frame is 4 megapixels. It must come after the
    // listing above, because a successful conversion takes the source away.
    const QString still = convert(at("many.gif"), "png");
    ASSERT_EQ(still, qpath(at("many.png"))) << error.toStdString();
    EXPECT_EQ(QImage(still).size(), QSize(2000, 2000));
}

}  // namespace
}  // namespace zandrel::test

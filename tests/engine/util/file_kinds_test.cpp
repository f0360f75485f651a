/*
 * These tests pin down the helpers that tie a file's name, its declared content type and its first
 * bytes to an extension or a folder. Most of them walk a table of inputs and expected results and
 * compare each in turn, so a new rule usually needs only a new row. The helpers are called with
 * plain values, and no file is touched.
 */
#include "engine/util/file_kinds.h"

#include <gtest/gtest.h>

#include <string>

namespace zandrel::engine {
namespace {

TEST(CategoryFolder, FollowsTableOrder) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"song.MP3", "Music"},      {"video.webm", "Videos"}, {"clip.ts", "Videos"},       {"photo.JPEG", "Pictures"},
        {"scan.tif", "Pictures"},   {"raw.heif", "Pictures"}, {"report.pdf", "Documents"}, {"setup.exe", "Programs"},
        {"a.tar.gz", "Compressed"}, {"noextension", ""},      {"weird.xyz", ""},           {"trailing.", ""},
    };
    // Case is ignored and the last extension decides, so "a.tar.gz" is filed by its ".gz". An
    // unknown, missing or bare "." extension gives an empty folder name.
    for (auto [name, folder] : cases) EXPECT_EQ(category_folder(name), folder) << name;
}

TEST(ExtensionKinds, ImageAndMediaSets) {
    for (auto ext : {".jpg", ".jpeg", ".jfif", ".tif", ".tiff", ".png", ".svg", ".jxl", ".ico"})
        EXPECT_TRUE(is_image_extension(ext)) << ext;
    for (auto ext : {".mp4", ".webm", ".flac", ".m4a", ".ts"}) EXPECT_TRUE(is_media_extension(ext)) << ext;
    for (auto ext : {".heif", ".raw", ".mp4", ""}) EXPECT_FALSE(is_image_extension(ext)) << ext;
    // Unlike category_folder, this lookup does not fold case: ".MP4" is refused while ".mp4" is
    // accepted, so callers must lower the extension first.
    for (auto ext : {".wmv", ".jpg", ".MP4"}) EXPECT_FALSE(is_media_extension(ext)) << ext;
}

TEST(FixExtension, RepairsFromContentType) {
    struct Case {
        std::string_view name, type, expected;
    };
    // An image type replaces a known extension, as "picture.png" with image/webp becomes
    // "picture.webp", but is appended to an unknown one, giving "archive.php.png". An extension
    // that already fits the type keeps its spelling.
    const Case cases[] = {
        {"photo", "image/jpeg", "photo.jpg"},
        {"archive.php", "image/png", "archive.php.png"},
        {"picture.png", "image/webp", "picture.webp"},
        {"picture.jpeg", "image/jpeg", "picture.jpeg"},
        {"picture.JFIF", "image/jpg", "picture.JFIF"},
        {"clip.mp4", " Video/MP4 ; codecs=avc1", "clip.mp4"},
        {"song.mp3", "video/mp4", "song.mp3"},  // a known extension is never replaced by a media one
        {"photo.jpg", "video/mp4", "photo.jpg"},
        {"clip.mkv", "image/gif", "clip.gif"},
        {"data.bin", "application/octet-stream", "data.bin"},
        {"stream", "audio/mpeg", "stream.mp3"},
        {".hidden", "image/png", ".hidden.png"},  // a leading dot is no extension
        {"dir.v2/photo", "image/png", "dir.v2/photo.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(fix_extension_from_content_type(c.name, c.type), c.expected) << c.name;
}

TEST(SniffExtension, MagicNumbers) {
    using namespace std::string_literals;
    struct Case {
        std::string head;
        std::string_view expected;
    };
    // The s suffix keeps embedded zero bytes, which a plain C string would end at. The ftyp rows
    // are split in two because "\x1Cf" would be read as one longer hex escape.
    const Case cases[] = {
        {"\xFF\xD8\xFF"s, ".jpg"},
        {"\x89PNG\r\n\x1A\n...."s, ".png"},
        {"GIF89a"s, ".gif"},
        {"BMxxxx"s, ".bmp"},
        {"II*\0rest"s, ".tiff"},
        {"MM\0*rest"s, ".tiff"},
        {"\0\0\1\0\1\0"s, ".ico"},
        {"RIFF\0\0\0\0WEBPVP8 "s, ".webp"},
        {"RIFF\0\0\0\0WAVEfmt "s, ".wav"},
        {"RIFF\0\0\0\0"s, ""},  // too short for the form type
        {"fLaC"s, ".flac"},
        {"OggS"s, ".ogg"},
        {"ID3\4"s, ".mp3"},
        {"\x1A\x45\xDF\xA3"s, ".webm"},
        {"\0\0\0\x1C"
         "ftypavif"s,
         ".avif"},
        {"\0\0\0\x1C"
         "ftypmif1"s,
         ".heic"},
        {"\0\0\0\x1C"
         "ftypM4A "s,
         ".m4a"},
        {"\0\0\0\x1C"
         "ftypisom"s,
         ".mp4"},
        {"\0\0\0\x1C"
         "ftyp"s,
         ".mp4"},  // fewer than 12 bytes
        {""s, ""},
        {"B"s, ""},
        {"<html>"s, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(sniff_extension(c.head), c.expected) << c.expected;
}

TEST(LooksLikeHtml, RecognisesPageStarts) {
    EXPECT_TRUE(looks_like_html("  \r\n<!DOCTYPE HTML><html>"));
    EXPECT_TRUE(looks_like_html("<HTML lang=en>"));
    EXPECT_TRUE(looks_like_html("\t<head>"));
    // An XML prolog decides the answer, even with an html tag right after it.
    EXPECT_FALSE(looks_like_html("<?xml version=\"1.0\"?><html>"));
    EXPECT_FALSE(looks_like_html("\xFF\xD8\xFF"));
    EXPECT_FALSE(looks_like_html(""));
}

}  // namespace
}  // namespace zandrel::engine

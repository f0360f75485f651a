/*
 * Tells what kind of file something is from its extension, its content type or its first bytes.
 * Two constant tables pairing extensions with content types serve both ways: the extension tests
 * search them by extension, and fix_extension_from_content_type searches them by type. The
 * extension tests compare exactly, so they need lower-case text with its dot, which the functions
 * here get by calling to_lower first. Nothing is remembered between calls.
 */
#include "engine/util/file_kinds.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/util/text_utils.h"

namespace zandrel::engine {

namespace {

// A type occurs once across both tables, but an extension may repeat, so that several spellings of
// a type lead to the same one. The count is part of the array type and must be raised with each
// added row.
constexpr std::array<ContentTypeRow, 13> image_rows = {{
    {".jpg", "image/jpeg"},
    {".jpg", "image/jpg"},
    {".png", "image/png"},
    {".webp", "image/webp"},
    {".gif", "image/gif"},
    {".bmp", "image/bmp"},
    {".tiff", "image/tiff"},
    {".avif", "image/avif"},
    {".ico", "image/x-icon"},
    {".ico", "image/vnd.microsoft.icon"},
    {".svg", "image/svg+xml"},
    {".heic", "image/heic"},
    {".jxl", "image/jxl"},
}};

constexpr std::array<ContentTypeRow, 18> media_rows = {{
    {".mp4", "video/mp4"},
    {".webm", "video/webm"},
    {".mkv", "video/x-matroska"},
    {".mov", "video/quicktime"},
    {".avi", "video/x-msvideo"},
    {".ts", "video/mp2t"},
    {".mp3", "audio/mpeg"},
    {".mp3", "audio/mp3"},
    {".m4a", "audio/mp4"},
    {".m4a", "audio/x-m4a"},
    {".aac", "audio/aac"},
    {".ogg", "audio/ogg"},
    {".opus", "audio/opus"},
    {".wav", "audio/wav"},
    {".wav", "audio/x-wav"},
    {".flac", "audio/flac"},
    {".flac", "audio/x-flac"},
    {".webm", "audio/webm"},
}};

bool in_rows(std::span<const ContentTypeRow> rows, std::string_view ext) {
    return std::ranges::any_of(rows, [&](const ContentTypeRow& r) { return r.extension == ext; });
}

bool in_list(std::initializer_list<std::string_view> list, std::string_view ext) {
    return std::ranges::find(list, ext) != list.end();
}

// The lower-cased extension of the last path component; none when the only dot leads the name.
std::string extension_of(std::string_view name) {
    const size_t sep = name.find_last_of("/\\");
    const size_t base = sep == std::string_view::npos ? 0 : sep + 1;
    const size_t dot = name.rfind('.');
    // Covers two cases: a dot in a folder name, as in "a.b/c", and a leading dot, as in
    // ".profile". Neither starts an extension.
    if (dot == std::string_view::npos || dot <= base) return {};
    return to_lower(name.substr(dot));
}

bool has_at(std::string_view data, size_t offset, std::string_view bytes) {
    // The length test must come first, because substr throws when the offset lies beyond the end.
    return data.size() >= offset + bytes.size() && data.substr(offset, bytes.size()) == bytes;
}

}  // namespace

std::span<const ContentTypeRow> image_content_types() { return image_rows; }
std::span<const ContentTypeRow> media_content_types() { return media_rows; }

bool is_image_extension(std::string_view ext) {
    // The table gives the extension to write for a type, so these other spellings of .jpg and
    // .tiff are not in it and are named here.
    return ext == ".jpeg" || ext == ".jfif" || ext == ".tif" || in_rows(image_rows, ext);
}

bool is_media_extension(std::string_view ext) { return in_rows(media_rows, ext); }

bool is_media_output_extension(std::string_view ext) {
    return is_media_extension(ext) || ext == ".m4v" || ext == ".flv";
}

std::string category_folder(std::string_view file_name) {
    using namespace std::string_view_literals;
    // The last dot counts wherever it stands, so a file named just ".zip" goes to "Compressed",
    // though extension_of would find no extension in it.
    const size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos) return {};
    const std::string ext = to_lower(file_name.substr(dot));
    if (in_list({".mp4"sv, ".mkv"sv, ".avi"sv, ".mov"sv, ".webm"sv, ".wmv"sv, ".flv"sv, ".m4v"sv, ".ts"sv, ".3gp"sv,
                 ".mpg"sv, ".mpeg"sv},
                ext))
        return "Videos";
    if (in_list({".mp3"sv, ".wav"sv, ".flac"sv, ".aac"sv, ".ogg"sv, ".m4a"sv, ".wma"sv, ".opus"sv}, ext))
        return "Music";
    if (is_image_extension(ext) || ext == ".heif" || ext == ".raw") return "Pictures";
    if (in_list({".pdf"sv, ".doc"sv, ".docx"sv, ".xls"sv, ".xlsx"sv, ".ppt"sv, ".pptx"sv, ".txt"sv, ".csv"sv, ".epub"sv,
                 ".odt"sv, ".ods"sv, ".rtf"sv},
                ext))
        return "Documents";
    if (in_list({".exe"sv, ".msi"sv, ".msix"sv, ".appx"sv, ".apk"sv, ".bat"sv, ".cmd"sv}, ext)) return "Programs";
    if (in_list({".zip"sv, ".rar"sv, ".7z"sv, ".tar"sv, ".gz"sv, ".bz2"sv, ".xz"sv, ".iso"sv, ".tgz"sv, ".zst"sv}, ext))
        return "Compressed";
    return {};
}

std::string fix_extension_from_content_type(std::string_view name, std::string_view content_type) {
    // Parameters are cut off, so "Image/PNG; q=1" becomes "image/png". Without a semicolon, find
    // gives npos and substr takes the whole text.
    const std::string type = to_lower(trim(content_type.substr(0, content_type.find(';'))));
    const ContentTypeRow* row = nullptr;
    for (auto rows : {image_content_types(), media_content_types()}) {
        auto it = std::ranges::find(rows, type, &ContentTypeRow::content_type);
        if (it != rows.end()) {
            // The pointer stays valid after the loop, since the spans only view the constant
            // tables.
            row = &*it;
            break;
        }
    }
    if (row == nullptr) return std::string(name);
    const std::string_view ext = row->extension;
    const std::string cur = extension_of(name);
    if (cur == ext || (ext == ".jpg" && (cur == ".jpeg" || cur == ".jfif"))) return std::string(name);
    const bool cur_known = !cur.empty() && (is_image_extension(cur) || is_media_extension(cur));
    // An unknown ending may be part of the name itself, so the extension is added, not swapped:
    // "v1.2" sent as image/png becomes "v1.2.png".
    if (!cur_known) return std::string(name) + std::string(ext);
    // Only an image type replaces a known extension: "a.png" sent as image/webp becomes "a.webp",
    // while "a.mp4" sent as audio/mpeg keeps its name.
    if (is_image_extension(ext)) return std::string(name.substr(0, name.size() - cur.size())) + std::string(ext);
    return std::string(name);
}

std::string sniff_extension(std::string_view d) {
    if (has_at(d, 0, "\xFF\xD8\xFF")) return ".jpg";
    if (has_at(d, 0, "\x89PNG\r\n\x1A\n")) return ".png";
    if (has_at(d, 0, "GIF8")) return ".gif";
    if (has_at(d, 0, "BM")) return ".bmp";
    // The explicit length is needed because a view made from a plain literal would end at its
    // first zero byte.
    if (has_at(d, 0, std::string_view("II*\0", 4)) || has_at(d, 0, std::string_view("MM\0*", 4))) return ".tiff";
    if (has_at(d, 0, std::string_view("\0\0\1\0", 4))) return ".ico";
    // RIFF is a container shared by several formats; bytes 4 to 7 hold a length, and the name of
    // the format follows at 8.
    if (has_at(d, 0, "RIFF") && has_at(d, 8, "WEBP")) return ".webp";
    if (has_at(d, 0, "RIFF") && has_at(d, 8, "WAVE")) return ".wav";
    if (has_at(d, 0, "fLaC")) return ".flac";
    if (has_at(d, 0, "OggS")) return ".ogg";
    if (has_at(d, 0, "ID3")) return ".mp3";
    if (has_at(d, 0, "\x1A\x45\xDF\xA3")) return ".webm";
    // The box length fills the first four bytes, so the mark is at 4 and the brand at 8. A brand
    // not listed below, such as "isom", falls through to .mp4.
    if (has_at(d, 4, "ftyp")) {
        if (has_at(d, 8, "avif") || has_at(d, 8, "avis")) return ".avif";
        if (has_at(d, 8, "heic") || has_at(d, 8, "heix") || has_at(d, 8, "mif1")) return ".heic";
        if (has_at(d, 8, "M4A ")) return ".m4a";
        return ".mp4";
    }
    return {};
}

bool looks_like_html(std::string_view head) {
    const std::string text = to_lower(trim(head));
    // The text has to begin with one of these, so a document that merely contains such a tag
    // further on is not taken for a page.
    return text.starts_with("<!doctype html") || text.starts_with("<html") || text.starts_with("<head");
}

}  // namespace zandrel::engine

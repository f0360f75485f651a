#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zandrel::engine {

struct ContentTypeRow {
    std::string_view extension;
    std::string_view content_type;
};

// Image rows first, then media rows; one extension may have several content types.
std::span<const ContentTypeRow> image_content_types();
std::span<const ContentTypeRow> media_content_types();

// Arguments are lower-case extensions with their dot.
bool is_image_extension(std::string_view ext);
bool is_media_extension(std::string_view ext);
// What yt-dlp may write a media file as: every media extension, and the containers ".m4v" and
// ".flv" that have no content-type row.
bool is_media_output_extension(std::string_view ext);

// "Videos", "Music", "Pictures", "Documents", "Programs", "Compressed", or empty.
std::string category_folder(std::string_view file_name);

// The name with the extension its Content-Type calls for; a known extension is never
// replaced by a media one.
std::string fix_extension_from_content_type(std::string_view name, std::string_view content_type);

// The extension that the file's first bytes (up to 512) reveal, or empty.
std::string sniff_extension(std::string_view head);

// True when the content starts like an HTML page.
bool looks_like_html(std::string_view head);

}  // namespace zandrel::engine

/*
 * Works out a sanitized file name for a download and a free path to save it under. The
 * Content-Disposition header comes first, then the last path part of the address, then a fixed
 * fallback. Separately, the path functions try the wanted path and numbered variants of it until
 * one is free; one only looks, the other also creates a file beside the candidate to hold it.
 */
#include "engine/file_names.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <system_error>

#include "engine/text_utils.h"
#include "platform/files.h"

namespace zandrel::engine {

namespace {

constexpr std::string_view fallback_name = "download";

std::string_view until_semicolon(std::string_view text) {
    const size_t end = text.find(';');
    return end == std::string_view::npos ? text : text.substr(0, end);
}

std::string name_from_url(CURL* handle, std::string_view url) {
    const size_t cut = url.find_first_of("?#");
    if (cut != std::string_view::npos) url = url.substr(0, cut);
    const size_t scheme = url.find("://");
    const size_t host_start = (scheme != std::string_view::npos && url.size() - scheme >= 3) ? scheme + 3 : 0;
    const size_t slash = url.rfind('/');
    if (slash == std::string_view::npos || slash < host_start || slash + 1 >= url.size()) {
        return std::string(fallback_name);
    }
    return sanitize_filename(url_decode(handle, url.substr(slash + 1)));
}

}  // namespace

// Keeping only what follows the last separator stops a remote name from choosing a folder.
// Trailing dots and spaces go last: "dir/a:b. ." ends as "a_b", and ".." ends empty and becomes
// the fallback.
std::string sanitize_filename(std::string_view name) {
    const size_t sep = name.find_last_of("/\\");
    std::string out(sep == std::string_view::npos ? name : name.substr(sep + 1));
    strip_bidi_controls(out);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos) c = '_';
    }
    while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
    if (out.empty()) return std::string(fallback_name);
    return out;
}

std::string filename_from_disposition(CURL* handle, std::string_view value, std::string_view effective_url) {
    if (value.size() > 9) {
        if (const size_t at = value.find("filename*="); at != std::string_view::npos) {
            const std::string_view encoded = until_semicolon(value.substr(at + 10));
            // "UTF-8''a%20b.txt" gives "a b.txt"; without an apostrophe the plain filename= is
            // tried next.
            if (const size_t quote = encoded.rfind('\''); quote != std::string_view::npos) {
                return sanitize_filename(url_decode(handle, encoded.substr(quote + 1)));
            }
        }
    }
    if (value.size() > 8) {
        if (const size_t at = value.find("filename="); at != std::string_view::npos) {
            std::string name = trim(until_semicolon(value.substr(at + 9)));
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
            if (!name.empty()) return sanitize_filename(name);
        }
    }
    return name_from_url(handle, effective_url);
}

std::string filename_from_response(CURL* handle, std::string_view effective_url) {
    curl_header* header = nullptr;
    std::string_view value;
    // Index -1 means the last request, so after redirects the final response counts.
    if (curl_easy_header(handle, "Content-Disposition", 0, CURLH_HEADER, -1, &header) == CURLHE_OK &&
        header != nullptr && header->value != nullptr) {
        value = header->value;
    }
    return filename_from_disposition(handle, value, effective_url);
}

namespace {

bool is_free(const std::filesystem::path& p) {
    // A dangling link still names something: writing through it would land elsewhere.
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(p, ec);
    // An error counts as free, which also ends the search when a path cannot be examined.
    return ec || status.type() == std::filesystem::file_type::not_found;
}

// Only the last extension stays behind the number: "a.tar.gz" with 1 becomes "a.tar (1).gz".
std::filesystem::path numbered(const std::filesystem::path& path, unsigned long long n) {
    if (n == 0) return path;
    return path.parent_path() / fmt::format("{} ({}){}", path.stem().string(), n, path.extension().string());
}

}  // namespace

std::filesystem::path unique_path(const std::filesystem::path& path) {
    for (unsigned long long n = 0;; ++n) {
        auto candidate = numbered(path, n);
        if (is_free(candidate)) return candidate;
    }
}

// The claim file decides between callers that see the same free candidate: whoever finds it
// already there moves on to the next number. Any other failure returns the candidate unclaimed, as
// trying on in an unwritable folder might never end.
std::filesystem::path claim_unique_path(const std::filesystem::path& path, std::string_view claim_suffix) {
    for (unsigned long long n = 0;; ++n) {
        auto candidate = numbered(path, n);
        if (!is_free(candidate)) continue;
        switch (platform::create_new_file(std::filesystem::path(candidate.string() + std::string(claim_suffix)))) {
            case platform::CreateResult::created: return candidate;
            case platform::CreateResult::exists: continue;
            case platform::CreateResult::failed: return candidate;
        }
    }
}

}  // namespace zandrel::engine

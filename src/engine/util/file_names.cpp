#include "engine/util/file_names.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/util/text_utils.h"
#include "platform/files.h"

namespace zandrel::engine {

namespace {

constexpr std::string_view fallback_name = "download";
// The longest file name, in bytes, of the Linux file systems.
constexpr size_t max_name_bytes = 255;

// Parameters of a header value such as Content-Disposition ("type; name=value; name="quoted""):
// a ";" inside a quoted string belongs to the value, and a backslash there escapes the next
// character. Names are lower-cased; a part without "=" is no parameter. A value that starts with
// a parameter, without a type, is read too, as servers send that.
std::vector<std::pair<std::string, std::string>> header_parameters(std::string_view value) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto after = [&](size_t semicolon) {
        return semicolon == std::string_view::npos ? semicolon : semicolon + 1;
    };
    const size_t type_end = value.find(';');
    size_t i = value.find('=') < type_end ? 0 : after(type_end);
    while (i < value.size()) {
        const size_t stop = value.find_first_of("=;", i);
        if (stop == std::string_view::npos || value[stop] == ';') {
            i = after(stop);
            continue;
        }
        std::string name = to_lower(trim(value.substr(i, stop - i)));
        std::string text;
        i = value.find_first_not_of(" \t", stop + 1);
        if (i != std::string_view::npos && value[i] == '"') {
            for (++i; i < value.size() && value[i] != '"'; ++i) {
                if (value[i] == '\\' && i + 1 < value.size()) ++i;
                text.push_back(value[i]);
            }
            i = value.find(';', i);  // whatever follows the closing quote is dropped
        } else if (i != std::string_view::npos) {
            const size_t end = value.find(';', i);
            text = trim(value.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end;
        }
        out.emplace_back(std::move(name), std::move(text));
        i = after(i);
    }
    return out;
}

const std::string* parameter(const std::vector<std::pair<std::string, std::string>>& parameters,
                             std::string_view name) {
    for (const auto& [key, text] : parameters) {
        if (key == name) return &text;
    }
    return nullptr;
}

// "charset'language'percent-encoded" decoded by its charset; nullopt without the apostrophes.
std::optional<std::string> decode_extended_value(CURL* handle, std::string_view value) {
    const size_t first = value.find('\'');
    const size_t last = value.rfind('\'');
    if (last == std::string_view::npos) return std::nullopt;
    const std::string bytes = url_decode(handle, value.substr(last + 1));
    const std::string charset = to_lower(trim(value.substr(0, first)));
    if (charset == "iso-8859-1" || charset == "iso_8859-1" || charset == "latin1") return latin1_to_utf8(bytes);
    return bytes;  // UTF-8, or a charset we do not know: sanitize_filename makes it valid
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

// `name` with `marker` before its extension, the stem cut on a character boundary so that the
// result holds at most `limit` bytes. An "extension" that would leave less than half of the room
// to the stem is not kept apart.
std::string fitted_name(std::string_view name, std::string_view marker, size_t limit) {
    const size_t dot = name.rfind('.');
    std::string_view stem = name, extension;
    if (dot != std::string_view::npos && dot > 0 && name.size() - dot + marker.size() <= limit / 2) {
        stem = name.substr(0, dot);
        extension = name.substr(dot);
    }
    const size_t room = limit - std::min(limit, marker.size() + extension.size());
    if (stem.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem = stem.substr(0, cut);
        while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.remove_suffix(1);
        if (stem.empty()) stem = fallback_name;
    }
    return std::string(stem).append(marker).append(extension);
}

}  // namespace

bool is_reserved_name_char(char32_t c) {
    return c < 0x20 || std::u32string_view(U"<>:\"/\\|?*").find(c) != std::u32string_view::npos;
}

std::string sanitize_filename(std::string_view name) {
    const size_t sep = name.find_last_of("/\\");
    std::string out = valid_utf8(sep == std::string_view::npos ? name : name.substr(sep + 1));
    strip_bidi_controls(out);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (is_reserved_name_char(byte)) c = '_';
    }
    while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
    if (out.empty()) return std::string(fallback_name);
    if (out.size() > max_name_bytes) out = fitted_name(out, "", max_name_bytes);
    return out;
}

std::string filename_from_disposition(CURL* handle, std::string_view value, std::string_view effective_url) {
    const auto parameters = header_parameters(value);
    if (const std::string* extended = parameter(parameters, "filename*")) {
        if (auto name = decode_extended_value(handle, *extended)) return sanitize_filename(*name);
    }
    if (const std::string* plain = parameter(parameters, "filename"); plain != nullptr && !plain->empty()) {
        return sanitize_filename(*plain);
    }
    return name_from_url(handle, effective_url);
}

std::string filename_from_response(CURL* handle, std::string_view effective_url) {
    curl_header* header = nullptr;
    std::string_view value;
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
    return ec || status.type() == std::filesystem::file_type::not_found;
}

// The n-th candidate name, short enough that `reserve` more bytes still fit in a name.
std::filesystem::path numbered(const std::filesystem::path& path, unsigned long long n, size_t reserve) {
    const std::string name = path.filename().string();
    const std::string marker = n == 0 ? std::string() : fmt::format(" ({})", n);
    const size_t limit = max_name_bytes - std::min(reserve, max_name_bytes / 2);
    if (n == 0 && name.size() <= limit) return path;
    return path.parent_path() / fitted_name(name, marker, limit);
}

}  // namespace

std::filesystem::path unique_path(const std::filesystem::path& path) {
    for (unsigned long long n = 0;; ++n) {
        auto candidate = numbered(path, n, 0);
        if (is_free(candidate)) return candidate;
    }
}

std::filesystem::path claim_unique_path(const std::filesystem::path& path, std::string_view claim_suffix) {
    for (unsigned long long n = 0;; ++n) {
        auto candidate = numbered(path, n, claim_suffix.size());
        if (!is_free(candidate)) continue;
        switch (platform::create_new_file(std::filesystem::path(candidate.string() + std::string(claim_suffix)))) {
            case platform::CreateResult::created: return candidate;
            case platform::CreateResult::exists: continue;
            case platform::CreateResult::failed: return candidate;
        }
    }
}

namespace {

// Where a folder really is, absolute, without links, "..", or a trailing separator.
std::filesystem::path real_folder(const std::filesystem::path& folder, std::error_code& ec) {
    std::filesystem::path real = std::filesystem::absolute(folder, ec);
    if (!ec) real = std::filesystem::weakly_canonical(real, ec);
    if (!real.has_filename() && real.has_relative_path()) real = real.parent_path();
    return real;
}

}  // namespace

bool is_inside_folder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path name = file.filename();
    if (folder.empty() || name.empty() || name == "." || name == "..") return false;
    std::error_code ec;
    const std::filesystem::path base = real_folder(folder, ec);
    if (ec) return false;
    const std::filesystem::path parent = real_folder(file.has_parent_path() ? file.parent_path() : ".", ec);
    if (ec) return false;
    return std::mismatch(base.begin(), base.end(), parent.begin(), parent.end()).first == base.end();
}

std::optional<std::filesystem::path> move_to_free_name(const std::filesystem::path& from,
                                                       const std::filesystem::path& path) {
    for (unsigned n = 0; n < max_free_name_tries; ++n) {
        auto candidate = numbered(path, n, 0);
        switch (platform::move_without_replacing(from, candidate)) {
            case platform::MoveResult::moved: return candidate;
            case platform::MoveResult::exists: continue;
            case platform::MoveResult::failed: return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace zandrel::engine

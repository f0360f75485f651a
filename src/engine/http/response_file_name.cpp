#include "engine/http/response_file_name.h"

#include <curl/curl.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/util/file_names.h"
#include "engine/util/text_utils.h"

namespace zandrel::engine {

std::string url_decode(CURL* handle, std::string_view text) {
    // libcurl takes a length of 0 as "up to the NUL", which a view need not have.
    if (text.empty()) return {};
    int out_length = 0;
    char* decoded = curl_easy_unescape(handle, text.data(), static_cast<int>(text.size()), &out_length);
    if (decoded == nullptr) return std::string(text);
    std::string result(decoded, static_cast<size_t>(out_length));
    curl_free(decoded);
    return result;
}

namespace {

constexpr std::string_view fallback_name = "download";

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
    return bytes;  // UTF-8, or a charset we do not know: sanitize_server_filename makes it valid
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
    return sanitize_server_filename(url_decode(handle, url.substr(slash + 1)));
}

}  // namespace

std::string filename_from_disposition(CURL* handle, std::string_view value, std::string_view effective_url) {
    const auto parameters = header_parameters(value);
    if (const std::string* extended = parameter(parameters, "filename*")) {
        if (auto name = decode_extended_value(handle, *extended)) return sanitize_server_filename(*name);
    }
    if (const std::string* plain = parameter(parameters, "filename"); plain != nullptr && !plain->empty()) {
        return sanitize_server_filename(*plain);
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

}  // namespace zandrel::engine

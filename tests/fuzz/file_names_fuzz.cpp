// A Content-Disposition value and an address, split at the first line break: every name chosen
// from them must be safe to create and to write into a list file.
#include <curl/curl.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/http/response_file_name.h"
#include "engine/util/file_names.h"
#include "engine/util/text_utils.h"

namespace {

void check_name(const std::string& name) {
    using zandrel::engine::sanitize_filename;
    using zandrel::engine::valid_utf8;
    if (name.empty() || name.size() > 255 || valid_utf8(name) != name) std::abort();
    if (name.find_first_of("/\\<>:\"|?*") != std::string::npos) std::abort();
    for (unsigned char c : name) {
        if (c < 0x20) std::abort();
    }
    if (name.back() == '.' || name.back() == ' ') std::abort();
    if (name.find("\u202E") != std::string::npos) std::abort();
    if (sanitize_filename(name) != name) std::abort();  // a chosen name is already clean
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CURL* const handle = curl_easy_init();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string_view disposition = input.substr(0, newline);
    const std::string_view url = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    check_name(zandrel::engine::filename_from_disposition(handle, disposition, url));
    check_name(zandrel::engine::filename_from_disposition(handle, "", url));
    check_name(zandrel::engine::sanitize_filename(input));
    return 0;
}

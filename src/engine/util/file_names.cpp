/*
 * Turns arbitrary text into usable file names, finds or takes names still free in a folder, and
 * tells whether an entry lies inside a folder or is one recorded earlier. The searches for a free
 * name share one sequence, built by numbered(): the path itself, then " (1)", " (2)" and so on
 * before the extension, cut by fitted_name() where needed. unique_path only looks,
 * claim_unique_path leaves a created twin file as its mark, and move_to_free_name takes the name
 * by moving. No state is kept between calls; what is taken is read from the file system.
 */
#include "engine/util/file_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/util/text_utils.h"
#include "platform/files.h"

namespace zandrel::engine {

namespace {

constexpr std::string_view fallback_name = "download";
// The longest file name, in bytes, of the Linux file systems.
constexpr size_t max_name_bytes = 255;

// `name` with `marker` before its extension, the stem cut on a character boundary so that the
// result holds at most `limit` bytes. An "extension" that would leave less than half of the room
// to the stem is not kept apart.
std::string fitted_name(std::string_view name, std::string_view marker, size_t limit) {
    const size_t dot = name.rfind('.');
    std::string_view stem = name, extension;
    // A dot in first place starts no extension, so ".bashrc" is numbered as ".bashrc (1)". With a
    // limit of 255, marker and extension together may take up to 127 bytes.
    if (dot != std::string_view::npos && dot > 0 && name.size() - dot + marker.size() <= limit / 2) {
        stem = name.substr(0, dot);
        extension = name.substr(dot);
    }
    // With limit 255, marker " (12)" and extension ".mp4", 246 bytes remain for the stem.
    const size_t room = limit - std::min(limit, marker.size() + extension.size());
    if (stem.size() > room) {
        // stem[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte, the
        // cut moves back to the lead byte, so the split character goes as a whole.
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem = stem.substr(0, cut);
        while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.remove_suffix(1);
        if (stem.empty()) stem = fallback_name;
    }
    return std::string(stem).append(marker).append(extension);
}

}  // namespace

// No value from 0x80 up matches, so sanitize_filename can test UTF-8 byte by byte without damaging
// multi-byte characters.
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
    // Removing one ending can expose another, hence the loop: "a.mp4.zandrelpart. " loses the
    // blank, the dot and then the suffix, leaving "a.mp4".
    while (!out.empty()) {
        if (out.back() == '.' || out.back() == ' ') out.pop_back();
        else if (out.ends_with(temp_file_suffix))
            out.resize(out.size() - temp_file_suffix.size());
        else
            break;
    }
    if (out.empty()) return std::string(fallback_name);
    if (out.size() > max_name_bytes) out = fitted_name(out, "", max_name_bytes);
    return out;
}

// The dots go last because sanitizing can bring one to the front, as when a folder part or a
// direction control stood before it.
std::string sanitize_server_filename(std::string_view name) {
    std::string out = sanitize_filename(name);
    const size_t first = out.find_first_not_of('.');
    if (first == std::string::npos) return std::string(fallback_name);
    out.erase(0, first);
    return out;
}

namespace {

bool is_free(const std::filesystem::path& p) {
    // A dangling link still names something: writing through it would land elsewhere.
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(p, ec);
    // A lookup that fails counts as free. Counted as taken, it would keep unique_path counting
    // without end in a folder that cannot be searched.
    return ec || status.type() == std::filesystem::file_type::not_found;
}

// The n-th candidate name, short enough that `reserve` more bytes still fit in a name.
std::filesystem::path numbered(const std::filesystem::path& path, unsigned long long n, size_t reserve) {
    const std::string name = path.filename().string();
    const std::string marker = n == 0 ? std::string() : fmt::format(" ({})", n);
    // A reserve of 12 bytes, the length of ".zandrelpart", leaves 243 for the candidate.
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

namespace {

// "taken" sends the search on to the next number, while "unclaimable" ends it with the current
// candidate.
enum class Claim { claimed, taken, unclaimable };

Claim try_claim(const std::filesystem::path& candidate, std::string_view claim_suffix) {
    if (!is_free(candidate)) return Claim::taken;
    switch (platform::create_new_file(std::filesystem::path(candidate.string() + std::string(claim_suffix)))) {
        case platform::CreateResult::created: return Claim::claimed;
        case platform::CreateResult::exists: return Claim::taken;
        case platform::CreateResult::failed: return Claim::unclaimable;
    }
    return Claim::unclaimable;
}

}  // namespace

std::filesystem::path claim_unique_path(const std::filesystem::path& path, std::string_view claim_suffix) {
    // The name itself, the usual case, costs two calls. Past a taken one the folder is read
    // once, instead of two calls for each of maybe thousands of numbered names already there.
    const auto first = numbered(path, 0, claim_suffix.size());
    if (try_claim(first, claim_suffix) != Claim::taken) return first;
    std::unordered_set<std::string> names;
    std::error_code ec;
    // A bare file name has an empty parent path, which cannot be listed, so the current folder is
    // named explicitly.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // A read error just ends the listing. The set then only saves fewer calls, since try_claim
    // still checks each candidate that is not in it.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        names.insert(it->path().filename().string());
    }
    for (unsigned long long n = 1;; ++n) {
        auto candidate = numbered(path, n, claim_suffix.size());
        const std::string name = candidate.filename().string();
        // With "a.mp4", "a (1).mp4" and the twin of "a (2).mp4" present, the first candidate tried
        // here is "a (3).mp4".
        if (names.contains(name) || names.contains(name + std::string(claim_suffix))) continue;
        // Whatever came in since the folder was read is still found here.
        if (try_claim(candidate, claim_suffix) != Claim::taken) return candidate;
    }
}

namespace {

// Where a folder really is, absolute, without links, "..", or a trailing separator.
std::filesystem::path real_folder(const std::filesystem::path& folder, std::error_code& ec) {
    std::filesystem::path real = std::filesystem::absolute(folder, ec);
    if (!ec) real = std::filesystem::weakly_canonical(real, ec);
    // A trailing separator would add an empty last component and spoil the comparison in
    // is_inside_folder. The root folder has no relative part and stays as it is.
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
    // Compares whole components, not text: "/data/dl2" is not inside "/data/dl". A file directly
    // in the folder counts, as its parent then equals the base.
    return std::mismatch(base.begin(), base.end(), parent.begin(), parent.end()).first == base.end();
}

std::optional<std::filesystem::path> move_to_free_name(const std::filesystem::path& from,
                                                       const std::filesystem::path& path) {
    for (unsigned n = 0; n < max_free_name_tries; ++n) {
        auto candidate = numbered(path, n, 0);
        switch (platform::move_without_replacing(from, candidate)) {
            case platform::MoveResult::moved: return candidate;
            case platform::MoveResult::exists: continue;
            // Only a taken name leads to another try; any other failure would not be cured by a
            // new number.
            case platform::MoveResult::failed: return std::nullopt;
        }
    }
    return std::nullopt;
}

// Must use the same numbering and limit as move_to_free_name. A name without a match does not end
// the search, because entries with lower numbers may have been removed since the move.
std::optional<std::filesystem::path> find_moved_entry(const std::filesystem::path& path, std::string_view identity) {
    if (identity.empty()) return std::nullopt;
    for (unsigned n = 0; n < max_free_name_tries; ++n) {
        auto candidate = numbered(path, n, 0);
        if (has_identity(candidate, identity)) return candidate;
    }
    return std::nullopt;
}

std::string identity_text(const std::optional<platform::FileIdentity>& identity) {
    if (!identity) return {};
    // The colon keeps pairs apart: device 1 with inode 23 and device 12 with inode 3 would
    // otherwise both read "123".
    return std::to_string(identity->device) + ":" + std::to_string(identity->inode);
}

std::string identity_of(const std::filesystem::path& path) { return identity_text(platform::file_identity(path)); }

std::string identity_of(int fd) { return identity_text(platform::file_identity(fd)); }

bool has_identity(const std::filesystem::path& path, std::string_view identity) {
    // Without the check for empty, a missing entry, whose identity text is empty too, would match
    // a record that has none.
    return !identity.empty() && identity_of(path) == identity;
}

}  // namespace zandrel::engine

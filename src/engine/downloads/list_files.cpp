#include "engine/downloads/list_files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/error_codes.h"
#include "engine/http/network_config.h"
#include "engine/http/transfer_error.h"
#include "engine/media/media_command.h"
#include "engine/record/download_fields.h"
#include "engine/util/clock.h"
#include "engine/util/file_names.h"
#include "engine/util/text_utils.h"
#include "platform/files.h"
#include "platform/instance_lock.h"

namespace zandrel::engine {

using nlohmann::json;

bool is_download_id(std::string_view id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

namespace {

template <typename T>
T plain_value(const T& value) {
    return value;
}
template <typename T>
T plain_value(const CopyableAtomic<T>& value) {
    return value.load();
}

template <typename Field, typename T>
void write_field(json& j, const Field& field, const T& value) {
    if (field.form == ListForm::none) return;
    json& slot = j[field.key];
    if constexpr (std::is_same_v<T, core::Error>) {
        // Older programs read the text alone; newer ones word the failure from the rest.
        slot = value.message;
        if (!value.empty()) {
            j["error"] = {{"code", value.code},
                          {"kind", core::kind_entry(value.kind).name},
                          {"args", value.args},
                          {"detail", value.detail}};
        }
    } else if constexpr (std::is_enum_v<T>) {
        slot = static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        const bool address = field.form == ListForm::address || field.form == ListForm::required_address;
        slot = address ? percent_encode_ill_formed(value) : value;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        const bool in_seconds = field.form == ListForm::moment || field.form == ListForm::seconds;
        slot = in_seconds ? ticks_to_seconds(value) : value;
        // The same moment to the tick: downloads added within one second keep their order.
        if (field.form == ListForm::moment) j[std::string(field.key) + "_ticks"] = value;
    } else {
        slot = value;
    }
}

}  // namespace

std::string list_file_text(const DownloadInfo& info, const std::vector<SegmentSnapshot>& segments,
                           const std::vector<OwnedFile>& media_files) {
    json segs = json::array();
    // In file order: the list holds pieces taken over from slow connections after the others.
    std::vector<SegmentSnapshot> ordered = segments;
    std::ranges::stable_sort(ordered, {}, &SegmentSnapshot::start);
    for (const auto& s : ordered) {
        segs.push_back(
            {{"start", s.start}, {"total", s.length}, {"downloaded", s.downloaded}, {"complete", s.complete}});
    }
    json files = json::array();
    for (const OwnedFile& file : media_files) {
        if (file.identity.empty()) {
            files.push_back(file.path);
        } else {
            files.push_back({{"path", file.path}, {"identity", file.identity}});
        }
    }
    json j = {{"version", list_file_version}, {"media_files", files}, {"segments", segs}};
    for_each_download_field([&](const auto& field) { write_field(j, field, plain_value(info.*field.member)); });
    // Older programs know a folder only by its trailing separator.
    if (info.output_is_folder && !info.output_path.ends_with('/')) j["output_path"] = info.output_path + "/";
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

namespace {

// An integer field; `fallback` when missing. Anything but an integer the field's type holds is a
// value of the wrong type, which fails the entry: a cast would wrap it or be undefined.
template <typename T>
T integer(const json& j, const char* key, T fallback) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    const bool fits = it->is_number_unsigned()
                          ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                          : it->is_number_integer() && std::in_range<T>(it->get<int64_t>());
    if (!fits) throw json::type_error::create(302, fmt::format("{} is not an integer in its range", key), &*it);
    return it->is_number_unsigned() ? static_cast<T>(it->get<uint64_t>()) : static_cast<T>(it->get<int64_t>());
}

// A time in seconds; one the tick clock cannot hold is unknown (0), as when missing.
int64_t time_ticks(const json& j, const char* key) {
    const int64_t seconds = integer<int64_t>(j, key, 0);
    constexpr int64_t limit = std::numeric_limits<int64_t>::max() / ticks_per_second;
    return seconds < -limit || seconds > limit ? 0 : seconds_to_ticks(seconds);
}

// A failure as written above. A kind this program does not know, or an "error" it cannot read,
// leaves the text alone, which is then shown as it is.
core::Error failure_from_json(const json& j, const char* key) {
    core::Error error;
    error.message = j.value(key, std::string());
    const auto it = j.find("error");
    if (it == j.end() || !it->is_object()) return error;
    try {
        const core::KindEntry* kind = core::kind_named(it->value("kind", std::string()));
        core::Error full = error;
        full.code = integer<int32_t>(*it, "code", 0);
        full.detail = it->value("detail", std::string());
        full.args = it->value("args", std::vector<std::string>());
        if (kind != nullptr) full.kind = kind->kind;
        return full;
    } catch (const std::exception&) {
        return error;
    }
}

// Older programs wrote a failure as its English text alone: "[where] message", a server's status
// as "HTTP 404", libcurl's own words, a path after its sentence. Read as the kinds they stand for,
// they are worded in the user's language as those programs worded them; `url` names the server.
core::Error older_failure(std::string_view text, std::string_view url) {
    std::string_view detail;
    if (const size_t end = text.find("] "); text.starts_with('[') && end != std::string_view::npos) {
        detail = text.substr(1, end - 1);
        text.remove_prefix(end + 2);
    }
    int status = 0;
    if (text.size() == 8 && text.starts_with("HTTP ") &&
        std::from_chars(text.data() + 5, text.data() + 8, status).ptr == text.data() + 8 && status >= 100) {
        return http_status_error(status, 0, detail);
    }
    for (const CURLcode result :
         {CURLE_UNSUPPORTED_PROTOCOL, CURLE_COULDNT_RESOLVE_HOST, CURLE_COULDNT_CONNECT, CURLE_PARTIAL_FILE,
          CURLE_OPERATION_TIMEDOUT, CURLE_SSL_CONNECT_ERROR, CURLE_PEER_FAILED_VERIFICATION, CURLE_TOO_MANY_REDIRECTS,
          CURLE_GOT_NOTHING, CURLE_SEND_ERROR, CURLE_RECV_ERROR}) {
        if (text == curl_easy_strerror(result)) return transfer_error(address_host(url), result, {}, 0, detail);
    }
    constexpr std::string_view temp_file = "Cannot create temp file: ";
    if (text.starts_with(temp_file) && text.size() > temp_file.size()) {
        return core::error_of(core::Kind::cannot_create_temp_file, {std::string(text.substr(temp_file.size()))},
                              detail);
    }
    if (text == "Site dosya yerine web sayfası gönderdi") {
        return core::error_of(core::Kind::web_page_instead_of_file, {}, detail);
    }
    for (const core::KindEntry& entry : core::kinds) {
        const bool whole = entry.kind != core::Kind::text &&
                           std::string_view(entry.sentence).find('%') == std::string_view::npos;
        if (whole && text == entry.sentence) return core::error_of(entry.kind, {}, detail);
    }
    return core::Error{0, std::string(text), std::string(detail), core::Kind::text, {}};
}

template <typename Field, typename T>
void read_field(const json& j, const Field& field, T& value) {
    const char* key = field.key;
    if (field.form == ListForm::none) return;
    if constexpr (std::is_same_v<T, core::Error>) {
        value = failure_from_json(j, key);
    } else if constexpr (std::is_same_v<T, DownloadState>) {
        // An unknown state number would mean nothing to any reader: it comes back as Pending.
        const int64_t state = integer<int64_t>(j, key, 0);
        value = state_from_int(std::in_range<int>(state) ? static_cast<int>(state) : -1);
    } else if constexpr (std::is_same_v<T, WhenDone>) {
        value = when_done_from_int(integer<int32_t>(j, key, static_cast<int32_t>(value)));
    } else if constexpr (std::is_same_v<T, std::string>) {
        const bool required = field.form == ListForm::required || field.form == ListForm::required_address;
        value = required ? j.at(key).template get<std::string>() : j.value(key, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = j.value(key, value);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (field.form == ListForm::moment) {
            value = time_ticks(j, key);
            // Older programs write whole seconds only and drop the ticks; a value that is not the
            // same second was not written with these seconds and is left alone.
            if (const int64_t ticks = integer<int64_t>(j, (std::string(key) + "_ticks").c_str(), 0);
                value != 0 && ticks_to_seconds(ticks) == ticks_to_seconds(value)) {
                value = ticks;
            }
        } else if (field.form == ListForm::seconds) {
            if (const int64_t done = time_ticks(j, key); done > 0) value = done;
        } else {
            value = integer<int64_t>(j, key, value);
        }
    } else {
        value = integer<T>(j, key, value);  // the record's default when missing
    }
}

// A folder's path without the separator that older programs mark it with. Their files name no
// flag: a path ending in a slash or a backslash is a folder there.
void read_output_folder(const json& j, DownloadInfo& info) {
    std::string& path = info.output_path;
    const bool older = !j.contains("output_is_folder");
    auto separator_last = [&] { return path.ends_with('/') || (older && path.ends_with('\\')); };
    if (older) info.output_is_folder = separator_last();
    if (!info.output_is_folder) return;
    while (path.size() > 1 && separator_last()) path.pop_back();
}

DownloadInfo info_from_json(const json& j) {
    DownloadInfo info;
    for_each_download_field([&](const auto& field) {
        auto value = plain_value(info.*field.member);
        read_field(j, field, value);
        info.*field.member = value;
    });
    read_output_folder(j, info);
    if (!j.contains("error")) {
        // Older programs wrote their state's text where the failure goes ("Paused"); it is none.
        if (info.state != DownloadState::Failed) info.error = {};
        if (!info.error.empty()) info.error = older_failure(info.error.message, info.url);
    }
    if (const auto it = j.find("segments"); it != j.end()) {
        int32_t index = 0;
        for (const json& s : it->get_ref<const json::array_t&>()) {
            Segment seg;
            seg.index = index++;
            if (!s.is_object()) throw json::type_error::create(302, "segment is not a JSON object", &s);
            seg.start = integer<int64_t>(s, "start", 0);
            seg.length = integer<int64_t>(s, "total", -1);
            // An end past the last offset cannot be: such a segment does not fit any file.
            const bool ends = seg.length >= 1 && seg.start <= std::numeric_limits<int64_t>::max() - (seg.length - 1);
            seg.end = ends ? seg.start + seg.length - 1 : -1;
            seg.downloaded = integer<int64_t>(s, "downloaded", 0);
            seg.published = seg.downloaded.load();
            seg.complete = s.value("complete", false);
            info.segments.push_back(seg);
        }
    }
    return info;
}

// True when the segments cover the file from its first byte to its last, in order, within the
// number of segments a plan ever has. Of a file of unknown size only one segment from 0 is.
bool covers_the_file(const std::vector<Segment>& segments, int64_t total) {
    if (segments.size() > max_pieces) return false;
    if (total <= 0) return segments.size() == 1 && segments[0].start == 0 && segments[0].length < 1;
    int64_t next = 0;
    for (const Segment& s : segments) {
        if (s.start != next || s.length < 1 || s.length > total - next) return false;
        next += s.length;
    }
    return next == total;
}

// The list file may have been edited: resume only into the program's own temporary file and only
// from progress that fits its segments.
void distrust_foreign_resume_data(DownloadInfo& info) {
    const bool foreign_temp = !info.temp_path.empty() && info.temp_path != temp_file_path(info.output_path);
    // Without a temporary file a plan can only be one whose file this download placed.
    const bool placed_by_no_one = info.temp_path.empty() && info.output_identity.empty() && !info.segments.empty() &&
                                  info.state != DownloadState::Completed;
    if (foreign_temp || placed_by_no_one) {
        // The bytes are in a file that is not ours: plan the download anew from the probe.
        info.temp_path.clear();
        info.temp_identity.clear();
        info.segments.clear();
        info.downloaded = 0;
        return;
    }
    if (info.segments.empty()) return;
    const int64_t total = info.total_size;
    bool repaired = false;
    if (!covers_the_file(info.segments, total)) {
        Segment whole;
        whole.length = total > 0 ? total : -1;
        whole.end = total > 0 ? total - 1 : -1;
        info.segments.assign(1, whole);
        repaired = true;
    }
    int64_t sum = 0;
    for (Segment& s : info.segments) {
        const int64_t done = s.downloaded;
        const bool fits = s.length < 1 ? done >= 0 : done >= 0 && done <= s.length && (!s.complete || done == s.length);
        if (!fits) {
            s.downloaded = 0;
            s.published = 0;
            s.complete = false;
            repaired = true;
        }
        sum += s.downloaded;
    }
    // The stored total may lag its segments a little; only a repaired plan needs a new one.
    if (repaired) info.downloaded = sum;
}

// Only files in the download's own folder are ever deleted with it.
void distrust_foreign_media_files(ListEntry& entry) {
    const std::filesystem::path folder = media_files_folder(entry.info);
    std::erase_if(entry.media_files,
                  [&folder](const OwnedFile& file) { return !is_own_media_file(path_from_utf8(file.path), folder); });
}

std::vector<OwnedFile> media_files_from_json(const json& j) {
    std::vector<OwnedFile> files;
    try {
        if (const auto it = j.find("media_files"); it != j.end()) {
            for (const json& file : it->get_ref<const json::array_t&>()) {
                if (file.is_string()) {
                    files.push_back({file.get<std::string>(), {}});
                } else {
                    files.push_back({file.at("path").get<std::string>(), file.value("identity", std::string())});
                }
            }
        }
    } catch (const std::exception&) {
        files.clear();
    }
    return files;
}

}  // namespace

core::Result<ListEntry> read_list_file(const std::string& path) {
    std::string text;
    switch (platform::read_small_regular_file(path_from_utf8(path), max_list_file_size, text)) {
        case platform::SmallFileRead::read: break;
        case platform::SmallFileRead::cannot_open: return core::fail(core::Kind::list_entry_not_found);
        case platform::SmallFileRead::not_regular: return core::fail(core::Kind::list_entry_not_a_file);
        case platform::SmallFileRead::too_large: return core::fail(core::Kind::list_entry_too_large);
    }
    // Parsing from memory is several times faster than from a stream, which counts at start-up.
    return list_entry_from_text(text);
}

core::Result<ListEntry> list_entry_from_text(std::string_view text) {
    try {
        const json j = json::parse(text);
        if (!j.is_object()) throw json::type_error::create(302, "list entry is not a JSON object", &j);
        ListEntry entry{info_from_json(j), media_files_from_json(j)};
        if (!is_download_id(entry.info.id)) {
            return core::fail(core::Kind::list_entry_foreign_id);
        }
        distrust_foreign_resume_data(entry.info);
        distrust_foreign_media_files(entry);
        return entry;
    } catch (const std::exception& e) {
        return core::make_error(core::code::cannot_read, e.what());
    }
}

core::Result<DownloadInfo> read_list_entry(const std::string& path) {
    auto entry = read_list_file(path);
    if (!entry) return std::unexpected(entry.error());
    return std::move(entry->info);
}

namespace {

std::error_code last_system_error() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

// Writes the whole of `text` into `file` (a twin or the spare), never through a link; with
// `writeback` its bytes start for the disk at once. The system's reason when it could not; the
// file is gone then.
std::error_code write_whole(const std::string& file, const std::string& text, bool writeback) {
    std::error_code failure;
    {
        platform::UniqueFd out = platform::open_for_writing(path_from_utf8(file), true);
        if (!out) {
            failure = last_system_error();
            // A link in the file's place is never written through: it goes, so the next write can succeed.
            if (failure == std::errc::too_many_symbolic_link_levels) std::remove(file.c_str());
            return failure;
        }
        errno = 0;
        if (!platform::write_all(out.get(), text)) {
            failure = last_system_error();
        } else if (writeback) {
            platform::start_writeback(out.get());
        }
    }
    if (failure) std::remove(file.c_str());
    return failure;
}

// The system's reason when the file could not be written; the twin is gone then.
std::error_code write_through_twin(const std::string& path, const std::string& text) {
    const std::string twin = path + ".tmp";
    // A rename onto an older file makes the file system write the new bytes first.
    if (const std::error_code failure = write_whole(twin, text, false)) return failure;
    if (std::rename(twin.c_str(), path.c_str()) == 0) return {};
    const std::error_code failure = last_system_error();
    std::remove(twin.c_str());
    return failure;
}

}  // namespace

core::Result<> write_list_file(const std::string& path, const std::string& text) {
    if (const std::error_code failure = write_through_twin(path, text)) {
        return core::fail(core::Kind::cannot_write_list, {failure.message()});
    }
    return {};
}

bool ListFolder::newest_locked(const std::string& id, uint64_t ticket) {
    uint64_t& newest = newest_[id];
    if (newest > ticket) return false;
    newest = ticket;
    return true;
}

ListFolder::~ListFolder() {
    // Only the spare of the folder this object locked: in a folder made anew it may be another's.
    if (folder_lock_ && platform::file_identity(dir_) == folder_seen_) {
        std::error_code ec;
        std::filesystem::remove(dir_ / list_spare_name, ec);
    }
}

std::error_code ListFolder::prepare_locked() {
    std::optional<platform::FileIdentity> folder = platform::file_identity(dir_);
    if (folder && folder == folder_seen_) return {};
    if (!folder) {
        std::error_code failure;
        std::filesystem::create_directories(dir_, failure);
        if (failure) return failure;
        folder = platform::file_identity(dir_);
    }
    folder_lock_.reset();
    spare_kept_ = false;
    auto lock = platform::try_lock_folder(dir_);
    // Only a definite answer stands until the folder changes: a folder that could not be opened
    // is tried again at the next write.
    if (!lock) return {};
    folder_seen_ = folder;
    if (*lock) folder_lock_ = std::move(**lock);
    return {};
}

std::error_code ListFolder::write_through_spare_locked(const std::string& path, const std::string& text) {
    const std::string spare = to_utf8(dir_ / list_spare_name);
    // A swap, unlike a rename onto an older file, does not make the file system write the new
    // bytes before the names, which a power cut could leave naming an empty file. Emptying a
    // spare that holds bytes does (when the file is closed); a spare made now is sent on its way
    // here, when a swap is to follow.
    const bool writeback = !spare_kept_ && platform::file_identity(path_from_utf8(path)).has_value();
    spare_kept_ = false;
    if (const std::error_code failure = write_whole(spare, text, writeback)) return failure;
    switch (platform::exchange_files(path_from_utf8(spare), path_from_utf8(path))) {
        case platform::ExchangeResult::exchanged: spare_kept_ = true; return {};
        case platform::ExchangeResult::missing: break;  // the download's first file takes the spare
        case platform::ExchangeResult::unsupported: can_swap_ = false; break;
        case platform::ExchangeResult::failed: return last_system_error();
    }
    if (std::rename(spare.c_str(), path.c_str()) != 0) return last_system_error();
    return {};
}

std::error_code ListFolder::write(const std::string& id, uint64_t ticket, const std::string& text) {
    if (!is_download_id(id)) return std::make_error_code(std::errc::invalid_argument);
    std::lock_guard lock(mutex_);
    if (!newest_locked(id, ticket)) return {};  // a newer copy is on disk already
    if (const std::error_code failure = prepare_locked()) return failure;
    const std::string path = to_utf8(dir_ / (id + ".json"));
    if (folder_lock_ && can_swap_) return write_through_spare_locked(path, text);
    return write_through_twin(path, text);
}

void ListFolder::remove(const std::string& id, uint64_t ticket) {
    if (!is_download_id(id)) return;
    std::lock_guard lock(mutex_);
    if (!newest_locked(id, ticket)) return;
    std::error_code ec;
    std::filesystem::remove(dir_ / (id + ".json"), ec);
}

}  // namespace zandrel::engine

#include "engine/downloads/list_files.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/error_codes.h"
#include "engine/util/clock.h"
#include "engine/http/network_config.h"
#include "engine/media/media_command.h"
#include "engine/util/text_utils.h"
#include "platform/files.h"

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

std::string list_file_text(const DownloadInfo& info, const std::vector<SegmentSnapshot>& segments,
                           const std::vector<std::string>& media_files) {
    json segs = json::array();
    // In file order: the list holds pieces taken over from slow connections after the others.
    std::vector<SegmentSnapshot> ordered = segments;
    std::ranges::stable_sort(ordered, {}, &SegmentSnapshot::start);
    for (const auto& s : ordered) {
        segs.push_back(
            {{"start", s.start}, {"total", s.length}, {"downloaded", s.downloaded}, {"complete", s.complete}});
    }
    const json j = {
        {"version", list_file_version},
        {"id", info.id},
        {"url", percent_encode_ill_formed(info.url)},
        {"referer", percent_encode_ill_formed(info.referer)},
        {"user_agent", info.user_agent},
        {"origin", percent_encode_ill_formed(info.origin)},
        {"output_path", info.output_path},
        {"temp_path", info.temp_path},
        {"suggested_filename", info.suggested_filename},
        {"media_format", info.media_format},
        {"media_section", info.media_section},
        {"notice", info.notice},
        {"media_full_size", info.media_full_size},
        {"image_format", info.image_format},
        {"remove_background", info.remove_background},
        {"sort_by_type", info.sort_by_type},
        {"smart_speed", info.smart_speed},
        {"subtitles", info.subtitles},
        {"subtitle_lang", info.subtitle_lang},
        {"embed_subtitles", info.embed_subtitles},
        {"open_when_done", info.open_when_done},
        {"media_files", media_files},
        {"total_size", info.total_size.load()},
        {"downloaded", info.downloaded.load()},
        {"etag", info.etag},
        {"last_modified", info.last_modified},
        {"content_type", info.content_type},
        {"supports_range", info.supports_range.load()},
        {"segment_count", info.segment_count.load()},
        {"dynamic_segmentation", info.dynamic_segmentation},
        {"state", static_cast<int>(info.state.load())},
        {"error_message", info.error_message},
        {"speed_limit", info.speed_limit.load()},
        {"created_at", ticks_to_seconds(info.created_at)},
        // The same moment to the tick: downloads added within one second keep their order.
        {"created_at_ticks", info.created_at},
        {"completed_at", ticks_to_seconds(info.completed_at)},
        {"segments", segs},
    };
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

DownloadInfo info_from_json(const json& j) {
    DownloadInfo info;
    info.id = j.at("id").get<std::string>();
    info.url = j.at("url").get<std::string>();
    info.referer = j.value("referer", std::string());
    info.user_agent = j.value("user_agent", std::string());
    info.origin = j.value("origin", std::string());
    info.output_path = j.value("output_path", std::string());
    info.temp_path = j.value("temp_path", std::string());
    info.suggested_filename = j.value("suggested_filename", std::string());
    info.media_format = j.value("media_format", std::string());
    info.media_section = j.value("media_section", std::string());
    info.notice = j.value("notice", std::string());
    info.media_full_size = integer<int64_t>(j, "media_full_size", -1);
    info.image_format = j.value("image_format", std::string());
    info.remove_background = j.value("remove_background", false);
    info.sort_by_type = j.value("sort_by_type", false);
    info.smart_speed = j.value("smart_speed", false);
    info.subtitles = j.value("subtitles", false);
    info.subtitle_lang = j.value("subtitle_lang", std::string());
    info.embed_subtitles = j.value("embed_subtitles", false);
    info.open_when_done = integer<int32_t>(j, "open_when_done", 0);
    info.total_size = integer<int64_t>(j, "total_size", -1);
    info.downloaded = integer<int64_t>(j, "downloaded", 0);
    info.etag = j.value("etag", std::string());
    info.last_modified = j.value("last_modified", std::string());
    info.content_type = j.value("content_type", std::string());
    info.supports_range = j.value("supports_range", false);
    info.segment_count = integer<uint32_t>(j, "segment_count", 1);
    info.dynamic_segmentation = j.value("dynamic_segmentation", true);
    // An unknown state number would mean nothing to any reader: it comes back as Pending.
    const int64_t state = integer<int64_t>(j, "state", 0);
    info.state = state_from_int(std::in_range<int>(state) ? static_cast<int>(state) : -1);
    info.error_message = j.value("error_message", std::string());
    info.speed_limit = integer<int64_t>(j, "speed_limit", 0);
    info.created_at = time_ticks(j, "created_at");
    // Older programs write whole seconds only and drop this key; a value that is not the same
    // second was not written with this "created_at" and is left alone.
    if (const int64_t ticks = integer<int64_t>(j, "created_at_ticks", 0);
        info.created_at != 0 && ticks_to_seconds(ticks) == ticks_to_seconds(info.created_at)) {
        info.created_at = ticks;
    }
    if (const int64_t done = time_ticks(j, "completed_at"); done > 0) info.completed_at = done;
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
    if (!info.temp_path.empty() && info.temp_path != info.output_path + ".zandrelpart") {
        // The bytes are in a file that is not ours: plan the download anew from the probe.
        info.temp_path.clear();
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
                  [&folder](const std::string& file) { return !is_own_media_file(path_from_utf8(file), folder); });
}

std::vector<std::string> media_files_from_json(const json& j) {
    std::vector<std::string> files;
    try {
        if (const auto it = j.find("media_files"); it != j.end()) files = it->get<std::vector<std::string>>();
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
        case platform::SmallFileRead::cannot_open:
            return core::make_error(core::code::cannot_read, core::msg::list_entry_not_found);
        case platform::SmallFileRead::not_regular:
            return core::make_error(core::code::cannot_read, core::msg::list_entry_not_a_file);
        case platform::SmallFileRead::too_large:
            return core::make_error(core::code::cannot_read, core::msg::list_entry_too_large);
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
            return core::make_error(core::code::cannot_read, core::msg::list_entry_foreign_id);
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
core::Result<> cannot_write_list() {
    return core::make_error(core::code::cannot_write,
                            fmt::format("{}: {}", core::msg::cannot_write_list, std::strerror(errno)));
}
}  // namespace

core::Result<> write_list_file(const std::string& path, const std::string& text) {
    const std::string twin = path + ".tmp";
    {
        platform::UniqueFd out = platform::open_for_writing(path_from_utf8(twin), true);
        if (!out || !platform::write_all(out.get(), text)) return cannot_write_list();
    }
    if (std::rename(twin.c_str(), path.c_str()) != 0) return cannot_write_list();
    return {};
}

bool ListFolder::newest_locked(const std::string& id, uint64_t ticket) {
    uint64_t& newest = newest_[id];
    if (newest > ticket) return false;
    newest = ticket;
    return true;
}

core::Result<> ListFolder::write(const std::string& id, uint64_t ticket, const std::string& text) {
    if (!is_download_id(id)) return core::make_error(core::code::cannot_write, core::msg::invalid_task_id);
    std::lock_guard lock(mutex_);
    if (!newest_locked(id, ticket)) return {};  // a newer copy is on disk already
    try {
        std::filesystem::create_directories(dir_);
        return write_list_file(to_utf8(dir_ / (id + ".json")), text);
    } catch (const std::exception& e) {
        return core::make_error(core::code::cannot_write, e.what());
    }
}

void ListFolder::remove(const std::string& id, uint64_t ticket) {
    if (!is_download_id(id)) return;
    std::lock_guard lock(mutex_);
    if (!newest_locked(id, ticket)) return;
    std::error_code ec;
    std::filesystem::remove(dir_ / (id + ".json"), ec);
}

}  // namespace zandrel::engine

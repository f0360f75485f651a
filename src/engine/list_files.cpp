/*
 * Turns one download into a JSON text and back, and moves that text to and from disk. Saving takes
 * two calls: list_file_text builds the text from the record and a separate segment snapshot, then
 * write_list_file puts it in place of the old file. Loading goes through read_list_file, which
 * parses the text and converts it field by field; read_list_entry is the same with the media file
 * list dropped. The key names are the whole agreement between the two directions, so a key renamed
 * on one side must be renamed on the other. Loading reports failure as an error result, while
 * building the text may throw.
 */
#include "engine/list_files.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/error_codes.h"
#include "engine/clock.h"
#include "engine/text_utils.h"
#include "platform/files.h"

namespace zandrel::engine {

using nlohmann::json;

std::string list_file_text(const DownloadInfo& info, const std::vector<SegmentSnapshot>& segments,
                           const std::vector<std::string>& media_files) {
    // An explicit array, because a default json value is null: a download without segments would
    // be written as null, and info_from_json refuses the whole entry when "segments" is not an
    // array.
    json segs = json::array();
    for (const auto& s : segments) {
        // The length goes under "total". Index and end are not written: info_from_json works them
        // out again from the position and the length.
        segs.push_back({{"start", s.start}, {"total", s.length}, {"downloaded", s.downloaded}, {"complete", s.complete}});
    }
    // Each load is a separate read, so a record that is still changing can give values from
    // slightly different moments.
    const json j = {
        {"version", list_file_version},
        {"id", info.id},
        {"url", info.url},
        {"referer", info.referer},
        {"user_agent", info.user_agent},
        {"origin", info.origin},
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
        {"completed_at", ticks_to_seconds(info.completed_at)},
        {"segments", segs},
    };
    return j.dump();  // strict: invalid UTF-8 throws
}

namespace {

// Only "id" and "url" are required: at() throws without them. Every other key may be missing and
// then takes the default given here, so entries without newer keys still load. A key that is
// present with the wrong type, null included, throws and costs the whole entry.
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
    info.media_full_size = j.value("media_full_size", int64_t{-1});
    info.image_format = j.value("image_format", std::string());
    info.remove_background = j.value("remove_background", false);
    info.sort_by_type = j.value("sort_by_type", false);
    info.smart_speed = j.value("smart_speed", false);
    info.subtitles = j.value("subtitles", false);
    info.subtitle_lang = j.value("subtitle_lang", std::string());
    info.embed_subtitles = j.value("embed_subtitles", false);
    info.open_when_done = j.value("open_when_done", int32_t{0});
    // -1 stands for an unknown size, which keeps it apart from an empty file's 0.
    info.total_size = j.value("total_size", int64_t{-1});
    info.downloaded = j.value("downloaded", int64_t{0});
    info.etag = j.value("etag", std::string());
    info.last_modified = j.value("last_modified", std::string());
    info.content_type = j.value("content_type", std::string());
    info.supports_range = j.value("supports_range", false);
    info.segment_count = j.value("segment_count", uint32_t{1});
    info.dynamic_segmentation = j.value("dynamic_segmentation", true);
    // An unknown state number would mean nothing to any reader: it comes back as Pending.
    info.state = state_from_int(j.value("state", 0));
    info.error_message = j.value("error_message", std::string());
    info.speed_limit = j.value("speed_limit", int64_t{0});
    info.created_at = seconds_to_ticks(j.value("created_at", int64_t{0}));
    // Zero or a missing key leaves the field as a new record has it, instead of storing a
    // converted zero as if it were a time.
    if (const int64_t done = j.value("completed_at", int64_t{0}); done > 0) info.completed_at = seconds_to_ticks(done);
    // Without the key the record simply has no segments.
    if (const auto it = j.find("segments"); it != j.end()) {
        int32_t index = 0;
        for (const json& s : it->get_ref<const json::array_t&>()) {
            Segment seg;
            // The index is the place in the array, so the order in the file matters.
            seg.index = index++;
            seg.start = s.value("start", int64_t{0});
            seg.length = s.value("total", int64_t{-1});
            // The end is inclusive: start 1000 with total 500 ends at 1499. A length below 1 has
            // no last byte and gives -1.
            seg.end = seg.length < 1 ? -1 : seg.start + seg.length - 1;
            seg.downloaded = s.value("downloaded", int64_t{0});
            // Not stored in the file: it begins level with the bytes already done.
            seg.published = seg.downloaded.load();
            seg.complete = s.value("complete", false);
            info.segments.push_back(seg);
        }
    }
    return info;
}

// Catches its own errors, unlike info_from_json: a malformed list, such as one holding a number,
// costs only the list and not the download.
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
    std::ifstream in(path_from_utf8(path), std::ios::binary);
    // Only a failed open gets this fixed message; later failures carry the text of their
    // exception.
    if (!in) return core::make_error(core::code::cannot_read, core::msg::list_entry_not_found);
    try {
        // Parsing from memory is several times faster than from the stream, which counts at start-up.
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The iterators take a read error for the end of the file, so without this test a cut-off
        // text would go to the parser.
        if (in.bad()) throw std::runtime_error("cannot read " + path);
        const json j = json::parse(text);
        // Texts such as "[]" or "7" are valid JSON too; they are refused here with one plain
        // message before any key is looked up.
        if (!j.is_object()) throw json::type_error::create(302, "list entry is not a JSON object", &j);
        return ListEntry{info_from_json(j), media_files_from_json(j)};
    } catch (const std::exception& e) {
        return core::make_error(core::code::cannot_read, e.what());
    }
}

core::Result<DownloadInfo> read_list_entry(const std::string& path) {
    auto entry = read_list_file(path);
    if (!entry) return std::unexpected(entry.error());
    return std::move(entry->info);
}

// The old file stays whole until the rename, so a reader finds either the old text or the new one.
// Calls for the same path share one twin and must not overlap.
core::Result<> write_list_file(const std::string& path, const std::string& text) {
    const std::string twin = path + ".tmp";
    {
        platform::UniqueFd out = platform::open_for_writing(path_from_utf8(twin), true);
        // The target is untouched at this point: after a failure the previous list file still
        // stands, though a partly written twin may remain.
        if (!out || !platform::write_all(out.get(), text)) {
            return core::make_error(core::code::cannot_write, core::msg::cannot_write_list);
        }
    }
    // The twin lies in the same folder, hence on the same file system, which rename needs to
    // replace the target in one step.
    if (std::rename(twin.c_str(), path.c_str()) != 0) {
        return core::make_error(core::code::cannot_write, core::msg::cannot_write_list);
    }
    return {};
}

}  // namespace zandrel::engine

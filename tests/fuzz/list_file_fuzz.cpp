// Any text may lie in the list folder. The reader refuses it or hands on an entry the program could
// have written itself: one of its ids, its own temporary path, a plan that fits the file, media
// files inside the download's folder, a failure of a kind it knows. Written back and read again,
// the entry stays the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/error_codes.h"
#include "engine/downloads/list_files.h"
#include "engine/media/media_command.h"
#include "engine/util/file_names.h"
#include "engine/util/text_utils.h"

namespace {

using namespace zandrel::engine;

void check_plan(const DownloadInfo& info) {
    if (!is_download_id(info.id)) std::abort();
    if (!info.temp_path.empty() && info.temp_path != info.output_path + ".zandrelpart") std::abort();
    const int64_t total = info.total_size;
    int64_t next = 0;
    for (const Segment& s : info.segments) {
        if (s.downloaded < 0 || (s.length >= 1 && s.downloaded > s.length)) std::abort();
        if (total > 0 && (s.start != next || s.length < 1)) std::abort();
        next += total > 0 ? s.length : 0;
    }
    if (total > 0 && !info.segments.empty() && next != total) std::abort();
}

std::string text_of(const ListEntry& entry) {
    std::vector<SegmentSnapshot> segments;
    for (const Segment& s : entry.info.segments) segments.push_back(snapshot_of(s));
    return list_file_text(entry.info, segments, entry.media_files);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto entry = list_entry_from_text(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!entry) return 0;
    check_plan(entry->info);
    // A failure's kind is one of the table's, whatever "error" held.
    const zandrel::core::Kind kind = entry->info.error.kind;
    if (zandrel::core::kind_entry(kind).kind != kind) std::abort();
    for (const OwnedFile& file : entry->media_files) {
        if (!is_inside_folder(path_from_utf8(file.path), media_files_folder(entry->info))) std::abort();
    }
    const std::string text = text_of(*entry);
    const auto again = list_entry_from_text(text);
    if (!again || text_of(*again) != text) std::abort();
    return 0;
}

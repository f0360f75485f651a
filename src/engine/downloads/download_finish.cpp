// After the transfer: web-page check, extension repair, the image hook and the mark of the web.
#include <algorithm>
#include <system_error>

#include "core/error_codes.h"
#include "engine/downloads/download_task.h"
#include "engine/util/file_kinds.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"
#include "platform/files.h"

namespace zandrel::engine {

namespace {

// The mutex guards the hook, which may be replaced while a finishing download fetches it.
struct SharedImageProcessor {
    std::mutex mutex;
    ImageProcessor processor;
};

// A static inside the function is built on first use, and C++ makes that safe between threads. It
// is therefore ready even if another file's static set-up asks for it.
SharedImageProcessor& shared_processor() {
    static SharedImageProcessor shared;
    return shared;
}

// Upper limit for the bytes read from the start of a file to tell its kind; a shorter file gives
// fewer.
constexpr size_t head_size = 512;

// The order matters: first the extension the content suggests, then the one the file has. Content
// seen as .webm may keep the name .mkv, but content seen as .mkv under the name .webm is not
// accepted here.
bool accepted_pair(std::string_view sniffed, std::string_view ext) {
    static constexpr std::pair<std::string_view, std::string_view> pairs[] = {
        {".jpg", ".jpeg"}, {".jpg", ".jfif"}, {".tiff", ".tif"}, {".webm", ".mkv"},
        {".mp4", ".m4a"},  {".mp4", ".mov"},  {".mp4", ".m4v"},
    };
    for (auto [s, e] : pairs) {
        if (s == sniffed && e == ext) return true;
    }
    return false;
}

}  // namespace

void set_image_processor(ImageProcessor processor) {
    auto& shared = shared_processor();
    std::lock_guard lock(shared.mutex);
    shared.processor = std::move(processor);
}

// Returns a copy, so the lock is free again before the caller starts a conversion that may take
// minutes.
ImageProcessor image_processor() {
    auto& shared = shared_processor();
    std::lock_guard lock(shared.mutex);
    return shared.processor;
}

core::Result<> DownloadTask::fail_permanently(core::Error error) {
    auto_retry_allowed_ = false;
    {
        std::lock_guard lock(segment_mutex_);
        info_.segments.clear();
    }
    return std::unexpected(std::move(error));
}

int64_t DownloadTask::completed_bytes() const {
    std::lock_guard lock(segment_mutex_);
    if (info_.segments.empty()) return -1;
    int64_t bytes = 0;
    for (const Segment& s : info_.segments) {
        if (!s.complete) return -1;
        bytes += s.downloaded;
    }
    return bytes;
}

bool DownloadTask::finished_file_in_place() const {
    const int64_t bytes = completed_bytes();
    if (bytes < 0 || info_.output_path.empty()) return false;
    std::error_code ec;
    if (!info_.temp_path.empty() && std::filesystem::exists(path_from_utf8(info_.temp_path), ec)) return false;
    std::string output_identity;
    {
        std::lock_guard lock(run_mutex_);
        output_identity = info_.output_identity;
    }
    // The file placed by this download, and no other file of that name and size, is finished
    // where it lies.
    const std::filesystem::path output = path_from_utf8(info_.output_path);
    return has_identity(output, output_identity) && platform::regular_file_size(output) == bytes;
}

void DownloadTask::take_back_moved_file() {
    std::string temp_identity;
    {
        std::lock_guard lock(run_mutex_);
        temp_identity = info_.temp_identity;
    }
    if (temp_identity.empty() || info_.output_path.empty()) return;
    if (has_identity(path_from_utf8(info_.temp_path), temp_identity)) return;  // not moved
    // Only a whole transfer is moved, and a move keeps the inode. The planned size proves the
    // file whole; a download of unknown size saves its finished bytes before it moves.
    const int64_t total = info_.total_size;
    const int64_t bytes = total > 0 ? total : completed_bytes();
    if (bytes < 0) return;
    const auto moved = find_moved_entry(path_from_utf8(info_.output_path), temp_identity);
    if (!moved || platform::regular_file_size(*moved) != bytes) return;
    place_output(*moved);
    {
        std::lock_guard lock(segment_mutex_);
        int64_t planned = 0;
        for (const Segment& s : info_.segments) planned += s.length >= 1 ? s.length : bytes + 1;
        if (planned != bytes) {
            // The record's plan may lag or be gone: one piece stands for the whole file.
            Segment whole;
            whole.length = bytes;
            whole.end = bytes - 1;
            info_.segments.assign(1, whole);
        }
        for (Segment& s : info_.segments) {
            s.downloaded = s.length;
            s.published = s.length;
            s.complete = true;
        }
        info_.downloaded = bytes;
    }
    info_.total_size = bytes;
    ZLOG_INF("Found the finished file of download {} at {}: it is not downloaded again", id(), info_.output_path);
    if (callbacks_.progress) callbacks_.progress();
}

bool DownloadTask::owns_temp_file() const {
    return !info_.temp_path.empty() && has_identity(path_from_utf8(info_.temp_path), info_.temp_identity);
}

bool DownloadTask::is_own_temp_file(int fd) const {
    return info_.temp_identity.empty() || identity_of(fd) == info_.temp_identity;
}

void DownloadTask::place_output(const std::filesystem::path& file) {
    std::lock_guard lock(run_mutex_);
    info_.output_path = to_utf8(file);
    info_.suggested_filename = to_utf8(file.filename());
    info_.output_identity = identity_of(file);
    // No temporary file is left, and the one the new name would have is not ours.
    info_.temp_path.clear();
    info_.temp_identity.clear();
}

void DownloadTask::checkpoint() {
    if (callbacks_.checkpoint) callbacks_.checkpoint();
}

core::Result<> DownloadTask::move_into_place() {
    // A kill from here on leaves the record naming the temporary file, which the next run finds
    // again under the name it went to by its identity; without a planned size to prove it whole,
    // the record holds the finished bytes first.
    if (info_.total_size <= 0) checkpoint();
    const std::filesystem::path target = path_from_utf8(info_.output_path);
    const auto placed = move_to_free_name(path_from_utf8(info_.temp_path), target);
    if (!placed) return core::fail(core::Kind::cannot_move_finished_file);
    if (*placed != target) {
        // Something else took the name meanwhile: it stays, and the record follows the file.
        place_output(*placed);
    } else {
        // The identity moves with the file: kept as the temporary file's it could one day match
        // another file that gets the freed inode under that name.
        std::lock_guard lock(run_mutex_);
        info_.output_identity = identity_of(target);
        info_.temp_identity.clear();
    }
    return {};
}

core::Result<> DownloadTask::post_process() {
    const std::filesystem::path file = path_from_utf8(info_.output_path);
    std::string head(head_size, '\0');
    {
        platform::UniqueFd in = platform::open_for_reading(file);
        const int64_t got = in ? platform::read_head(in.get(), head.data(), head.size()) : -1;
        if (got < 0) return fail_permanently(core::error_of(core::Kind::cannot_read_finished_file));
        head.resize(static_cast<size_t>(got));
    }
    const std::string ext = to_lower(file.extension().string());
    const bool wants_image = !info_.image_format.empty() || info_.remove_background;

    if ((wants_image || is_image_extension(ext) || is_media_extension(ext)) && looks_like_html(head)) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return fail_permanently(core::error_of(core::Kind::web_page_instead_of_file));
    }

    const std::string sniffed = sniff_extension(head);
    if (!sniffed.empty() && sniffed != ext && !accepted_pair(sniffed, ext)) {
        std::filesystem::path renamed = file;
        renamed.replace_extension(sniffed);
        const auto placed = move_to_free_name(file, renamed);
        if (!placed) return fail_permanently(core::error_of(core::Kind::cannot_rename_finished_file));
        place_output(*placed);
        checkpoint();
    }

    if (!wants_image) return {};

    const ImageProcessor hook = image_processor();
    if (!hook) return fail_permanently(core::error_of(core::Kind::image_processing_unavailable));
    checkpoint();  // a conversion can take minutes
    if (!enter_state(DownloadState::Downloading, state_text::processing_image))
        return core::fail(core::Kind::cancelled);
    auto converted = hook(info_.output_path, info_.image_format, info_.remove_background, wanted_filename_);
    if (!converted) return fail_permanently(converted.error());
    const std::filesystem::path result = path_from_utf8(*converted);
    place_output(result);
    const std::string result_ext = to_lower(result.extension().string());
    const auto types = image_content_types();
    const auto type = std::ranges::find(types, result_ext, &ContentTypeRow::extension);
    if (type != types.end()) {
        // The record describes the file as it now is, not as the server sent it.
        std::lock_guard lock(run_mutex_);
        info_.content_type = std::string(type->content_type);
    }
    info_.total_size = platform::regular_file_size(result);
    info_.downloaded = info_.total_size.load();
    if (callbacks_.progress) callbacks_.progress();
    return {};
}

void DownloadTask::write_origin_attributes() {
    // Linux keeps a download's origin in extended attributes; a file system without them
    // simply gets none, as the mark is advisory.
    platform::set_origin_attributes(path_from_utf8(info_.output_path), remove_chars(info_.url, "\r\n"),
                                    remove_chars(info_.referer, "\r\n"));
}

}  // namespace zandrel::engine

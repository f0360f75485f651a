// The manager's side of the list files: saving a task and restoring the list at start-up.
#include <algorithm>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "core/error_codes.h"
#include "engine/downloads/download_manager.h"
#include "engine/downloads/list_files.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"

namespace zandrel::engine {

namespace {

// A finished or cancelled download needs no temporary file: one still there that the record
// names with the identity it was made with was left by a program that ended before deleting it.
void remove_left_temp_file(DownloadInfo& info) {
    const DownloadState state = info.state;
    if (state != DownloadState::Completed && state != DownloadState::Cancelled) return;
    if (!has_identity(path_from_utf8(info.temp_path), info.temp_identity)) return;
    std::error_code ec;
    if (std::filesystem::remove(path_from_utf8(info.temp_path), ec)) {
        ZLOG_INF("Removed a temporary file left behind: {}", info.temp_path);
    }
}

}  // namespace

DownloadManager::ListCopy DownloadManager::copy_for_list_locked(const DownloadTask& task, bool interrupted) {
    DownloadInfo info = task.info_copy();
    if (interrupted) info.state = DownloadState::Downloading;
    std::vector<SegmentSnapshot> segments;
    segments.reserve(info.segments.size());
    for (const Segment& s : info.segments) segments.push_back(snapshot_of(s));
    std::string text = list_file_text(info, segments, task.owned_media_files());
    return ListCopy{std::move(info.id), lists_.ticket(), std::move(text)};
}

core::Result<> DownloadManager::write_list(const ListCopy& copy) {
    auto written = lists_.write(copy.id, copy.ticket, copy.text);
    if (!written) ZLOG_ERR("Cannot save download {} in its list file: {}", copy.id, written.error().to_string());
    return written;
}

void DownloadManager::write_list(const std::vector<ListCopy>& copies) {
    for (const ListCopy& copy : copies) (void)write_list(copy);
}

core::Result<> DownloadManager::save_task(const DownloadTask& task) {
    if (list_dir().empty()) return {};
    ListCopy copy;
    {
        std::lock_guard lock(mutex_);
        copy = copy_for_list_locked(task);
    }
    return write_list(copy);
}

void DownloadManager::save_task_by_id(const std::string& id) {
    if (list_dir().empty()) return;
    std::vector<ListCopy> copy;
    {
        std::lock_guard lock(mutex_);
        if (const TaskPtr task = find_locked(id)) copy.push_back(copy_for_list_locked(*task));
    }
    write_list(copy);
}

void DownloadManager::restore() {
    const auto dir = list_dir();
    if (dir.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(data_dir_ / "queue", ec);

    std::vector<ListEntry> entries;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        auto entry = read_list_file(to_utf8(it->path()));
        if (!entry) {
            ZLOG_WRN("Skipped a damaged list entry: {} ({})", entry.error().to_string(),
                     to_utf8(it->path().filename()));
            continue;
        }
        remove_left_temp_file(entry->info);
        const DownloadState saved = entry->info.state;
        if (is_active(saved)) {
            entry->info.state = DownloadState::Paused;
            interrupted_.push_back(entry->info.id);
        } else if (saved == DownloadState::Queued) {
            entry->info.state = DownloadState::Pending;
        }
        entries.push_back(std::move(*entry));
    }
    // In the order of adding; the id settles a tie (files of older programs hold whole seconds),
    // so that the order at least stays the same from one start to the next.
    std::stable_sort(entries.begin(), entries.end(), [](const ListEntry& a, const ListEntry& b) {
        return std::tuple(a.info.created_at, std::string_view(a.info.id)) <
               std::tuple(b.info.created_at, std::string_view(b.info.id));
    });

    const size_t read = entries.size();
    for (auto& entry : entries) {
        auto added = add_task(std::move(entry.info), false);
        if (!added) continue;
        // The add wrote the file before the task knew its media files: write it once more so
        // that a second restart still knows what to clean up.
        if (entry.media_files.empty()) continue;
        if (const TaskPtr task = get_task(*added)) {
            task->set_owned_media_files(std::move(entry.media_files));
            save_task_by_id(*added);
        }
    }
    ZLOG_INF("Restored {} downloads", read);
    std::lock_guard lock(mutex_);
    ensure_worker_locked();
}

void DownloadManager::resume_interrupted() {
    std::vector<std::string> ids;
    ids.swap(interrupted_);
    for (const auto& id : ids) {
        // A duplicate that the restore refused has no task; one the user touched meanwhile stays.
        const TaskPtr task = get_task(id);
        if (task && task->state() == DownloadState::Paused) (void)resume_task(id);
    }
}

}  // namespace zandrel::engine

// The manager's side of the list files: saving a task and restoring the list at start-up.
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "core/error_codes.h"
#include "engine/downloads/download_manager.h"
#include "engine/downloads/list_files.h"
#include "engine/media/media_command.h"
#include "engine/media/media_work.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"

namespace zandrel::engine {

namespace {

// A finished or cancelled download needs no temporary file: one still there that the record
// names with the identity it was made with was left by a program that ended before deleting it.
// True when it went.
bool remove_left_temp_file(DownloadInfo& info) {
    const DownloadState state = info.state;
    if (state != DownloadState::Completed && state != DownloadState::Cancelled) return false;
    if (!has_identity(path_from_utf8(info.temp_path), info.temp_identity)) return false;
    std::error_code ec;
    if (!std::filesystem::remove(path_from_utf8(info.temp_path), ec)) return false;
    ZLOG_INF("Removed a temporary file left behind: {}", info.temp_path);
    info.temp_identity.clear();  // a later file of that name may get the freed inode
    return true;
}

// A media download that ended needs no work folder: one still there with the identity it was
// made with was left by a program that ended while cleaning up. What stays is still named.
// True when the list of what it made changed.
bool remove_left_media_work(ListEntry& entry) {
    const DownloadState state = entry.info.state;
    if (state != DownloadState::Completed && state != DownloadState::Cancelled) return false;
    std::vector<OwnedFile> made;
    std::ranges::copy_if(entry.media_files, std::back_inserter(made),
                         [](const OwnedFile& file) { return !file.identity.empty(); });
    if (made.empty()) return false;
    remove_owned_media_files(made, media_files_folder(entry.info));
    return std::erase_if(entry.media_files, [](const OwnedFile& file) {
               std::error_code ec;
               return std::filesystem::symlink_status(path_from_utf8(file.path), ec).type() ==
                      std::filesystem::file_type::not_found;
           }) > 0;
}

}  // namespace

DownloadManager::ListCopy DownloadManager::copy_for_list_locked(const TrackingPtr& tracking, bool interrupted) {
    DownloadInfo info = tracking->task->info_copy();
    if (interrupted) info.state = DownloadState::Downloading;
    std::vector<SegmentSnapshot> segments;
    segments.reserve(info.segments.size());
    for (const Segment& s : info.segments) segments.push_back(snapshot_of(s));
    std::string text = list_file_text(info, segments, tracking->task->owned_media_files());
    // The copy holds every change so far; a later one marks the file as lagging again.
    tracking->saved_bytes = info.downloaded;
    tracking->saved_state = info.state;
    tracking->dirty_since = 0;
    return ListCopy{std::move(info.id), lists_.ticket(), std::move(text), tracking};
}

void DownloadManager::note_written_locked(const TrackingPtr& tracking, const std::error_code& failure) {
    Tracking& t = *tracking;
    if (!t.listed) return;
    if (!failure) {
        if (t.failing) {
            t.failing = false;
            ZLOG_INF("Saved download {} in its list file again", t.id);
            if (--failing_ == 0 && on_list_trouble_) on_list_trouble_(to_utf8(lists_.dir()), {});
        }
        return;
    }
    // Kept lagging, so that the next tick writes it again; said once, not at every retry.
    mark_dirty_locked(tracking);
    if (t.failing) return;
    t.failing = true;
    ZLOG_ERR("Cannot save download {} in its list file in {}: {}", t.id, to_utf8(lists_.dir()), failure.message());
    if (failing_++ == 0 && on_list_trouble_) on_list_trouble_(to_utf8(lists_.dir()), failure);
}

core::Result<> DownloadManager::write_list(const ListCopy& copy) {
    const std::error_code failure = lists_.write(copy.id, copy.ticket, copy.text);
    if (copy.tracking) {
        std::lock_guard lock(mutex_);
        note_written_locked(copy.tracking, failure);
    }
    if (failure) {
        return core::fail(core::Kind::cannot_write_list, {failure.message()});
    }
    return {};
}

void DownloadManager::write_list(const std::vector<ListCopy>& copies) {
    for (const ListCopy& copy : copies) (void)write_list(copy);
}

void DownloadManager::save_now(const TrackingPtr& tracking) {
    ListCopy copy;
    {
        std::lock_guard lock(mutex_);
        if (!tracking->listed || list_dir().empty()) return;
        copy = copy_for_list_locked(tracking);
    }
    (void)write_list(copy);
}

core::Result<> DownloadManager::save_task(const DownloadTask& task) {
    if (list_dir().empty()) return {};
    ListCopy copy;
    {
        std::lock_guard lock(mutex_);
        const TrackingPtr tracking = tracking_locked(task.id());
        if (!tracking) return {};
        copy = copy_for_list_locked(tracking);
    }
    return write_list(copy);
}

void DownloadManager::save_task_by_id(const std::string& id) {
    if (list_dir().empty()) return;
    TrackingPtr tracking;
    {
        std::lock_guard lock(mutex_);
        tracking = tracking_locked(id);
    }
    if (tracking) save_now(tracking);
}

void DownloadManager::restore() {
    const auto dir = list_dir();
    if (dir.empty()) return;
    std::error_code ec;

    struct Found {
        ListEntry entry;
        bool named_by_id = true;  // the file's name is its id's: later writes land on it
        bool cleaned = false;     // a file it named is gone: the file must stop naming it
    };
    std::vector<Found> entries;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        auto entry = read_list_file(to_utf8(it->path()));
        if (!entry) {
            ZLOG_WRN("Skipped a damaged list entry: {} ({})", entry.error().to_string(),
                     to_utf8(it->path().filename()));
            continue;
        }
        const bool temp_gone = remove_left_temp_file(entry->info);
        const bool cleaned = remove_left_media_work(*entry) || temp_gone;
        const bool named_by_id = it->path().filename() == entry->info.id + ".json";
        const DownloadState saved = entry->info.state;
        if (is_active(saved)) {
            entry->info.state = DownloadState::Paused;
            entry->info.error = {};  // the reason of a retry it no longer waits for
            interrupted_.push_back(entry->info.id);
        } else if (saved == DownloadState::Queued) {
            entry->info.state = DownloadState::Pending;
        }
        entries.push_back({std::move(*entry), named_by_id, cleaned});
    }
    // In the order of adding; the id settles a tie (files of older programs hold whole seconds),
    // so that the order at least stays the same from one start to the next. Of two files of one
    // download, the one its id names wins: it is the one every later write went to.
    std::stable_sort(entries.begin(), entries.end(), [](const Found& a, const Found& b) {
        return std::tuple(a.entry.info.created_at, std::string_view(a.entry.info.id), !a.named_by_id) <
               std::tuple(b.entry.info.created_at, std::string_view(b.entry.info.id), !b.named_by_id);
    });

    // The files hold these records already: the repaired states are made again at every start,
    // and a running download's file keeps saying so until the download moves on.
    std::vector<ListCopy> copies;
    {
        std::lock_guard lock(mutex_);
        for (auto& found : entries) {
            auto tracking = insert_locked(std::move(found.entry.info), false);
            if (!tracking) continue;
            if (!found.entry.media_files.empty()) {
                find_locked((*tracking)->id)->set_owned_media_files(std::move(found.entry.media_files));
            }
            if (!found.named_by_id || found.cleaned) copies.push_back(copy_for_list_locked(*tracking));
        }
        ensure_worker_locked();
    }
    write_list(copies);
    ZLOG_INF("Restored {} downloads", entries.size());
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

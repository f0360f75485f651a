// The task's side of a media run: what the run reads and reports, under the task's own locks.
#include "engine/downloads/download_task.h"

#include "engine/util/clock.h"
#include "engine/util/file_names.h"
#include "engine/util/text_utils.h"

namespace zandrel::engine {

void DownloadTask::begin_media_run() {
    if (info_.started_at == 0) info_.started_at = now_ticks();
    info_.speed_sampled_at = steady_nanos();
    std::lock_guard lock(run_mutex_);
    info_.notice.clear();
}

MediaJob::Progress DownloadTask::media_progress() const { return {info_.downloaded, info_.total_size}; }

void DownloadTask::set_media_progress(Progress progress) {
    info_.downloaded = progress.downloaded;
    info_.total_size = progress.total_size;
}

void DownloadTask::report_progress() {
    if (callbacks_.progress) callbacks_.progress();
}

std::string DownloadTask::subtitle_lang() const {
    std::lock_guard lock(run_mutex_);
    return info_.subtitle_lang;
}

void DownloadTask::add_media_output(std::vector<std::filesystem::path> paths, std::optional<std::string> notice) {
    std::lock_guard lock(run_mutex_);
    for (const auto& path : paths) media_paths_.push_back({to_utf8(path), {}});
    if (notice) info_.notice = std::move(*notice);
}

std::vector<OwnedFile> DownloadTask::owned_media_files() const {
    std::lock_guard lock(run_mutex_);
    return media_paths_;
}

void DownloadTask::own_media_file(OwnedFile file) {
    {
        std::lock_guard lock(run_mutex_);
        std::erase_if(media_paths_, [&](const OwnedFile& known) { return known.path == file.path; });
        media_paths_.push_back(std::move(file));
    }
    checkpoint();
}

void DownloadTask::forget_media_files_in(const std::filesystem::path& folder) {
    const std::string named = to_utf8(folder);
    std::lock_guard lock(run_mutex_);
    std::erase_if(media_paths_, [&](const OwnedFile& file) {
        return file.path == named || std::string_view(file.path).starts_with(named + "/");
    });
}

void DownloadTask::set_media_file(const std::string& path, int64_t size) {
    {
        std::lock_guard lock(run_mutex_);
        info_.suggested_filename = to_utf8(path_from_utf8(path).filename());
        info_.output_path = path;
        info_.output_is_folder = false;
        info_.output_identity = identity_of(path_from_utf8(path));
    }
    info_.total_size = size;
    info_.downloaded = info_.total_size.load();
}

}  // namespace zandrel::engine

// The task's side of a media run: what the run reads and reports, under the task's own locks.
#include "engine/downloads/download_task.h"

#include "engine/util/clock.h"
#include "engine/util/file_names.h"
#include "engine/util/text_utils.h"

namespace zandrel::engine {

void DownloadTask::begin_media_run() {
    if (info.started_at == 0) info.started_at = now_ticks();
    info.speed_sampled_at = steady_nanos();
    std::lock_guard lock(run_mutex);
    info.notice.clear();
}

MediaJob::Progress DownloadTask::media_progress() const { return {info.downloaded, info.total_size}; }

void DownloadTask::set_media_progress(Progress progress) {
    info.downloaded = progress.downloaded;
    info.total_size = progress.total_size;
}

void DownloadTask::report_progress() {
    if (callbacks_.progress) callbacks_.progress();
}

std::string DownloadTask::subtitle_lang() const {
    std::lock_guard lock(run_mutex);
    return info.subtitle_lang;
}

void DownloadTask::add_media_output(std::vector<std::filesystem::path> paths, std::optional<std::string> notice) {
    std::lock_guard lock(run_mutex);
    for (const auto& path : paths) media_paths.push_back({to_utf8(path), {}});
    if (notice) info.notice = std::move(*notice);
}

std::vector<OwnedFile> DownloadTask::owned_media_files() const {
    std::lock_guard lock(run_mutex);
    return media_paths;
}

void DownloadTask::own_media_file(OwnedFile file) {
    {
        std::lock_guard lock(run_mutex);
        std::erase_if(media_paths, [&](const OwnedFile& known) { return known.path == file.path; });
        media_paths.push_back(std::move(file));
    }
    checkpoint();
}

void DownloadTask::forget_media_files_in(const std::filesystem::path& folder) {
    const std::string named = to_utf8(folder);
    std::lock_guard lock(run_mutex);
    std::erase_if(media_paths, [&](const OwnedFile& file) {
        return file.path == named || std::string_view(file.path).starts_with(named + "/");
    });
}

void DownloadTask::set_media_file(const std::string& path, int64_t size) {
    {
        std::lock_guard lock(run_mutex);
        info.suggested_filename = to_utf8(path_from_utf8(path).filename());
        info.output_path = path;
        info.output_is_folder = false;
        info.output_identity = identity_of(path_from_utf8(path));
    }
    info.total_size = size;
    info.downloaded = info.total_size.load();
}

}  // namespace zandrel::engine

#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record/download_info.h"

namespace zandrel::engine {

// The download a media run works for, as the run sees it: what the run reads and what it reports.
// The download task implements it with its own locks, so that media code needs neither the task
// nor its fields. Every call comes from the run's thread.
class MediaJob {
public:
    virtual ~MediaJob() = default;

    // The record, texts included.
    virtual DownloadInfo info_copy() const = 0;
    // The run's own state change: false, and nothing changes, once a pause, cancel or stop was asked for.
    virtual bool enter_state(DownloadState state, std::string_view message) = 0;
    // Set once a pause, cancel or stop was asked for: the run, and any tool it waits for, ends
    // as soon as it can.
    virtual const std::atomic<bool>& stop_flag() const = 0;
    // The run begins: the start time is set on the first run, the speed is sampled afresh, no notice.
    virtual void begin_media_run() = 0;

    virtual int64_t speed() const = 0;
    virtual void set_speed(int64_t bytes_per_second) = 0;
    // Bytes so far and the expected size (-1: unknown).
    struct Progress {
        int64_t downloaded = 0;
        int64_t total_size = -1;
    };
    virtual Progress media_progress() const = 0;
    virtual void set_media_progress(Progress progress) = 0;
    // Calls the owner's progress callback.
    virtual void report_progress() = 0;

    // The chosen subtitle language, may be empty.
    virtual std::string subtitle_lang() const = 0;
    // Files the tool named (they lie in the run's work folder and go with it) and, when set, the
    // notice, in one step.
    virtual void add_media_output(std::vector<std::filesystem::path> paths, std::optional<std::string> notice) = 0;
    // What the download made, with identities: what a cancel may delete.
    virtual std::vector<OwnedFile> owned_media_files() const = 0;
    // A file or folder the run made: recorded, and the record saved at once, so that whatever
    // ends the program finds it again.
    virtual void own_media_file(OwnedFile file) = 0;
    // The run removed `folder`: it and what lies in it are no longer named.
    virtual void forget_media_files_in(const std::filesystem::path& folder) = 0;
    // The finished file: its name and path (UTF-8) become the record's, its size the total and the
    // bytes done, its identity the one the record keeps for the placed file.
    virtual void set_media_file(const std::string& path, int64_t size) = 0;
};

}  // namespace zandrel::engine

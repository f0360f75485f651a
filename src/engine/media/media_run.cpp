// One media download: yt-dlp in a process group of its own, its output read every 100 ms, and
// the section cut out locally with ffmpeg when that is cheaper.
#include "engine/media/media_run.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/error_codes.h"
#include "engine/media/media_command.h"
#include "engine/media/media_output.h"
#include "engine/media/media_work.h"
#include "engine/util/clock.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"
#include "platform/child_process.h"
#include "platform/files.h"

namespace zandrel::engine {

namespace {

using namespace std::chrono_literals;

// The texts go to ffmpeg unchanged; seconds above 0 is the sign that the section is usable.
struct Section {
    std::string start, end;  // as the user wrote them
    double seconds = 0;
};

// "*1:00-1:30" gives "1:00", "1:30" and 30 seconds. Without the leading star or a dash everything
// stays empty; with a bad time, or an end not after the start, as in "*90-60", the texts are kept
// but seconds is 0, which counts as no section.
Section split_section(std::string_view section) {
    Section s;
    if (section.empty() || section.front() != '*') return s;
    const size_t dash = section.find('-');
    if (dash == std::string_view::npos) return s;
    s.start = std::string(section.substr(1, dash - 1));
    s.end = std::string(section.substr(dash + 1));
    const double start = parse_clock_time(s.start);
    const double end = parse_clock_time(s.end);
    s.seconds = (start >= 0 && end > start) ? end - start : 0;
    return s;
}

// A cut that failed: one sentence, with the code of the way it failed.
core::Result<> fail_cut(int32_t code) { return core::fail(core::Kind::cannot_cut_section, {}, {}, code); }

// Replaces the downloaded file, in the work folder, by the section cut out of it. ffmpeg writes
// a name claimed beside its input, never the input itself.
core::Result<> cut_section(MediaJob& job, MediaRunState& state, const MediaTools& tools, const Section& section) {
    const std::filesystem::path downloaded = path_from_utf8(state.final_path);
    // A start at or beyond the end of the video leaves nothing to cut, so ffmpeg is not run. An
    // unknown duration is -1 and skips this test.
    if (state.duration_seconds > 0 && parse_clock_time(section.start) >= state.duration_seconds) {
        return fail_cut(core::code::invalid_state);
    }
    // The same folder keeps the later rename within one file system, and the same extension lets
    // ffmpeg choose the same container.
    const std::filesystem::path cut =
        unique_path(downloaded.parent_path() / ("section" + downloaded.extension().string()));
    if (platform::create_new_file(cut) != platform::CreateResult::created) {
        return fail_cut(core::code::processing_failed);
    }
    // "-y" is needed because the claimed output file already exists. "-c copy" takes the streams
    // over without encoding them again, and "-map 0" keeps all of them rather than one of each
    // kind.
    const bool ran = platform::run_to_completion(
                         {tools.ffmpeg.string(), "-y", "-v", "error", "-ss", section.start, "-to", section.end, "-i",
                          downloaded.string(), "-map", "0", "-c", "copy", cut.string()},
                         {.stop = &job.stop_flag()})
                         .succeeded();
    // Checked before the result, since a stopped ffmpeg has not succeeded either and would be
    // reported as a failed cut.
    if (job.stop_flag()) return core::fail(core::Kind::cancelled);
    if (!ran || platform::regular_file_size(cut) < 4096) {
        return fail_cut(core::code::processing_failed);
    }
    std::error_code ec;
    std::filesystem::remove(downloaded, ec);
    // The section takes over the downloaded file's name, because place_results matches the
    // subtitles by that name.
    state.final_path = to_utf8(cut.parent_path() / downloaded.filename());
    std::filesystem::rename(cut, path_from_utf8(state.final_path), ec);
    if (ec) return fail_cut(core::code::processing_failed);
    return {};
}

// The subtitle files the run left beside its video, as they exist now.
std::vector<std::filesystem::path> subtitle_results(const MediaRunState& state) {
    // A reported "Clip.en.vtt" may have been converted, so "Clip.en.srt" is looked for too. For a
    // file that is already .srt both candidates are equal, and the search in the found list keeps
    // it from being added twice.
    std::vector<std::filesystem::path> found;
    for (const std::filesystem::path& file : state.subtitle_files) {
        std::filesystem::path converted = file;
        converted.replace_extension(".srt");
        for (const auto& candidate : {file, converted}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec) && std::ranges::find(found, candidate) == found.end())
                found.push_back(candidate);
        }
    }
    return found;
}

// Moves the finished file, and the subtitles named after it, out of the work folder to free names
// in the download's folder; then the work folder goes.
core::Result<> place_results(MediaJob& job, const MediaRunState& state, MediaWork& work,
                             const std::filesystem::path& folder) {
    const std::filesystem::path finished = path_from_utf8(state.final_path);
    const auto placed = move_to_free_name(finished, folder / finished.filename());
    if (!placed) return core::fail(core::Kind::cannot_move_finished_file);
    const std::string stem = finished.stem().string();
    // The video is already in its place here, so a subtitle file that cannot be moved is only
    // logged.
    for (const std::filesystem::path& subtitles : subtitle_results(state)) {
        std::string name = subtitles.filename().string();
        // "Clip.en.srt" follows "Clip.mp4" when that became "Clip (1).mp4".
        if (name.starts_with(stem + ".")) name = placed->stem().string() + name.substr(stem.size());
        if (!move_to_free_name(subtitles, folder / name)) ZLOG_WRN("Subtitles not moved: {}", to_utf8(subtitles));
    }
    job.set_media_file(to_utf8(*placed), platform::regular_file_size(*placed));
    work.held.reset();
    std::error_code ec;
    // Deletes the folder only while the path still leads to the one this run opened. If the
    // deletion fails, the record goes on naming the folder.
    if (has_identity(work.path, work.identity)) std::filesystem::remove_all(work.path, ec);
    if (!ec) job.forget_media_files_in(work.path);
    return {};
}

}  // namespace

double section_seconds(std::string_view section) { return split_section(section).seconds; }

// A 60 second section is cut locally from a 100 MiB file (30 > 25) but not from a 200 MiB one (30
// < 50). With an unknown size or no ffmpeg the section is left to yt-dlp.
bool cut_section_locally(double clip_seconds, int64_t media_full_size, bool have_ffmpeg) {
    // Cheaper when the whole file is smaller than 2 MiB per second of the section.
    return clip_seconds > 0 && media_full_size > 0 && have_ffmpeg &&
           clip_seconds * 0.5 > static_cast<double>(media_full_size) / 4194304.0;
}

core::Result<> run_media_download(MediaJob& job) { return run_media_download(job, find_media_tools()); }

// Runs yt-dlp in a work folder, judges its exit by what it left there, cuts the section if that
// was put off, and last moves the results into the download's folder. Thus a failed or cancelled
// run leaves no half-written file among the finished ones.
core::Result<> run_media_download(MediaJob& job, const MediaTools& tools) {
    if (!job.enter_state(DownloadState::Downloading, state_text::downloading)) {
        return core::fail(core::Kind::cancelled);
    }
    job.begin_media_run();
    std::error_code ec;
    if (tools.ytdlp.empty() || !std::filesystem::exists(tools.ytdlp, ec)) {
        return core::fail(core::Kind::ytdlp_not_found);
    }

    MediaRunState state;
    const DownloadInfo info = job.info_copy();
    const std::filesystem::path folder = path_from_utf8(media_output_folder(info));
    std::optional<MediaWork> work = open_media_work(job.owned_media_files(), folder);
    if (!work) return core::fail(core::Kind::cannot_make_media_work_folder);
    // Recorded before yt-dlp starts, so the folder can be found again if the program ends during
    // the download.
    job.own_media_file({to_utf8(work->path), work->identity});
    const Section section = split_section(info.media_section);
    state.clip_seconds = section.seconds;
    state.cut_locally = cut_section_locally(section.seconds, info.media_full_size, !tools.ffmpeg.empty());
    MediaCommand command = build_media_command(info, tools, state.cut_locally, work->path);
    state.subtitles_requested = command.subtitles_requested;
    state.own_folder = work->path;

    auto child = platform::ChildGroup::start(command.args, tools.tools_dir, true);
    if (!child) {
        const bool pipe = child.error().kind == core::Kind::cannot_create_pipe;
        ZLOG_ERR("Cannot start yt-dlp: {}", child.error().to_string());
        return core::fail(pipe ? core::Kind::cannot_create_pipe : core::Kind::cannot_start_ytdlp);
    }
    // Set again once the child runs, so that the preparation does not count in the first ffmpeg
    // speed sample.
    state.sample_time_ns = steady_nanos();

    const auto read = [&](size_t max) { return child->read_available(max); };
    // Each wait lasts at most 100 ms; draining the pipe in between keeps yt-dlp from blocking on a
    // full one and sets how soon a stop is noticed.
    while (!child->wait_for(100ms)) {
        read_output_lines(job, state, read);
        if (job.stop_flag()) {
            child->kill_group();
            child->wait_for(5000ms);
            break;
        }
    }
    // Takes what was written between the last read and the exit, often the line with the final
    // path. It has to come before finish_media_output, which drops an unended line.
    read_output_lines(job, state, read);
    finish_media_output(job, state);
    job.set_speed(0);
    check_subtitle_result(job, state);
    child->kill_group();  // what yt-dlp started and left behind goes with it
    // Deleted now rather than at the return, so the cookies do not stay on disk while a section is
    // cut.
    command.cookie_file.remove();

    if (job.stop_flag()) return core::fail(core::Kind::cancelled);

    // A child without an exit code counts as failed.
    int exit_code = child->exit_code().value_or(1);
    // The audio was extracted and only the cover art step failed, so the audio file is taken as
    // the result. "humbnail" matches the word with a capital or a small first letter.
    if (exit_code != 0 && state.final_path.empty() && !state.extracted_audio_path.empty() &&
        state.last_message.find("humbnail") != std::string::npos &&
        std::filesystem::exists(path_from_utf8(state.extracted_audio_path), ec)) {
        ZLOG_WRN("Cover art not added: {}", state.last_message);
        state.final_path = state.extracted_audio_path;
        exit_code = 0;
    } else if (exit_code != 0 && state.subtitles_requested && !state.final_path.empty() &&
               std::filesystem::exists(path_from_utf8(state.final_path), ec)) {
        // The video itself was finished and exists, so a failure in a run that asked for subtitles
        // does not discard it.
        ZLOG_WRN("Subtitles not added: {}", state.last_message);
        exit_code = 0;
    }
    // An exit code of 0 without a reported path fails as well, as there would be nothing to place.
    if (exit_code != 0 || state.final_path.empty()) {
        if (state.clip_seconds > 0 && state.last_message.find("ffmpeg exited") != std::string::npos) {
            return fail_cut(core::code::transfer_failed);
        }
        // yt-dlp's own words say best what went wrong; they come in English whatever the language.
        if (state.last_message.empty()) return core::fail(core::Kind::ytdlp_failed);
        return core::make_error(core::code::transfer_failed, state.last_message);
    }
    // The cut comes before the move, so that only the section reaches the download's folder.
    if (state.cut_locally) {
        if (auto cut = cut_section(job, state, tools, section); !cut) return cut;
    }
    if (auto placed = place_results(job, state, *work, folder); !placed) return placed;
    // Reported after set_media_file, so the callback finds the final name and size in the record.
    job.report_progress();
    return {};
}

}  // namespace zandrel::engine

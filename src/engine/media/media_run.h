#pragma once

#include "core/error.h"
#include "engine/media/media_job.h"
#include "engine/media/media_tools.h"

namespace zandrel::engine {

// Runs a download whose record names a media format through yt-dlp (and ffmpeg for a section
// cut out locally), on the download's thread. No tool process outlives the call.
core::Result<> run_media_download(MediaJob& job);
// The same with the tools given, for runs outside the program's own folder.
core::Result<> run_media_download(MediaJob& job, const MediaTools& tools);

// Seconds of the section "*start-end", 0 when there is none or it is empty.
double section_seconds(std::string_view section);
// Whether a section is cheaper to cut out of the whole file than to have yt-dlp fetch it.
bool cut_section_locally(double clip_seconds, int64_t media_full_size, bool have_ffmpeg);

}  // namespace zandrel::engine

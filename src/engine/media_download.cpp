#include "engine/media_download.h"

#include "core/error_codes.h"

namespace zandrel::engine {

// Video and audio downloads through yt-dlp are not part of this build yet: say so plainly
// instead of pretending to try.
core::Result<> run_media_download(DownloadTask&) {
    return core::make_error(core::code::processing_failed, "Video and audio downloads are not available yet");
}

}  // namespace zandrel::engine

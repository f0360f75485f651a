#pragma once

#include "core/error.h"

namespace zandrel::engine {

class DownloadTask;

// Runs a download whose record names a media format through yt-dlp.
core::Result<> run_media_download(DownloadTask& task);

}  // namespace zandrel::engine

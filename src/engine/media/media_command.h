#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/media_tools.h"
#include "engine/record/download_info.h"

namespace zandrel::engine {

// "audio_mp3" or "audio_m4a" exactly: yt-dlp extracts the audio.
bool is_audio_mode(std::string_view media_format);

// The yt-dlp format selector after "-f" for a quality code: "h" + height, "yt" + id + "h" + height,
// or a format id used as it is.
std::string build_format_selector(std::string_view code);

// The list after "--sub-langs": "all,-live_chat" without a language, else the language, its
// regional variants, its translation from English (not for "en") and the original-language track.
std::string subtitle_languages(std::string_view lang);

// The folder after "-P": `output_path`, or its "Music" or "Videos" subfolder with `sort_by_type`.
std::string media_output_folder(const DownloadInfo& info);

// The folder a media download's own files lie in: the one after "-P" until it is done; once it is
// done its `output_path` names the final file, whose folder that is. Empty when the download is
// no media download: it has no media files.
std::filesystem::path media_files_folder(const DownloadInfo& info);
// True when `file` may be one of the media files of a download whose folder is `folder`: it lies
// inside it (is_inside_folder). Otherwise the refusal is logged at WRN. Whatever a media download
// records, deletes or moves as its own file passes here first.
bool is_own_media_file(const std::filesystem::path& file, const std::filesystem::path& folder);

// The template after "-o" for a wanted file name (empty: the page title). The name can never name
// another folder, nor expand a yt-dlp field or an environment variable.
std::string media_output_template(std::string_view name);

// The Netscape cookie-file text for the page's host from a Cookie header text; empty when there
// is no cookie text or the URL has no host. No text of either can add a line of its own.
std::string make_netscape_cookies(std::string_view url, std::string_view cookie_header);

// Display only. The tools are started with the argument list itself (execv, no shell), so no
// argument is ever quoted, escaped or parsed on the way; these two only show the list as one line
// the way a Windows process would receive it, e.g. for a log or a bug report.
// One argument in double quotes, with the backslashes before a quote doubled.
std::string quote_windows_arg(std::string_view arg);
// Every argument through quote_windows_arg, each followed by one space.
std::string quoted_command_line(const std::vector<std::string>& args);

// The rate after "--limit-rate": the lower of the task's limit and the global rate where both are
// positive, else whichever is positive; 0 for no limit.
int64_t media_speed_limit(int64_t task_limit, int64_t global_rate);

// A private temporary file holding a cookie text, deleted when the object goes.
class TempCookieFile {
public:
    TempCookieFile() = default;
    // Writes `text` byte for byte to a new 0600 file "zdr…" in the temporary folder. An empty
    // object when the file cannot be made or written.
    static TempCookieFile create(std::string_view text);

    TempCookieFile(TempCookieFile&& other) noexcept;
    TempCookieFile& operator=(TempCookieFile&& other) noexcept;
    TempCookieFile(const TempCookieFile&) = delete;
    TempCookieFile& operator=(const TempCookieFile&) = delete;
    ~TempCookieFile();

    const std::filesystem::path& path() const { return path_; }
    explicit operator bool() const { return !path_.empty(); }
    // Deletes the file now.
    void remove();

private:
    explicit TempCookieFile(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

// The yt-dlp run of one media download.
struct MediaCommand {
    std::vector<std::string> args;  // the program first, then its arguments; "--" and the URL last
    TempCookieFile cookie_file;     // the file after "--cookies", when one was made
    bool subtitles_requested = false;
};

// The whole argument list of a media download of `info`. Reads the network configuration, the
// global rate and the proxy now; creates the cookie file when there are cookies. `cut_locally`:
// the section is cut out after the download, so it is not passed to yt-dlp. `work_folder`: where
// yt-dlp writes (after "-P"); media_output_folder(info) when empty.
MediaCommand build_media_command(const DownloadInfo& info, const MediaTools& tools, bool cut_locally,
                                 const std::filesystem::path& work_folder = {});

}  // namespace zandrel::engine

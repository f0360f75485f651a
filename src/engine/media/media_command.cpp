/*
 * Translates a download's settings into the yt-dlp command that fetches it. build_media_command
 * puts the arguments together in order; the functions before it supply the format selector,
 * subtitle languages, folder, file name template, speed limit and cookie file text. Arguments stay
 * separate strings until quoted_command_line joins them into one Windows command line. The
 * returned command owns the temporary cookie file, so it must live for as long as yt-dlp may read
 * that file.
 */
#include "engine/media/media_command.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <system_error>
#include <utility>

#include "engine/http/network_config.h"
#include "engine/http/rate_limiter.h"
#include "engine/util/file_kinds.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"
#include "platform/files.h"
#include "platform/process_paths.h"

namespace zandrel::engine {

namespace {

// Empty text is no number, so a lone "h" is not taken for a height.
bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `ext` is the text after the last dot, in any case.
bool is_media_extension(std::u16string_view ext) { return is_media_output_extension("." + to_lower(to_utf8(ext))); }

// yt-dlp cuts the title to 150 bytes, which leaves room for an extension within the usual limit of
// 255 for a file name.
constexpr std::string_view title_template = "%(title).150B.%(ext)s";

}  // namespace

bool is_audio_mode(std::string_view media_format) { return media_format == "audio_mp3" || media_format == "audio_m4a"; }

// Reads three forms of code: "h720" is a height alone, "yt137h1080" a format id with a height to
// fall back on, and anything else is an id as it stands. yt-dlp tries the alternatives between
// slashes from left to right, so the id comes first and the best video up to the height after it.
std::string build_format_selector(std::string_view code) {
    std::string_view id = code;
    std::string_view height;
    bool has_id = true;
    if (code.size() > 1 && code[0] == 'h' && all_digits(code.substr(1))) {
        has_id = false;
        height = code.substr(1);
    } else if (code.starts_with("yt")) {
        const size_t h = code.find('h');
        // The "yt" prefix puts any 'h' at index 2 or later, so h - 2 cannot wrap around. A code
        // that fails here, such as "yt137", stays whole as the id.
        if (h != std::string_view::npos && all_digits(code.substr(2, h - 2)) && all_digits(code.substr(h + 1))) {
            id = code.substr(2, h - 2);
            height = code.substr(h + 1);
        }
    }

    std::string selector;
    if (has_id) {
        const std::string i(id);
        selector = i + "+bestaudio[ext=m4a]/" + i + "+bestaudio/" + i;
    }
    if (!height.empty()) {
        const std::string f = "[height<=" + std::string(height) + "]";
        if (has_id) selector += "/";
        // H.264 video with m4a audio comes first, as both fit into an mp4; then any video up to
        // that height, and last a single file holding both.
        selector += "bestvideo" + f + "[vcodec^=avc1]+bestaudio[ext=m4a]/bestvideo" + f +
                    "+bestaudio[ext=m4a]/bestvideo" + f + "+bestaudio/best" + f;
    }
    return selector;
}

// The entries are patterns to yt-dlp. "pt" gives "pt,pt-BR,pt-PT,pt-en,(?!pt-).*-orig": the last
// one adds tracks marked as original unless they are in the chosen language.
std::string subtitle_languages(std::string_view lang) {
    if (lang.empty()) return "all,-live_chat";
    const std::string l(lang);
    std::string list = l;
    if (l == "en") list += ",en-US,en-GB";
    else if (l == "pt")
        list += ",pt-BR,pt-PT";
    else if (l == "es")
        list += ",es-419,es-ES";
    else if (l == "fr")
        list += ",fr-FR,fr-CA";
    if (l != "en") list += "," + l + "-en";
    list += ",(?!" + l + "-).*-orig";
    return list;
}

std::string media_output_folder(const DownloadInfo& info) {
    if (!info.sort_by_type) return info.output_path;
    const char* sub = info.media_format.starts_with("audio_") ? "Music" : "Videos";
    return to_utf8(path_from_utf8(info.output_path) / sub);
}

std::filesystem::path media_files_folder(const DownloadInfo& info) {
    if (info.media_format.empty()) return {};
    // For a completed download output_path is read as the file itself, so its parent is the
    // folder; before that it is the folder chosen for the output.
    if (info.state == DownloadState::Completed) return path_from_utf8(info.output_path).parent_path();
    return path_from_utf8(media_output_folder(info));
}

bool is_own_media_file(const std::filesystem::path& file, const std::filesystem::path& folder) {
    if (is_inside_folder(file, folder)) return true;
    ZLOG_WRN("Ignored a file outside the download's folder: {}", to_utf8(file));
    return false;
}

// Makes a literal name out of the suggested one, so that yt-dlp fills in the extension alone:
// "100% live.mp4" becomes "100%% live.%(ext)s", where the doubled percent sign stands for one.
std::string media_output_template(std::string_view name) {
    if (name.empty()) return std::string(title_template);
    std::u16string out;
    for (char16_t c : utf8_to_wide(name)) {
        if (is_bidi_control(c)) continue;
        if (is_reserved_name_char(c)) {
            out += u'_';
        } else if (c == u'%') {
            out += u"%%";
        } else if (c == u'$') {
            // yt-dlp expands environment variables in the template: "$HOME" would name another folder.
            out += u'_';
        } else {
            out += c;
        }
    }
    // Only a media extension is cut off, or the file would end up as "clip.mp4.mp4"; any other
    // text after a dot stays part of the name.
    if (const size_t dot = out.rfind(u'.');
        dot != std::u16string::npos && is_media_extension(std::u16string_view(out).substr(dot + 1))) {
        out.resize(dot);
    }
    // Nothing left would give a hidden ".mp4": fall back to the title as without a name.
    if (out.empty()) return std::string(title_template);
    return to_utf8(out) + ".%(ext)s";
}

std::string make_netscape_cookies(std::string_view url, std::string_view cookie_header) {
    if (cookie_header.empty()) return {};
    const size_t scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos) return {};
    std::string_view host = url.substr(scheme_end + 3);
    host = host.substr(0, host.find_first_of(":/?#"));
    // A host with a field or line break would write cookie lines of its own.
    if (host.find_first_of("\t\r\n") != std::string_view::npos) return {};

    std::string text = "# Netscape HTTP Cookie File\n";
    size_t start = 0;
    // The last item sets start to size + 1, which ends the loop. After a trailing ";" start equals
    // the size, which substr still accepts, and the empty item is skipped.
    while (start <= cookie_header.size()) {
        size_t end = cookie_header.find(';', start);
        if (end == std::string_view::npos) end = cookie_header.size();
        const std::string item = trim(cookie_header.substr(start, end - start));
        start = end + 1;
        // The first "=" divides name from value, so "a=b=c" is the cookie "a" with the value
        // "b=c".
        const size_t eq = item.find('=');
        if (item.empty() || eq == std::string::npos || item.find_first_of("\t\r\n") != std::string::npos) continue;
        text.append(host);
        text += "\tFALSE\t/\tFALSE\t0\t";
        text.append(item, 0, eq);
        text += '\t';
        text.append(item, eq + 1);
        text += '\n';
    }
    return text;
}

// Windows programs take backslashes literally unless a quote follows, so they are counted until
// the next character decides.
std::string quote_windows_arg(std::string_view arg) {
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // Each backslash is doubled and one more escapes the quote: one backslash before a
            // quote becomes three.
            out.append(2 * backslashes + 1, '\\');
        } else {
            out.append(backslashes, '\\');
        }
        out += c;
        backslashes = 0;
    }
    out.append(2 * backslashes, '\\');
    out += '"';
    return out;
}

std::string quoted_command_line(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& arg : args) {
        line += quote_windows_arg(arg);
        line += ' ';
    }
    return line;
}

// The stricter of two set limits wins: 500 and 300 give 300. A value of 0 or less sets no limit,
// and 0 is returned when neither does.
int64_t media_speed_limit(int64_t task_limit, int64_t global_rate) {
    if (task_limit > 0 && global_rate > 0) return std::min(task_limit, global_rate);
    if (global_rate > 0) return global_rate;
    return task_limit > 0 ? task_limit : 0;
}

TempCookieFile TempCookieFile::create(std::string_view text) {
    auto file = platform::make_private_temp_file("zdr");
    if (file.path.empty()) return {};
    TempCookieFile owner(std::move(file.path));
    if (!platform::write_all(file.fd.get(), text)) return {};  // the owner deletes the partial file
    return owner;
}

// The exchange leaves the other path empty, so that one owner alone deletes the file.
TempCookieFile::TempCookieFile(TempCookieFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TempCookieFile& TempCookieFile::operator=(TempCookieFile&& other) noexcept {
    if (this != &other) {
        remove();
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

TempCookieFile::~TempCookieFile() { remove(); }

void TempCookieFile::remove() {
    if (path_.empty()) return;
    // The error_code overload does not throw, as the destructor and the noexcept move assignment
    // run through here.
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    path_.clear();
}

MediaCommand build_media_command(const DownloadInfo& info, const MediaTools& tools, bool cut_locally,
                                 const std::filesystem::path& work_folder) {
    MediaCommand command;
    auto& args = command.args;
    const auto add = [&args](std::initializer_list<std::string> items) { args.insert(args.end(), items); };
    const bool audio = is_audio_mode(info.media_format);

    args.push_back(to_utf8(tools.ytdlp));
    // The user's own yt-dlp configuration is ignored, as it could change the output read back.
    // --print implies simulating and being quiet, so --no-simulate, --progress and the later
    // --no-quiet undo that.
    add({"--ignore-config", "--no-plugin-dirs", "--no-playlist", "--no-warnings", "--newline", "--no-colors",
         "--progress", "--encoding", "utf-8", "--no-simulate"});
    // One line per update with bytes done, total and speed; the estimate steps in when the exact
    // total is missing.
    add({"--progress-template",
         "download:ZDR|%(progress.downloaded_bytes)s|%(progress.total_bytes,progress.total_bytes_estimate)s|"
         "%(progress.speed)s"});
    add({"--print", "after_move:ZDRFILE|%(filepath)s", "--print", "before_dl:ZDRDUR|%(duration)s"});
    add({"--no-quiet"});
    add({"-P", work_folder.empty() ? media_output_folder(info) : to_utf8(work_folder), "-o",
         media_output_template(info.suggested_filename)});
    add({"--extractor-args", "generic:impersonate"});
    if (!tools.node.empty()) add({"--js-runtimes", "node:" + to_utf8(tools.node)});
    if (!tools.ffmpeg.empty()) add({"--ffmpeg-location", to_utf8(tools.ffmpeg)});
    add({"--embed-metadata"});

    if (info.media_format == "audio_mp3") {
        add({"-f", "bestaudio/best", "-x", "--audio-format", "mp3"});
    } else if (info.media_format == "audio_m4a") {
        add({"-f", "bestaudio[ext=m4a]/bestaudio/best", "-x", "--audio-format", "m4a"});
    } else {
        add({"-f", build_format_selector(info.media_format), "--merge-output-format", "mp4/mkv"});
    }
    if (audio) add({"--embed-thumbnail", "--convert-thumbnails", "jpg"});

    if (info.subtitles && !audio) {
        command.subtitles_requested = true;
        if (info.subtitle_lang.empty()) {
            add({"--write-subs", "--sub-langs", subtitle_languages("")});
        } else {
            add({"--write-subs", "--write-auto-subs", "--sub-langs", subtitle_languages(info.subtitle_lang)});
        }
        if (info.embed_subtitles) {
            // Given both --write-subs and --embed-subs, yt-dlp keeps the subtitle files as well;
            // no-keep-subs removes them after embedding.
            add({"--embed-subs", "--compat-options", "no-keep-subs"});
        } else {
            add({"--convert-subs", "srt"});
        }
        add({"--ignore-errors"});
    }

    // With cut_locally the section is left out, so yt-dlp fetches the whole medium.
    if (!info.media_section.empty() && !cut_locally) {
        add({"--download-sections", info.media_section});
        if (audio) add({"--force-keyframes-at-cuts"});
    }

    if (!info.referer.empty()) add({"--referer", info.referer});
    if (!info.user_agent.empty()) add({"--user-agent", info.user_agent});
    if (!info.origin.empty()) add({"--add-header", "Origin:" + info.origin});

    // Both rates are read once here; a later change does not reach a command already built.
    if (const int64_t limit = media_speed_limit(info.speed_limit.load(), global_rate_limiter().rate()); limit > 0) {
        add({"--limit-rate", std::to_string(limit)});
    }

    const NetworkConfig config = network_config();
    add({"--retries", std::to_string(config.max_retries), "--socket-timeout", std::to_string(config.read_timeout)});

    if (std::string proxy = proxy_url_with_credentials(); !proxy.empty()) add({"--proxy", std::move(proxy)});

    if (const std::string cookies = make_netscape_cookies(info.url, info.cookies); !cookies.empty()) {
        command.cookie_file = TempCookieFile::create(cookies);
        // When the file cannot be written, the command goes on without cookies.
        if (command.cookie_file) add({"--cookies", to_utf8(command.cookie_file.path())});
    }

    // Must come last: after "--" yt-dlp reads no more options, so an address starting with "-" is
    // still an address.
    add({"--", info.url});
    return command;
}

}  // namespace zandrel::engine

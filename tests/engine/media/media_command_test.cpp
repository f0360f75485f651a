#include "engine/media/media_command.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/http/network_config.h"
#include "engine/http/rate_limiter.h"
#include "engine/media/media_tools.h"
#include "platform/process_paths.h"
#include "support/child_process.h"
#include "support/test_files.h"

namespace zandrel::engine {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Every line a program writes, joined with line feeds; the program must exit with code 0.
std::string output_of(const Args& argv, const std::map<std::string, std::string>& env = {}) {
    test::ChildProcess child(argv, env);
    std::string text;
    for (std::string line = child.line(); !line.empty(); line = child.line()) text += line + "\n";
    EXPECT_EQ(child.wait(), 0) << argv[0];
    return text;
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

const fs::path source_dir = ZANDREL_SOURCE_DIR;

TEST(MediaFormatSelector, HeightIdAndPlainCodes) {
    const std::string h1080 =
        "bestvideo[height<=1080][vcodec^=avc1]+bestaudio[ext=m4a]/bestvideo[height<=1080]+bestaudio[ext=m4a]/"
        "bestvideo[height<=1080]+bestaudio/best[height<=1080]";
    struct Case {
        std::string code, expected;
    };
    const Case cases[] = {
        {"h1080", h1080},
        {"yt137h1080", "137+bestaudio[ext=m4a]/137+bestaudio/137/" + h1080},
        {"h360",
         "bestvideo[height<=360][vcodec^=avc1]+bestaudio[ext=m4a]/bestvideo[height<=360]+bestaudio[ext=m4a]/"
         "bestvideo[height<=360]+bestaudio/best[height<=360]"},
        // Not the two shapes above: the whole code is a format id.
        {"yth720", "yth720+bestaudio[ext=m4a]/yth720+bestaudio/yth720"},
        {"22", "22+bestaudio[ext=m4a]/22+bestaudio/22"},
        {"h", "h+bestaudio[ext=m4a]/h+bestaudio/h"},
        {"h72a", "h72a+bestaudio[ext=m4a]/h72a+bestaudio/h72a"},
        {"yt137h", "yt137h+bestaudio[ext=m4a]/yt137h+bestaudio/yt137h"},
        {"yt13x7h720", "yt13x7h720+bestaudio[ext=m4a]/yt13x7h720+bestaudio/yt13x7h720"},
        {"hls-720p", "hls-720p+bestaudio[ext=m4a]/hls-720p+bestaudio/hls-720p"},
    };
    for (const auto& c : cases) EXPECT_EQ(build_format_selector(c.code), c.expected) << c.code;
}

TEST(MediaSubtitleLanguages, VariantsTranslationAndOriginal) {
    struct Case {
        std::string_view lang, expected;
    };
    const Case cases[] = {
        {"", "all,-live_chat"},
        {"de", "de,de-en,(?!de-).*-orig"},
        {"en", "en,en-US,en-GB,(?!en-).*-orig"},
        {"pt", "pt,pt-BR,pt-PT,pt-en,(?!pt-).*-orig"},
        {"es", "es,es-419,es-ES,es-en,(?!es-).*-orig"},
        {"fr", "fr,fr-FR,fr-CA,fr-en,(?!fr-).*-orig"},
        {"tr", "tr,tr-en,(?!tr-).*-orig"},
    };
    for (const auto& c : cases) EXPECT_EQ(subtitle_languages(c.lang), c.expected) << c.lang;
}

TEST(MediaOutputTemplate, CleansTheWantedName) {
    struct Case {
        std::string_view name, expected;
    };
    const Case cases[] = {
        {"", "%(title).150B.%(ext)s"},
        {"Clip%1.MP4", "Clip%%1.%(ext)s"},
        {"notes.txt", "notes.txt.%(ext)s"},
        {"a.b.Opus", "a.b.%(ext)s"},
        {"show.ts", "show.%(ext)s"},
        {"archive.tar.gz", "archive.tar.gz.%(ext)s"},
        {"a/b\\c:d*e?f\"g<h>i|j.webm", "a_b_c_d_e_f_g_h_i_j.%(ext)s"},
        {"../../etc/passwd", ".._.._etc_passwd.%(ext)s"},
        {"..", "...%(ext)s"},
        {"tab\there\n\x01.mkv", "tab_here__.%(ext)s"},
        {"evil\u202Egpj\u2066.mp4\u200E", "evilgpj.%(ext)s"},
        {"%(id)s", "%%(id)s.%(ext)s"},
        {"$HOME and ${HOME}", "_HOME and _{HOME}.%(ext)s"},
        {"na\xC3\xAFve \xE2\x82\xAC.mp3", "na\xC3\xAFve \xE2\x82\xAC.%(ext)s"},
        // Nothing left of the name: the title, never a hidden ".mp4".
        {"\u200F", "%(title).150B.%(ext)s"},
        {".mp4", "%(title).150B.%(ext)s"},
    };
    for (const auto& c : cases) EXPECT_EQ(media_output_template(c.name), c.expected) << c.name;
}

// The containers yt-dlp writes are cut in any case, .m4v and .flv too although they are no media
// extensions of the content-type table; every other ending stays part of the name.
TEST(MediaOutputTemplate, CutsExactlyTheContainersYtDlpWrites) {
    for (const std::string ext : {"mp4", "webm", "mkv", "mov", "m4v", "avi", "flv", "ts", "mp3", "m4a", "aac", "ogg",
                                  "opus", "wav", "flac", "FLV", "M4v"}) {
        EXPECT_EQ(media_output_template("clip." + ext), "clip.%(ext)s") << ext;
    }
    for (const std::string ext : {"wmv", "3gp", "jpg", "m4b", "mp4x", ""}) {
        EXPECT_EQ(media_output_template("clip." + ext), "clip." + ext + ".%(ext)s") << ext;
    }
}

// yt-dlp itself turns -P and -o into the file path: a hostile name must stay in the folder.
TEST(MediaOutputTemplate, YtDlpKeepsTheFileInTheChosenFolder) {
    if (!fs::exists("/usr/lib/python3/dist-packages/yt_dlp"))
        GTEST_SKIP() << "yt-dlp's Python package is not installed";
    const std::string folder = "/srv/chosen folder";
    const std::string_view names[] = {
        "$HOME",       "${HOME}x",         "~", "~root", "../up", "..", "/etc/passwd", "a\\..\\..\\b", "%(id)s/../x",
        "sub/dir.mp4", "\u202E..\u202E/x",
    };
    Args argv = {"/usr/bin/python3", "-c",
                 "import sys\n"
                 "sys.path.insert(0, '/usr/lib/python3/dist-packages')\n"
                 "from yt_dlp import YoutubeDL\n"
                 "for t in sys.argv[2:]:\n"
                 "    y = YoutubeDL({'outtmpl': t, 'paths': {'home': sys.argv[1]}, 'quiet': True})\n"
                 "    print(y.prepare_filename({'id': 'x/..', 'ext': 'mp4', 'title': 'T'}))\n",
                 folder};
    for (auto name : names) argv.push_back(media_output_template(name));
    const std::string out = output_of(argv, {{"PYTHONIOENCODING", "utf-8"}, {"HOME", "/home/someone"}});
    size_t count = 0;
    for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1, ++count) {
        const fs::path file = fs::path(out.substr(start, end - start)).lexically_normal();
        EXPECT_EQ(file.parent_path(), folder) << names[count] << " -> " << file;
    }
    EXPECT_EQ(count, std::size(names));
}

TEST(MediaNetscapeCookies, OneLinePerUsablePair) {
    const std::string header = "# Netscape HTTP Cookie File\n";
    const std::string h = "www.example.com\tFALSE\t/\tFALSE\t0\t";
    struct Case {
        std::string_view url, cookies;
        std::string expected;
    };
    const Case cases[] = {
        {"https://www.example.com:8443/p/a?q=1#f", " a=1; b ;c=x=y;", header + h + "a\t1\n" + h + "c\tx=y\n"},
        {"http://www.example.com", "e=; =v", header + h + "e\t\n" + h + "\tv\n"},
        {"http://www.example.com?x#y", "sid=1", header + h + "sid\t1\n"},
        {"http://www.example.com/", "x=1\r\n ;\ty=2\t", header + h + "x\t1\n" + h + "y\t2\n"},
        // Breaks inside a pair would write lines of their own: the pair is dropped.
        {"http://www.example.com/", "a=1\r\n.evil.com\tTRUE\t/\tFALSE\t0\tsid\tstolen", header},
        {"http://www.example.com/", "a=1\nb=2; c=3", header + h + "c\t3\n"},
        {"http://www.example.com/", "v=a\tb; w=a\rb", header},
        {"http://www.example.com/", ";;", header},
        {"http://www.example.com/", "", ""},
        {"www.example.com/page", "a=1", ""},
        {"http://evil\n.com\tTRUE/", "a=1", ""},
    };
    for (const auto& c : cases) {
        const std::string text = make_netscape_cookies(c.url, c.cookies);
        EXPECT_EQ(text, c.expected) << c.url << " | " << c.cookies;
        // Whatever the input, every cookie line has the seven fields of the format.
        size_t start = header.size();
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = text.substr(start, end - start);
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
            EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        }
    }
}

TEST(MediaQuoteWindowsArg, BackslashesAndQuotes) {
    struct Case {
        std::string_view arg, expected;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"plain", R"("plain")"},
        {"with space", R"("with space")"},
        {R"(C:\Downloads\)", R"("C:\Downloads\\")"},
        {R"(C:\a\\)", R"("C:\a\\\\")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(a\"b)", R"("a\\\"b")"},
        {R"(a\\"b)", R"("a\\\\\"b")"},
        {R"(a\b\\c)", R"("a\b\\c")"},
        {"\"", R"("\"")"},
    };
    for (const auto& c : cases) EXPECT_EQ(quote_windows_arg(c.arg), c.expected) << c.arg;
    EXPECT_EQ(quoted_command_line({"/opt/yt-dlp", "-o", R"(x\)"}), R"("/opt/yt-dlp" "-o" "x\\" )");
}

TEST(MediaSpeedLimit, LowerOfTaskAndGlobal) {
    struct Case {
        int64_t task, global, expected;
    };
    const Case cases[] = {
        {500000, 200000, 200000},
        {100000, 200000, 100000},
        {0, 0, 0},
        {300000, 0, 300000},
        {0, 200000, 200000},
        {-1, 0, 0},
        {-1, 5, 5},
        {7, -1, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(media_speed_limit(c.task, c.global), c.expected) << c.task << " " << c.global;
}

// The options a media download may pass, and whether each takes a value.
const std::set<std::string> flags = {
    "--ignore-config",
    "--no-plugin-dirs",
    "--no-playlist",
    "--no-warnings",
    "--newline",
    "--no-colors",
    "--progress",
    "--no-simulate",
    "--no-quiet",
    "--embed-metadata",
    "-x",
    "--embed-thumbnail",
    "--write-subs",
    "--write-auto-subs",
    "--embed-subs",
    "--ignore-errors",
    "--force-keyframes-at-cuts",
};
const std::set<std::string> value_options = {
    "--encoding",
    "--progress-template",
    "--print",
    "-P",
    "-o",
    "--extractor-args",
    "--js-runtimes",
    "--ffmpeg-location",
    "-f",
    "--audio-format",
    "--merge-output-format",
    "--convert-thumbnails",
    "--sub-langs",
    "--compat-options",
    "--convert-subs",
    "--download-sections",
    "--referer",
    "--user-agent",
    "--add-header",
    "--limit-rate",
    "--retries",
    "--socket-timeout",
    "--proxy",
    "--cookies",
};

// Reads the arguments the way yt-dlp's option parser does: option → value pairs in order, and the
// positional arguments. A text that became an option shows up as an unknown option.
struct Parsed {
    std::vector<std::pair<std::string, std::string>> options;
    Args positional;
};

Parsed parse(const Args& args) {
    Parsed parsed;
    size_t i = 1;
    for (; i < args.size() && args[i] != "--"; ++i) {
        if (value_options.contains(args[i]) && i + 1 < args.size()) {
            parsed.options.emplace_back(args[i], args[i + 1]);
            ++i;
        } else if (flags.contains(args[i])) {
            parsed.options.emplace_back(args[i], "");
        } else {
            ADD_FAILURE() << "not an option of a media download: " << args[i];
        }
    }
    if (i < args.size()) parsed.positional.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    return parsed;
}

std::vector<std::string> values_of(const Parsed& parsed, const std::string& option) {
    std::vector<std::string> values;
    for (const auto& [name, value] : parsed.options)
        if (name == option) values.push_back(value);
    return values;
}

bool has(const Args& args, std::string_view arg) { return std::find(args.begin(), args.end(), arg) != args.end(); }

// The slice of `args` from `first` on, `count` items long (empty when `first` is missing).
Args slice(const Args& args, std::string_view first, size_t count) {
    const auto it = std::find(args.begin(), args.end(), first);
    if (it == args.end() || static_cast<size_t>(args.end() - it) < count) return {};
    return Args(it, it + static_cast<std::ptrdiff_t>(count));
}

class MediaArguments : public ::testing::Test {
protected:
    void TearDown() override {
        set_network_config(NetworkConfig{});
        global_rate_limiter().set_rate(0);
    }

    static DownloadInfo record(std::string format) {
        DownloadInfo info;
        info.url = "https://video.example/watch?v=42";
        info.output_path = "/downloads";
        info.media_format = std::move(format);
        return info;
    }

    const MediaTools tools{"/opt/zdr/tools", "/opt/zdr/tools/yt-dlp/yt-dlp", "", ""};
};

TEST_F(MediaArguments, WholeListInOrder) {
    NetworkConfig config;
    config.max_retries = 7;
    config.read_timeout = 45;
    config.proxy = "http://proxy.local:3128";
    config.proxy_user = "me@home";
    config.proxy_password = "p:ss";
    set_network_config(config);
    global_rate_limiter().set_rate(200000);

    DownloadInfo info = record("h720");
    info.referer = "https://video.example/";
    info.user_agent = "UA/1.0";
    info.origin = "https://video.example";
    info.speed_limit = 500000;
    const MediaTools all{"/opt/zdr/tools", "/opt/zdr/tools/yt-dlp/yt-dlp", "/opt/zdr/tools/ffmpeg",
                         "/opt/zdr/tools/node"};

    const MediaCommand command = build_media_command(info, all, false);
    const Args expected = {
        "/opt/zdr/tools/yt-dlp/yt-dlp",
        "--ignore-config",
        "--no-plugin-dirs",
        "--no-playlist",
        "--no-warnings",
        "--newline",
        "--no-colors",
        "--progress",
        "--encoding",
        "utf-8",
        "--no-simulate",
        "--progress-template",
        "download:ZDR|%(progress.downloaded_bytes)s|%(progress.total_bytes,progress.total_bytes_estimate)s|"
        "%(progress.speed)s",
        "--print",
        "after_move:ZDRFILE|%(filepath)s",
        "--print",
        "before_dl:ZDRDUR|%(duration)s",
        "--no-quiet",
        "-P",
        "/downloads",
        "-o",
        "%(title).150B.%(ext)s",
        "--extractor-args",
        "generic:impersonate",
        "--js-runtimes",
        "node:/opt/zdr/tools/node",
        "--ffmpeg-location",
        "/opt/zdr/tools/ffmpeg",
        "--embed-metadata",
        "-f",
        "bestvideo[height<=720][vcodec^=avc1]+bestaudio[ext=m4a]/bestvideo[height<=720]+bestaudio[ext=m4a]/"
        "bestvideo[height<=720]+bestaudio/best[height<=720]",
        "--merge-output-format",
        "mp4/mkv",
        "--referer",
        "https://video.example/",
        "--user-agent",
        "UA/1.0",
        "--add-header",
        "Origin:https://video.example",
        "--limit-rate",
        "200000",
        "--retries",
        "7",
        "--socket-timeout",
        "45",
        "--proxy",
        "http://me%40home:p%3Ass@proxy.local:3128",
        "--",
        "https://video.example/watch?v=42",
    };
    EXPECT_EQ(command.args, expected);
    EXPECT_FALSE(command.cookie_file);
    EXPECT_FALSE(command.subtitles_requested);
    EXPECT_TRUE(quoted_command_line(command.args).starts_with("\"/opt/zdr/tools/yt-dlp/yt-dlp\" \"--ignore-config\" "));
}

TEST_F(MediaArguments, FormatsSubtitlesAndSections) {
    struct Case {
        std::string name, format, section, subtitle_lang;
        bool subtitles, embed, cut_locally;
        Args format_args, subtitle_args, section_args;
    };
    const Args mp3 = {
        "-f", "bestaudio/best", "-x", "--audio-format", "mp3", "--embed-thumbnail", "--convert-thumbnails", "jpg"};
    const Args m4a = {"-f",
                      "bestaudio[ext=m4a]/bestaudio/best",
                      "-x",
                      "--audio-format",
                      "m4a",
                      "--embed-thumbnail",
                      "--convert-thumbnails",
                      "jpg"};
    const Args video = {"-f", "22+bestaudio[ext=m4a]/22+bestaudio/22", "--merge-output-format", "mp4/mkv"};
    const Case cases[] = {
        {"mp3 with section",
         "audio_mp3",
         "*0:10-1:00",
         "",
         true,
         false,
         false,
         mp3,
         {},
         {"--download-sections", "*0:10-1:00", "--force-keyframes-at-cuts"}},
        {"m4a, section cut locally", "audio_m4a", "*0:10-1:00", "", false, false, true, m4a, {}, {}},
        {"video with section",
         "22",
         "*1:00:00-1:00:30",
         "",
         false,
         false,
         false,
         video,
         {},
         {"--download-sections", "*1:00:00-1:00:30"}},
        {"video, section cut locally", "22", "*0:01-0:02", "", false, false, true, video, {}, {}},
        {"all subtitles as srt",
         "22",
         "",
         "",
         true,
         false,
         false,
         video,
         {"--write-subs", "--sub-langs", "all,-live_chat", "--convert-subs", "srt", "--ignore-errors"},
         {}},
        {"German subtitles embedded",
         "22",
         "",
         "de",
         true,
         true,
         false,
         video,
         {"--write-subs", "--write-auto-subs", "--sub-langs", "de,de-en,(?!de-).*-orig", "--embed-subs",
          "--compat-options", "no-keep-subs", "--ignore-errors"},
         {}},
    };
    for (const auto& c : cases) {
        DownloadInfo info = record(c.format);
        info.media_section = c.section;
        info.subtitles = c.subtitles;
        info.subtitle_lang = c.subtitle_lang;
        info.embed_subtitles = c.embed;
        const MediaCommand command = build_media_command(info, tools, c.cut_locally);
        const Args& a = command.args;
        EXPECT_EQ(slice(a, "-f", c.format_args.size()), c.format_args) << c.name;
        EXPECT_EQ(command.subtitles_requested, !c.subtitle_args.empty()) << c.name;
        if (c.subtitle_args.empty()) {
            for (auto arg : {"--write-subs", "--sub-langs", "--embed-subs", "--convert-subs", "--ignore-errors"})
                EXPECT_FALSE(has(a, arg)) << c.name << " " << arg;
        } else {
            EXPECT_EQ(slice(a, "--write-subs", c.subtitle_args.size()), c.subtitle_args) << c.name;
        }
        if (c.section_args.empty()) {
            EXPECT_FALSE(has(a, "--download-sections")) << c.name;
            EXPECT_FALSE(has(a, "--force-keyframes-at-cuts")) << c.name;
        } else {
            // The section follows the format and subtitle groups and precedes the request options.
            EXPECT_EQ(slice(a, "--download-sections", c.section_args.size()), c.section_args) << c.name;
            EXPECT_EQ(*(std::find(a.begin(), a.end(), "--download-sections") +
                        static_cast<std::ptrdiff_t>(c.section_args.size())),
                      "--retries")
                << c.name;
        }
        EXPECT_FALSE(has(a, "--js-runtimes")) << c.name;
        EXPECT_FALSE(has(a, "--ffmpeg-location")) << c.name;
        parse(a);
    }
}

TEST_F(MediaArguments, OutputFolderAndTemplate) {
    struct Case {
        std::string format, output_path;
        bool sort;
        std::string name, folder, output;
    };
    const Case cases[] = {
        {"audio_mp3", "/downloads", true, "Song.mp3", "/downloads/Music", "Song.%(ext)s"},
        {"audio_m4a", "/downloads/", true, "", "/downloads/Music", "%(title).150B.%(ext)s"},
        {"h1080", "/downloads", true, "a/../b", "/downloads/Videos", "a_.._b.%(ext)s"},
        {"audio_mp3", "/downloads", false, "x", "/downloads", "x.%(ext)s"},
    };
    for (const auto& c : cases) {
        DownloadInfo info = record(c.format);
        info.output_path = c.output_path;
        info.sort_by_type = c.sort;
        info.suggested_filename = c.name;
        const Parsed parsed = parse(build_media_command(info, tools, false).args);
        EXPECT_EQ(values_of(parsed, "-P"), Args{c.folder}) << c.format << " " << c.output_path;
        EXPECT_EQ(values_of(parsed, "-o"), Args{c.output}) << c.name;
    }
}

TEST_F(MediaArguments, PageTextsNeverBecomeOptions) {
    DownloadInfo info = record("--exec=touch /tmp/pwned");
    info.url = "--exec=touch /tmp/pwned";
    info.referer = "--exec";
    info.user_agent = "-o /etc/cron.d/x";
    info.origin = "x\n--proxy=evil";
    info.suggested_filename = "--config-location=/tmp/evil --";
    info.subtitles = true;
    info.subtitle_lang = "--batch-file";
    info.media_section = "--exec";
    const MediaCommand command = build_media_command(info, tools, false);
    const Parsed parsed = parse(command.args);
    EXPECT_EQ(command.args[command.args.size() - 2], "--");
    EXPECT_EQ(std::count(command.args.begin(), command.args.end(), "--"), 1);
    EXPECT_EQ(parsed.positional, Args{"--exec=touch /tmp/pwned"});
    EXPECT_EQ(values_of(parsed, "--referer"), Args{"--exec"});
    EXPECT_EQ(values_of(parsed, "--user-agent"), Args{"-o /etc/cron.d/x"});
    EXPECT_EQ(values_of(parsed, "--add-header"), Args{"Origin:x\n--proxy=evil"});
    EXPECT_EQ(values_of(parsed, "-o"), Args{"--config-location=_tmp_evil --.%(ext)s"});
    EXPECT_EQ(values_of(parsed, "--download-sections"), Args{"--exec"});
    EXPECT_EQ(values_of(parsed, "-f"), Args{build_format_selector("--exec=touch /tmp/pwned")});
    EXPECT_TRUE(values_of(parsed, "--proxy").empty());
}

TEST_F(MediaArguments, NetworkSettingsAreReadWhenBuilt) {
    struct Case {
        int32_t retries, read_timeout;
        std::string proxy, user, password;
        int64_t task_limit, global_rate;
        Args expected_proxy, expected_limit;
    };
    const Case cases[] = {
        {3, 60, "", "", "", 0, 0, {}, {}},
        {0, 5, "socks5://127.0.0.1:1080", "", "", 300000, 0, {"socks5://127.0.0.1:1080"}, {"300000"}},
        {100,
         600,
         "http://p:8080",
         "user name",
         "pa@ss/word",
         0,
         200000,
         {"http://user%20name:pa%40ss%2Fword@p:8080"},
         {"200000"}},
    };
    for (const auto& c : cases) {
        NetworkConfig config;
        config.max_retries = c.retries;
        config.read_timeout = c.read_timeout;
        config.proxy = c.proxy;
        config.proxy_user = c.user;
        config.proxy_password = c.password;
        set_network_config(config);
        global_rate_limiter().set_rate(c.global_rate);
        DownloadInfo info = record("h720");
        info.speed_limit = c.task_limit;
        const Parsed parsed = parse(build_media_command(info, tools, false).args);
        EXPECT_EQ(values_of(parsed, "--retries"), Args{std::to_string(c.retries)});
        EXPECT_EQ(values_of(parsed, "--socket-timeout"), Args{std::to_string(c.read_timeout)});
        EXPECT_EQ(values_of(parsed, "--proxy"), c.expected_proxy);
        EXPECT_EQ(values_of(parsed, "--limit-rate"), c.expected_limit);
    }
}

TEST_F(MediaArguments, CookieFileLivesAsLongAsTheCommand) {
    const test::TempDir tmp;
    const ScopedEnv tmpdir("TMPDIR", tmp.path().string());
    const mode_t old_mask = ::umask(0);  // the file must be private whatever the umask
    DownloadInfo info = record("h720");
    info.url = "https://video.example:8443/watch?v=42";
    info.cookies = "sid=abc; pref=a=b";
    fs::path path;
    {
        const MediaCommand command = build_media_command(info, tools, false);
        const auto cookies = values_of(parse(command.args), "--cookies");
        ASSERT_EQ(cookies.size(), 1u);
        path = cookies[0];
        EXPECT_EQ(path, command.cookie_file.path());
        EXPECT_EQ(path.parent_path(), tmp.path());
        EXPECT_TRUE(path.filename().string().starts_with("zdr")) << path;
        EXPECT_EQ(test::read_file(path), make_netscape_cookies(info.url, info.cookies));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        // The cookies go before the separator.
        EXPECT_EQ(command.args[command.args.size() - 3], path.string());
    }
    ::umask(old_mask);
    EXPECT_FALSE(fs::exists(path));

    // A cookie text without a usable pair still gives a file with the header line.
    info.cookies = "junk";
    {
        const MediaCommand command = build_media_command(info, tools, false);
        ASSERT_TRUE(command.cookie_file);
        EXPECT_EQ(test::read_file(command.cookie_file.path()), "# Netscape HTTP Cookie File\n");
    }
    info.cookies.clear();
    EXPECT_FALSE(has(build_media_command(info, tools, false).args, "--cookies"));
    EXPECT_TRUE(fs::is_empty(tmp.path()));
}

TEST_F(MediaArguments, NoTemporaryFolderMeansNoCookies) {
    const ScopedEnv tmpdir("TMPDIR", "/nonexistent/zandrel-tmp");
    DownloadInfo info = record("h720");
    info.cookies = "sid=abc";
    const MediaCommand command = build_media_command(info, tools, false);
    EXPECT_FALSE(command.cookie_file);
    EXPECT_FALSE(has(command.args, "--cookies"));
    EXPECT_EQ(command.args[command.args.size() - 2], "--");
}

TEST(MediaCookieFile, MovesOwnershipAndRemovesOnce) {
    const test::TempDir tmp;
    const ScopedEnv tmpdir("TMPDIR", tmp.path().string());
    TempCookieFile first = TempCookieFile::create("a\r\nb");
    ASSERT_TRUE(first);
    const fs::path path = first.path();
    EXPECT_EQ(test::read_file(path), "a\r\nb");  // byte for byte, no line-end translation
    TempCookieFile second = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_TRUE(fs::exists(path));
    TempCookieFile third = TempCookieFile::create("x");
    const fs::path other = third.path();
    EXPECT_NE(other, path);
    third = std::move(second);  // the file `third` held goes, the moved one stays
    EXPECT_FALSE(fs::exists(other));
    EXPECT_TRUE(fs::exists(path));
    third.remove();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(third);
}

TEST(MediaToolLocations, ToolsBesideTheProgram) {
    EXPECT_TRUE(fs::exists(executable_dir() / "zandrel_engine_tests")) << executable_dir();
    EXPECT_EQ(executable_dir(), platform::executable_dir());

    const test::TempDir dir;
    MediaTools tools = find_media_tools(dir.path());
    EXPECT_EQ(tools.tools_dir, dir.path() / "tools");
    EXPECT_EQ(tools.ytdlp, dir.path() / "tools" / "yt-dlp" / "yt-dlp");
    EXPECT_TRUE(tools.ffmpeg.empty());
    EXPECT_TRUE(tools.node.empty());
    test::write_file(dir.path() / "tools" / "ffmpeg", "");
    test::write_file(dir.path() / "tools" / "node", "");
    tools = find_media_tools(dir.path());
    EXPECT_EQ(tools.ffmpeg, dir.path() / "tools" / "ffmpeg");
    EXPECT_EQ(tools.node, dir.path() / "tools" / "node");
    EXPECT_EQ(find_media_tools().ytdlp, executable_dir() / "tools/yt-dlp/yt-dlp");
}

// The set-up puts a yt-dlp beside the built program that accepts every option the program passes.
TEST(MediaToolLocations, BuiltToolsAcceptTheProgramsOptions) {
    if (!fs::exists("/usr/bin/yt-dlp")) GTEST_SKIP() << "no system yt-dlp";
    const MediaTools tools = find_media_tools(executable_dir().parent_path());
    ASSERT_TRUE(fs::exists(tools.ytdlp)) << tools.ytdlp;
    const std::string out = output_of({tools.ytdlp.string(), "--ignore-config", "--no-plugin-dirs", "--no-quiet",
                                       "--js-runtimes", "node:/nonexistent/node", "--version"});
    EXPECT_FALSE(out.empty());
    if (fs::exists("/usr/bin/ffmpeg")) {
        EXPECT_FALSE(tools.ffmpeg.empty());
    }
}

TEST(MediaCompatWrapper, DropsTheNewOptionsAndKeepsTheDestinationLine) {
    const fs::path wrapper = source_dir / "scripts" / "ytdlp-compat";
    ASSERT_TRUE(fs::exists(wrapper)) << wrapper;
    const test::TempDir dir;
    // A stand-in for the system's yt-dlp that prints every argument it got.
    test::write_file(dir.path() / "bin" / "yt-dlp", "#!/bin/sh\nprintf '<%s>\\n' \"$@\"\n");
    fs::permissions(dir.path() / "bin" / "yt-dlp", fs::perms::owner_all);
    // The wrapper as the set-up installs it, so that it must not find itself on the path.
    fs::create_directories(dir.path() / "tools" / "yt-dlp");
    const fs::path installed = dir.path() / "tools" / "yt-dlp" / "yt-dlp";
    fs::copy_file(wrapper, installed);
    fs::permissions(installed, fs::perms::owner_all);

    struct Case {
        Args in, out;
    };
    const Case cases[] = {
        {{"--ignore-config", "--no-plugin-dirs", "--no-playlist", "--no-quiet", "--js-runtimes", "node:/x/node", "-o",
          "a b.%(ext)s", "--", "https://h/v"},
         // --no-quiet becomes a print of the destination line it would have shown.
         {"--ignore-config", "--no-playlist", "--print", "video:[download] Destination: %(filename)s", "-o",
          "a b.%(ext)s", "--", "https://h/v"}},
        // Values and everything after "--" are passed on even when they read like those options.
        {{"--user-agent", "--no-quiet", "--referer", "--js-runtimes", "--add-header", "Origin:x\ny", "--",
          "--no-plugin-dirs"},
         {"--user-agent", "--no-quiet", "--referer", "--js-runtimes", "--add-header", "Origin:x\ny", "--",
          "--no-plugin-dirs"}},
        {{"--js-runtimes=node:/n", "-J", "--", "--js-runtimes", "u"}, {"-J", "--", "--js-runtimes", "u"}},
        {{"--print", "after_move:ZDRFILE|%(filepath)s", "--js-runtimes"},
         {"--print", "after_move:ZDRFILE|%(filepath)s"}},
    };
    for (const auto& c : cases) {
        Args argv = {installed.string()};
        argv.insert(argv.end(), c.in.begin(), c.in.end());
        std::string expected;
        for (const auto& a : c.out) expected += "<" + a + ">\n";
        const std::string path = installed.parent_path().string() + ":" + (dir.path() / "bin").string() +
                                 ":/usr/bin:/bin";
        EXPECT_EQ(output_of(argv, {{"PATH", path}}), expected);
    }
}

}  // namespace
}  // namespace zandrel::engine

/*
 * Builds the yt-dlp command line that lists a page's qualities or a playlist's entries, runs it to
 * its end and sorts its output into the listing and the messages. A command carries its arguments
 * together with the temporary cookie file they name, so it has to stay alive until the run has
 * returned. The run yields the JSON line and the other lines joined; the last of those can then be
 * shortened to the text a user sees. No state is kept between calls.
 */
#include "engine/media/media_listing.h"

#include <initializer_list>
#include <sstream>

#include "engine/http/network_config.h"
#include "engine/util/text_utils.h"
#include "platform/child_process.h"

namespace zandrel::engine {

ListingCommand build_listing_command(ListingKind kind, const ListingRequest& request, const MediaTools& tools) {
    ListingCommand command;
    auto& args = command.args;
    const auto add = [&args](std::initializer_list<std::string> more) { args.insert(args.end(), more); };
    // -J prints the whole result as a single JSON line, the form run_listing looks for; a user's
    // own yt-dlp configuration is ignored, so it cannot change that.
    add({tools.ytdlp.string(), "--ignore-config", "--no-plugin-dirs", "-J"});
    if (kind == ListingKind::formats) {
        add({"--no-playlist", "--no-warnings", "--encoding", "utf-8", "--extractor-args", "generic:impersonate"});
        if (!tools.node.empty()) add({"--js-runtimes", "node:" + tools.node.string()});
        if (request.referer) add({"--referer", *request.referer});
        if (request.origin) add({"--add-header", "Origin:" + *request.origin});
        if (request.user_agent) add({"--user-agent", *request.user_agent});
    } else {
        add({"--flat-playlist", "--yes-playlist", "--no-warnings", "--encoding", "utf-8"});
        if (request.user_agent && !request.user_agent->empty()) add({"--user-agent", *request.user_agent});
        if (request.referer && !request.referer->empty()) add({"--referer", *request.referer});
    }
    if (const std::string proxy = proxy_url_with_credentials(); !proxy.empty()) add({"--proxy", proxy});
    const std::string cookie_text = make_netscape_cookies(request.url, request.cookies);
    if (!cookie_text.empty()) {
        command.cookie_file = TempCookieFile::create(cookie_text);
        if (command.cookie_file) add({"--cookies", command.cookie_file.path().string()});
    }
    // After "--" a URL that starts with a dash is still taken as a URL, not as an option.
    add({"--", request.url});
    return command;
}

std::string last_error_line(std::string_view errors) {
    const size_t feed = errors.find_last_of('\n');
    std::string line = trim(feed == std::string_view::npos ? errors : errors.substr(feed + 1));
    // Searching again from the place of the erased mark also finds one that moved up: "ERROR:
    // ERROR: no video" becomes "no video".
    for (size_t at = line.find("ERROR: "); at != std::string::npos; at = line.find("ERROR: ", at)) line.erase(at, 7);
    return line;
}

ListingResult run_listing(const ListingCommand& command, const std::filesystem::path& working_dir,
                          std::chrono::milliseconds time_limit, const std::atomic<bool>& stop, size_t output_cap) {
    const platform::RunResult run = platform::run_to_completion(command.args, {.working_dir = working_dir,
                                                                               .time_limit = time_limit,
                                                                               .capture_output = true,
                                                                               .output_cap = output_cap,
                                                                               .stop_beyond_cap = true,
                                                                               .stop = &stop});
    ListingResult result;
    result.started = run.end != platform::RunEnd::not_started;
    result.start_error = run.start_error;
    // A killed run keeps -1, so succeeded() is false even when its JSON line had arrived.
    if (run.end == platform::RunEnd::exited) result.exit_code = run.exit_code;
    std::istringstream lines(run.output);
    for (std::string raw; std::getline(lines, raw);) {
        std::string line = trim(raw);
        if (line.empty()) continue;
        // Of several such lines the last one wins; a line without its closing brace lands among
        // the errors.
        if (line.front() == '{' && line.back() == '}') {
            result.json = std::move(line);
            continue;
        }
        if (!result.errors.empty()) result.errors += '\n';
        result.errors += line;
    }
    return result;
}

}  // namespace zandrel::engine

/*
 * Builds the argument list of a yt-dlp run that only describes a page: "-J" prints the result as
 * JSON and downloads nothing. Both kinds share the program, proxy, cookies and closing URL, and
 * differ in the options between. The returned command owns the cookie file, so it must be kept
 * until the process has ended.
 */
#include "engine/media/media_listing.h"

#include <initializer_list>

#include "engine/http/network_config.h"

namespace zandrel::engine {

ListingCommand build_listing_command(ListingKind kind, const ListingRequest& request, const MediaTools& tools) {
    ListingCommand command;
    auto& args = command.args;
    const auto add = [&args](std::initializer_list<std::string> more) { args.insert(args.end(), more); };
    add({tools.ytdlp.string(), "--ignore-config", "--no-plugin-dirs", "-J"});
    if (kind == ListingKind::formats) {
        add({"--no-playlist", "--no-warnings", "--encoding", "utf-8", "--extractor-args", "generic:impersonate"});
        if (!tools.node.empty()) add({"--js-runtimes", "node:" + tools.node.string()});
        if (request.referer) add({"--referer", *request.referer});
        if (request.origin) add({"--add-header", "Origin:" + *request.origin});
        if (request.user_agent) add({"--user-agent", *request.user_agent});
    } else {
        // "--flat-playlist" lists the entries without opening each one's page, and
        // "--yes-playlist" picks the playlist when the URL names both a video and a playlist.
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
    add({"--", request.url});
    return command;
}

}  // namespace zandrel::engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/media/media_command.h"
#include "engine/media/media_tools.h"

namespace zandrel::engine {

// The two yt-dlp runs that only list what a page holds: the qualities of one video for the
// browser, or the entries of a playlist.
enum class ListingKind { formats, playlist };

// The request a listing runs for. The format listing passes each header whenever the request
// carries it, the browser having sent exactly these; the playlist listing passes only non-empty
// ones and never the Origin.
struct ListingRequest {
    std::string url;
    std::string cookies;  // Cookie header text; empty for none
    std::optional<std::string> referer;
    std::optional<std::string> origin;
    std::optional<std::string> user_agent;
};

// The yt-dlp run of one listing.
struct ListingCommand {
    std::vector<std::string> args;  // the program first, then its arguments; "--" and the URL last
    TempCookieFile cookie_file;     // the file after "--cookies", when one was made
};

// The whole argument list of a listing. Reads the proxy now; creates the cookie file when there
// are cookies (without a file the listing still runs, only without them).
ListingCommand build_listing_command(ListingKind kind, const ListingRequest& request, const MediaTools& tools);

}  // namespace zandrel::engine

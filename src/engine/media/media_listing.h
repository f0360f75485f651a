#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// A listing prints one JSON line; far more output than any page's listing is a broken or hostile tool.
inline constexpr size_t listing_output_cap = size_t{64} << 20;

// How a listing ended. yt-dlp's standard output and error share one pipe: the line that holds a
// JSON object is the listing, the other lines are what the tool had to say.
struct ListingResult {
    bool started = false;
    std::string start_error;  // why it did not start
    int exit_code = -1;       // -1 when it was killed: at its time limit, past the output cap, or stopped
    std::string json;         // the listing's line; empty when there was none
    std::string errors;       // the other lines, joined by line feeds
    bool succeeded() const { return exit_code == 0; }
};

// The last line of a listing's error text without yt-dlp's "ERROR: " marks: what the user is told of
// a failed listing; empty when the tool said nothing.
std::string last_error_line(std::string_view errors);

// Runs the listing to its end in `working_dir`, in a process group of its own: killed with all it
// started at `time_limit`, when it writes more than `output_cap` bytes, or when `stop` is set (within
// 20 ms). Blocks; callers keep it off a thread that must stay responsive.
ListingResult run_listing(const ListingCommand& command, const std::filesystem::path& working_dir,
                          std::chrono::milliseconds time_limit, const std::atomic<bool>& stop,
                          size_t output_cap = listing_output_cap);

}  // namespace zandrel::engine

// yt-dlp's merged output, cut into lines and interpreted. The first byte chooses the run's
// settings, the second the size of the pieces the rest arrives in, as from a pipe.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/media/media_output.h"

using namespace zandrel::engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    MediaRunState state;
    MediaOutputRecord record;
    state.clip_seconds = (data[0] & 1) ? 60 : 0;
    state.cut_locally = data[0] & 2;
    state.subtitles_requested = data[0] & 4;
    if (data[0] & 8) record.subtitle_lang = "de";
    const size_t piece = data[1] % 64 + 1;
    const std::string_view output(reinterpret_cast<const char*>(data) + 2, size - 2);

    int64_t now_ns = state.sample_time_ns;
    size_t ends = 0;
    size_t line_bytes = 0;
    for (size_t at = 0; at < output.size(); at += piece) {
        const std::string_view chunk = output.substr(at, piece);
        for (const char c : chunk) ends += c == '\r' || c == '\n';
        now_ns += 700'000'000;
        for (const std::string& line : take_output_lines(state, chunk)) {
            line_bytes += line.size();
            parse_media_output_line(state, record, line, now_ns);
        }
        // Every byte is in a line, a line end, or waiting; none waiting holds a line end.
        if (state.pending_output.find_first_of("\r\n") != std::string::npos) std::abort();
        if (record.downloaded < 0 || record.speed < 0 || record.total_size < -1) std::abort();
    }
    if (line_bytes + ends + state.pending_output.size() != output.size()) std::abort();
    check_subtitle_result(state, record);
    return 0;
}

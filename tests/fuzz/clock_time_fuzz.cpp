// parse_clock_time reads ffmpeg's "time=" field; any text must give -1 or a finite, non-negative time.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/media/media_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double seconds = zandrel::engine::parse_clock_time(text);
    if (seconds != -1 && !(seconds >= 0 && std::isfinite(seconds))) std::abort();
    return 0;
}

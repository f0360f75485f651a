#pragma once

#include <cstdint>

namespace zandrel::engine {

// What the program does with a download once it completes. Stored as the number, in the list
// file and in the settings, so the numbers never change.
enum class WhenDone : int32_t { Nothing = 0, OpenFile = 1, OpenFolder = 2 };

// A stored number turned back; one outside the enum means nothing to do.
constexpr WhenDone when_done_from_int(int64_t value) {
    return value < 0 || value > static_cast<int64_t>(WhenDone::OpenFolder) ? WhenDone::Nothing
                                                                           : static_cast<WhenDone>(value);
}

}  // namespace zandrel::engine

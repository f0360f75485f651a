#include "engine/http/http_headers.h"

#include <gtest/gtest.h>

namespace zandrel::engine {
namespace {

// A NUL would cut the value short where curl reads it as a C string.
TEST(HeaderSafe, DropsLineBreaksAndNulAndKeepsTheRest) {
    EXPECT_EQ(header_safe(std::string_view("a\r\nb\0c\td", 8)), "abc\td");
    EXPECT_EQ(header_safe(""), "");
}

// A start read wrong would put bytes at the wrong place in the file; a total read wrong would
// take one version of a file for another.
TEST(ContentRange, StartAndTotalOrMinusOne) {
    const struct {
        const char* value;
        int64_t start;
        int64_t total;
    } cases[] = {
        {"bytes 0-0/1048576", 0, 1048576},
        {"bytes 1000-1999/5000", 1000, 5000},
        {"bytes 10-19/*", 10, -1},
        {"bytes */5000", -1, 5000},
        {"bytes 10-19/ 20 ", 10, 20},
        {"bytes 10-19/2x", 10, -1},
        {"bytes 10/20", -1, 20},
        {"bytes -5-9/20", -1, 20},
        {"bytes 0-9/-5", 0, -1},
        {"", -1, -1},
        {"garbage", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(content_range_start(c.value), c.start);
        EXPECT_EQ(content_range_total(c.value), c.total);
    }
}

}  // namespace
}  // namespace zandrel::engine

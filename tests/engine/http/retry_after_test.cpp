#include "engine/http/retry_after.h"

#include <gtest/gtest.h>

#include <optional>

namespace zandrel::engine {
namespace {

TEST(RetryAfter, SecondsAndDatesAreBoundedAndGarbageIsNone) {
    // 2015-10-21 07:28:00 UTC
    constexpr std::time_t now = 1445412480;
    const struct {
        const char* value;
        std::optional<int64_t> seconds;
    } cases[] = {
        {"2", 2},
        {" 120 ", 120},
        {"0", 1},  // at once would ask a busy server again straight away
        {"7200", max_retry_after_seconds},
        {"99999999999999999999999", max_retry_after_seconds},
        {"Wed, 21 Oct 2015 07:28:30 GMT", 30},
        {"Wednesday, 21-Oct-15 07:29:00 GMT", 60},  // the older date forms servers still send
        {"Wed Oct 21 07:28:05 2015", 5},
        {"Wed, 21 Oct 2015 07:00:00 GMT", 1},  // already past
        {"Thu, 22 Oct 2015 07:28:00 GMT", max_retry_after_seconds},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"1.5", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(retry_after_seconds(c.value, now), c.seconds);
    }
}

}  // namespace
}  // namespace zandrel::engine

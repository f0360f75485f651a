#include "core/error.h"

#include <gtest/gtest.h>

#include "core/error_codes.h"

namespace zandrel::core {
namespace {

TEST(ErrorText, FollowsMessageAndDetailRules) {
    struct Case {
        Error error;
        std::string expected;
    };
    const Case cases[] = {
        {{code::cancelled, "Cancelled", ""}, "Cancelled"},
        {{code::server_unreachable, "HTTP 404", "read_file_info"}, "[read_file_info] HTTP 404"},
        {{code::transfer_failed, "", "download_segment"}, "1003"},
        {{-7, "", ""}, "-7"},
        {{0, "", ""}, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.to_string(), c.expected) << c.expected;
}

TEST(MakeError, ServesResultsWithAndWithoutValue) {
    Result<> failed = make_error(code::invalid_state, msg::not_paused);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().code, code::invalid_state);
    EXPECT_EQ(failed.error().message, "Not paused");
    EXPECT_TRUE(failed.error().detail.empty());

    Result<std::string> with_value = make_error(code::transfer_failed, "timeout", detail_name::download_segment);
    ASSERT_FALSE(with_value.has_value());
    EXPECT_EQ(with_value.error().to_string(), "[download_segment] timeout");

    Result<> ok;
    EXPECT_TRUE(ok.has_value());
    Result<int> value = 42;
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 42);
}

}  // namespace
}  // namespace zandrel::core

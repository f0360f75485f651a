#include "engine/http/network_config.h"

#include <gtest/gtest.h>

namespace zandrel::engine {
namespace {

// The configuration is process-wide: every test leaves the defaults behind.
class NetworkConfigTest : public ::testing::Test {
protected:
    void TearDown() override { set_network_config(NetworkConfig{}); }
};

TEST_F(NetworkConfigTest, StoreClampsEveryNumber) {
    struct Case {
        NetworkConfig in;
        int32_t retries, delay, connect, read;
        uint32_t connections;
    };
    const Case cases[] = {
        {{500, 0, 1000, 1, 64, "", "", "", ""}, 100, 1, 300, 5, 32},
        {{-1, 9999, 0, 9999, 0, "", "", "", ""}, 0, 3600, 1, 600, 0},
        {{7, 2, 30, 45, 6, "", "", "", ""}, 7, 2, 30, 45, 6},
    };
    for (const auto& c : cases) {
        set_network_config(c.in);
        const NetworkConfig got = network_config();
        EXPECT_EQ(got.max_retries, c.retries);
        EXPECT_EQ(got.retry_delay, c.delay);
        EXPECT_EQ(got.connect_timeout, c.connect);
        EXPECT_EQ(got.read_timeout, c.read);
        EXPECT_EQ(got.connections, c.connections);
    }
}

TEST_F(NetworkConfigTest, DefaultsApplyBeforeTheSettings) {
    const NetworkConfig got = network_config();
    EXPECT_EQ(got.max_retries, 3);
    EXPECT_EQ(got.retry_delay, 5);
    EXPECT_EQ(got.connect_timeout, 20);
    EXPECT_EQ(got.read_timeout, 60);
    EXPECT_EQ(got.connections, 0u);
    EXPECT_TRUE(got.proxy.empty());
}

TEST_F(NetworkConfigTest, ProxyUrlEmbedsEncodedCredentialsOnlyWithAUser) {
    struct Case {
        std::string proxy, user, password, expected;
    };
    const Case cases[] = {
        {"http://proxy.test:3128", "user one", "p:w", "http://user%20one:p%3Aw@proxy.test:3128"},
        {"socks5://h:1080", "", "secret", "socks5://h:1080"},
        {"proxy.test:3128", "user", "pw", "proxy.test:3128"},
        {"", "user", "pw", ""},
        {"http://h:1", "a@b", "", "http://a%40b:@h:1"},
    };
    for (const auto& c : cases) {
        NetworkConfig config;
        config.proxy = c.proxy;
        config.proxy_user = c.user;
        config.proxy_password = c.password;
        set_network_config(config);
        EXPECT_EQ(proxy_url_with_credentials(), c.expected) << c.proxy;
    }
}

}  // namespace
}  // namespace zandrel::engine

/*
 * Exercises the process-wide logger against real files, then its pure formatting helpers on their
 * own. The fixture resets the shared logger around each of its tests, since level, console flag
 * and open file would otherwise carry over. Log files are read back while the logger still has
 * them open, so a written line must have reached the file by the time the call returns.
 */
#include "engine/util/logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/util/clock.h"
#include "support/test_files.h"

namespace {
// Raised by the formatter below, which makes it visible whether a log call formatted its arguments
// at all.
int formatted_count = 0;
struct CountsFormatting {};
}  // namespace

// Inherits parsing from the string_view formatter, so "{}" works unchanged. The specialisation
// must come before the first log call that uses the type.
template <>
struct fmt::formatter<CountsFormatting> : fmt::formatter<std::string_view> {
    auto format(CountsFormatting, fmt::format_context& ctx) const {
        ++formatted_count;
        return fmt::formatter<std::string_view>::format("counted", ctx);
    }
};

namespace zandrel::engine {
namespace {

std::string read_all(const std::filesystem::path& p) {
    // Binary mode keeps line ends as they were written, so the tests can search for "\n" exactly.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Quiet on the console and back to the start-up defaults afterwards.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        logger.console = false;
        logger.min_level = log_level::info;
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the log file is closed before its
        // temporary folder goes away.
        logger.close();
        logger.console = true;
        logger.min_level = log_level::info;
    }
    Logger& logger = Logger::instance();
    test::TempDir dir;
};

TEST_F(LoggerTest, LevelBelowMinimumIsNeitherFormattedNorWritten) {
    const auto path = dir.path() / "zandrel.log";
    logger.open(path.string());
    formatted_count = 0;
    // Debug lies below the minimum of info set in SetUp, so the macro has to test the level before
    // it formats the argument.
    ZLOG_DBG("dropped {}", CountsFormatting{});
    EXPECT_EQ(formatted_count, 0);
    ZLOG_INF("kept {}", CountsFormatting{});
    EXPECT_EQ(formatted_count, 1);

    const std::string text = read_all(path);
    EXPECT_EQ(text.find("dropped"), std::string::npos);
    // The call site is named by its path from the source tree's src folder, or its whole path outside it.
    EXPECT_NE(text.find("] [INF] "), std::string::npos) << text;
    EXPECT_NE(text.find("logger_test.cpp:"), std::string::npos) << text;
    EXPECT_NE(text.find(" kept counted\n"), std::string::npos) << text;
}

TEST_F(LoggerTest, ReopenClosesTheFirstFileAndAppendsToTheNew) {
    const auto first = dir.path() / "first.log";
    const auto second = dir.path() / "second.log";
    { std::ofstream(second) << "earlier run\n"; }
    // The stream above closed at the end of its block, so "earlier run" is already on disk when
    // the logger opens second.log to append.
    logger.open(first.string());
    logger.write(log_level::info, "one");
    logger.open(second.string());
    logger.write(log_level::warning, "two");

    const std::string a = read_all(first);
    const std::string b = read_all(second);
    EXPECT_NE(a.find("[INF] one\n"), std::string::npos);
    EXPECT_EQ(a.find("two"), std::string::npos);
    EXPECT_TRUE(b.starts_with("earlier run\n")) << b;
    EXPECT_NE(b.find("[WRN] two\n"), std::string::npos);
}

TEST_F(LoggerTest, UnopenablePathLeavesTheLoggerWorking) {
    const auto earlier = dir.path() / "earlier.log";
    logger.open(earlier.string());
    // A failed open still closes the earlier file. The message that follows must therefore appear
    // in neither place.
    logger.open((dir.path() / "missing-folder" / "zandrel.log").string());
    logger.write(log_level::error, "still fine");                          // must not crash or throw
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing-folder"));  // makes no folders
    EXPECT_EQ(read_all(earlier), "");  // without a file now, not back on the one before

    const auto later = dir.path() / "later.log";
    logger.open(later.string());
    logger.write(log_level::info, "back again");
    EXPECT_NE(read_all(later).find("[INF] back again\n"), std::string::npos) << read_all(later);
}

TEST(LogLine, FormatAndLevelNames) {
    const char* old_tz = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards old_tz only tells
    // whether TZ was set, which keeps an unset variable apart from an empty one.
    const std::string saved = old_tz ? old_tz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // 2026-03-01 09:05:03.007 UTC, plus sub-millisecond ticks that must not round up.
    const int64_t ticks = seconds_to_ticks(1772355903) + 7 * 10'000 + 9'999;
    EXPECT_EQ(format_log_line(ticks, log_level::info, "hello"), "[09:05:03.007] [INF] hello");
    EXPECT_EQ(format_log_line(ticks, 9, "x"), "[09:05:03.007] [???] x");
    // Outside text cannot forge an entry of its own.
    EXPECT_EQ(format_log_line(ticks, log_level::warning, "a\r\n[09:05:04.000] [CRT] forged"),
              "[09:05:03.007] [WRN] a\\r\\n[09:05:04.000] [CRT] forged");
    // The zone is process-wide, so it is put back, and tzset is called again, before other tests
    // format times.
    if (old_tz) setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    const std::pair<uint8_t, std::string_view> names[] = {{0, "TRC"}, {1, "DBG"}, {2, "INF"}, {3, "WRN"},
                                                          {4, "ERR"}, {5, "CRT"}, {9, "???"}};
    for (auto [level, name] : names) EXPECT_EQ(level_name(level), name);
    EXPECT_EQ(level_colour(9), level_colour(log_level::debug));  // unknown levels take the default colour
    EXPECT_EQ(level_colour(log_level::error), level_colour(log_level::critical));
}

TEST(LogLine, SourcePathCountsFromSrc) {
    // The last "/src/" counts: the earlier one under /home/u is passed over. Being a
    // static_assert, this also requires source_path to work at compile time.
    static_assert(std::string_view(source_path("/home/u/src/zandrel/src/engine/logger.cpp")) == "engine/logger.cpp");
    static_assert(std::string_view(source_path("/work/tests/x.cpp")) == "/work/tests/x.cpp");
}

}  // namespace
}  // namespace zandrel::engine

/*
 * Pins down how errors are built, turned into text and looked up by kind. The first tests fix
 * codes and strings by example; the last walks the whole table of kinds, so a new row is checked
 * without a change here.
 */
#include "core/error.h"

#include <gtest/gtest.h>

#include <set>

#include "core/error_codes.h"

namespace zandrel::core {
namespace {

// The detail stands in brackets before the message. Without a message the text is the bare code,
// and the detail is dropped, as the "1003" row shows.
TEST(ErrorText, FollowsMessageAndDetailRules) {
    struct Case {
        Error error;
        std::string expected;
    };
    const Case cases[] = {
        {{code::cancelled, "Cancelled", "", Kind::text, {}}, "Cancelled"},
        {{code::server_unreachable, "HTTP 404", "read_file_info", Kind::text, {}}, "[read_file_info] HTTP 404"},
        {{code::transfer_failed, "", "download_segment", Kind::text, {}}, "1003"},
        {{-7, "", "", Kind::text, {}}, "-7"},
        {{0, "", "", Kind::text, {}}, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.to_string(), c.expected) << c.expected;
}

TEST(MakeError, ServesResultsWithAndWithoutValue) {
    // What fail() and make_error() return must convert to a Result with or without a value type,
    // so both forms are assigned here.
    Result<> failed = fail(Kind::not_paused);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().code, code::invalid_state);
    EXPECT_EQ(failed.error().message, "Not paused");
    EXPECT_TRUE(failed.error().detail.empty());

    Result<std::string> with_value = make_error(code::transfer_failed, "timeout", detail_name::download_segment);
    ASSERT_FALSE(with_value.has_value());
    EXPECT_EQ(with_value.error().to_string(), "[download_segment] timeout");
    // make_error() takes free text and leaves the kind at `text`, whereas fail() above gets its
    // code and message from the kind.
    EXPECT_EQ(with_value.error().kind, Kind::text);

    Result<> ok;
    EXPECT_TRUE(ok.has_value());
    Result<int> value = 42;
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 42);
}

TEST(ErrorOf, FillsTheKindsSentenceAndKeepsItsArguments) {
    const Error temp = error_of(Kind::cannot_create_temp_file, {"/proc/x/a.bin.zandrelpart"});
    EXPECT_EQ(temp.code, code::cannot_read);
    EXPECT_EQ(temp.message, "Cannot create temp file: /proc/x/a.bin.zandrelpart");
    EXPECT_EQ(temp.args, std::vector<std::string>{"/proc/x/a.bin.zandrelpart"});
    // A network kind's code says where it happened.
    const Error segment = error_of(Kind::http_not_found, {"404"}, detail_name::download_segment, code::transfer_failed);
    // The code passed as the last argument replaces the kind's own; `temp` above was made without
    // one and has the code of its kind.
    EXPECT_EQ(segment.code, code::transfer_failed);
    EXPECT_EQ(segment.to_string(), "[download_segment] The server has no such file (HTTP 404)");
    // One pass: a marker inside an argument stays as it is; a missing argument leaves its marker.
    EXPECT_EQ(fill_sentence("Cannot start %1: %2", {"/a%2b", "why"}), "Cannot start /a%2b: why");
    EXPECT_EQ(fill_sentence("Cannot start %1: %2", {"/a"}), "Cannot start /a: %2");
    // A percent sign with no digit after it is no marker, so the argument goes unused.
    EXPECT_EQ(fill_sentence("100%", {"x"}), "100%");
}

// Each kind has its own row, name and sentence; a name read back gives its kind.
TEST(Kinds, EveryKindHasOneRowAndOneName) {
    std::set<std::string_view> names, sentences;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const KindEntry& entry = kinds[i];
        // A row's position must equal the number of its kind: a row inserted in the table but not
        // at the same place in the enum fails here.
        EXPECT_EQ(static_cast<size_t>(entry.kind), i) << entry.name;
        // insert() reports false for a value already in the set, which exposes a name or sentence
        // used twice.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_TRUE(sentences.insert(entry.sentence).second) << entry.sentence;
        // Addresses are compared, so the lookup must give the table's own row and not an equal
        // one.
        EXPECT_EQ(&kind_entry(entry.kind), &entry);
        // ASSERT ends the test here, because the next check dereferences the pointer.
        ASSERT_NE(kind_named(entry.name), nullptr) << entry.name;
        EXPECT_EQ(kind_named(entry.name)->kind, entry.kind);
        // `text` is exempt from the range since it carries whatever code the caller gives, such as
        // the -7 and 0 in the first test.
        if (entry.kind != Kind::text) {
            EXPECT_TRUE(entry.code >= 1000 && entry.code < 6000) << entry.name;
        }
    }
    EXPECT_EQ(kind_named("never_a_kind"), nullptr);
    // An unknown name gives a null pointer, but a number without a row falls back to the `text`
    // row.
    EXPECT_EQ(kind_entry(static_cast<Kind>(60000)).kind, Kind::text);
}

}  // namespace
}  // namespace zandrel::core

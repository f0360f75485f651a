/*
 * Checks version parsing, version ordering and hex decoding against tables of inputs. Malformed
 * input raises no error in these tables: an unreadable version piece counts as 0, and bad hex
 * yields no bytes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/update/hex.h"
#include "engine/update/version_compare.h"

namespace zandrel::test {
namespace {

using engine::hex_decode;
using engine::is_newer_version;
using engine::parse_version;

TEST(Versions, ParseReadsEveryPieceAsALeadingNumber) {
    struct Case {
        const char* text;
        std::vector<int> parts;
    };
    // An empty piece at the front or between dots reads as 0, but an empty last one is dropped, so
    // "." gives {0}. Numbers beyond int stop at its limits.
    const Case cases[] = {
        {"1.0.9", {1, 0, 9}},
        {"2.1b", {2, 1}},
        {"", {}},
        {"1.", {1}},
        {".", {0}},
        {"1..2", {1, 0, 2}},
        {"2024.12.01", {2024, 12, 1}},
        {" 3. +4.-5", {3, 4, -5}},
        {"v1.2", {0, 2}},
        {"1.x.3", {1, 0, 3}},
        {"99999999999.1", {INT_MAX, 1}},
        {"-99999999999", {INT_MIN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_version(c.text), c.parts);
    }
}

TEST(Versions, NewerOnlyWhenStrictlyGreater) {
    struct Case {
        const char* candidate;
        const char* reference;
        bool newer;
    };
    const Case cases[] = {
        {"1.0.10", "1.0.9", true},  {"1.1", "1.0.9", true},      {"1.0.9.0", "1.0.9", true}, {"1.0.9", "1.0.9", false},
        {"1.0.9", "1.0.10", false}, {"1.0.9", "1.0.9.0", false}, {"0.1", "", true},          {"", "", false},
        {"", "0.1", false},         {"2", "1.99.99", true},      {"1.0.9", "1.1", false},    {"1.2b", "1.2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.candidate) + " over " + c.reference);
        EXPECT_EQ(is_newer_version(c.candidate, c.reference), c.newer);
    }
}

TEST(Hex, DecodesOnlyLowerCasePairs) {
    struct Case {
        const char* text;
        std::vector<uint8_t> bytes;
    };
    // One bad character or an odd length empties the whole result, which then looks the same as
    // decoding empty text.
    const Case cases[] = {
        {"00ff7a", {0x00, 0xff, 0x7a}},
        {"", {}},
        {"abc", {}},
        {"00FF", {}},
        {"0g", {}},
        {"0 ", {}},
        {"-1", {}},
        {"9a", {0x9a}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(hex_decode(c.text), c.bytes);
    }
}

}  // namespace
}  // namespace zandrel::test

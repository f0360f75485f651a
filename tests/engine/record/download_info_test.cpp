/*
 * These tests fix how a download record behaves as a value: its defaults, its copies with and
 * without segments, the small snapshot of a segment, the numbers behind the states and the form of
 * an id. Some of the record's fields are atomics that another thread may write during a copy.
 * Atomics cannot be copied by a generated constructor, so copying must name the fields itself and
 * could miss one, which is why the tests go through them singly.
 */
#include "engine/record/download_info.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <set>
#include <thread>

#include "core/error_codes.h"

namespace zandrel::engine {
namespace {

TEST(DownloadInfo, DefaultsAreTheDocumentedOnes) {
    const DownloadInfo info;
    EXPECT_EQ(info.state, DownloadState::Pending);
    // -1 means that the size is not known, which keeps it apart from a real size of 0.
    EXPECT_EQ(info.total_size, -1);
    EXPECT_EQ(info.media_full_size, -1);
    EXPECT_EQ(info.segment_count, 1u);
    EXPECT_TRUE(info.dynamic_segmentation);
    EXPECT_EQ(info.open_when_done, engine::WhenDone::Nothing);
    EXPECT_EQ(info.downloaded, 0);
    EXPECT_EQ(info.speed_limit, 0);
    EXPECT_FALSE(info.supports_range);
    EXPECT_TRUE(info.segments.empty());
    for (const std::string* text :
         {&info.id, &info.url, &info.referer, &info.user_agent, &info.cookies, &info.auth, &info.output_path,
          &info.temp_path, &info.suggested_filename, &info.media_format, &info.media_section, &info.origin,
          &info.image_format, &info.subtitle_lang, &info.etag, &info.last_modified, &info.content_type, &info.notice}) {
        EXPECT_TRUE(text->empty());
    }
    // The error is checked apart from the loop because it is a structured value and not a string.
    EXPECT_TRUE(info.error.empty());
}

TEST(DownloadInfo, CopyIsIndependentOfLaterChanges) {
    DownloadInfo source;
    source.url = "http://example.test/a";
    source.state = DownloadState::Downloading;
    source.total_size = 1000;
    // The end is inclusive, so bytes 0 to 999 make a length of 1000.
    Segment seg;
    seg.index = 0;
    seg.start = 0;
    seg.end = 999;
    seg.length = 1000;
    seg.published = 10;
    source.segments.push_back(seg);

    DownloadInfo copy = source;
    // The changes cover an atomic, a string and a value inside the segment list. If the copy
    // shared its segments with the source, it would show 500 below instead of 10.
    source.state = DownloadState::Paused;
    source.segments[0].published = 500;
    source.url = "changed";

    EXPECT_EQ(copy.state, DownloadState::Downloading);
    EXPECT_EQ(copy.url, "http://example.test/a");
    EXPECT_EQ(copy.total_size, 1000);
    ASSERT_EQ(copy.segments.size(), 1u);
    EXPECT_EQ(copy.segments[0].published, 10);

    // An assignment that clears its own segments before reading the other side would lose them
    // here. The reference keeps the compiler from warning about a plain copy = copy.
    DownloadInfo& alias = copy;
    copy = alias;  // self-assignment keeps the record
    EXPECT_EQ(copy.url, "http://example.test/a");
    EXPECT_EQ(copy.segments.size(), 1u);

    DownloadInfo moved = std::move(source);
    EXPECT_EQ(moved.state, DownloadState::Paused);
    EXPECT_EQ(moved.url, "changed");
    EXPECT_EQ(moved.segments[0].published, 500);
}

// Copying while another thread writes the atomic fields must be race-free (checked under TSan).
TEST(DownloadInfo, CopyingWhileAtomicsChangeIsSafe) {
    DownloadInfo source;
    std::atomic<bool> done{false};
    // The writer touches only downloaded and state, the atomic fields. Writing a string or the
    // segments during a copy would be a data race.
    std::thread writer([&] {
        for (int64_t i = 0; i < 20000; ++i) {
            source.downloaded = i;
            source.state = (i % 2) ? DownloadState::Downloading : DownloadState::Retrying;
        }
        done = true;
    });
    int64_t last = 0;
    while (!done) {
        DownloadInfo copy = source;
        // The writer only counts up, so a later copy may hold the same number as the one before
        // but never a smaller one.
        EXPECT_GE(copy.downloaded.load(), last);
        last = copy.downloaded;
    }
    writer.join();
}

TEST(DownloadInfo, CopyWithoutSegmentsKeepsEveryOtherField) {
    // Each text is built from the address of its own member, so mixing up two fields can show as
    // well as leaving one out.
    DownloadInfo full;
    // Give every field a value different from its default.
    for (std::string* text :
         {&full.id, &full.url, &full.referer, &full.user_agent, &full.cookies, &full.auth, &full.output_path,
          &full.temp_path, &full.suggested_filename, &full.media_format, &full.media_section, &full.origin,
          &full.image_format, &full.subtitle_lang, &full.etag, &full.last_modified, &full.content_type, &full.notice}) {
        *text = "x" + std::to_string(reinterpret_cast<uintptr_t>(text) % 1000);
    }
    full.error = core::error_of(core::Kind::cannot_create_temp_file, {"/x/y.zandrelpart"});
    full.media_full_size = 1;
    full.remove_background = full.sort_by_type = full.smart_speed = full.subtitles = full.embed_subtitles = true;
    full.open_when_done = engine::WhenDone::OpenFolder;
    full.total_size = 3;
    full.downloaded = 4;
    full.supports_range = true;
    full.segment_count = 5;
    full.dynamic_segmentation = false;
    full.state = DownloadState::Failed;
    full.retry_count = 6;
    full.created_at = 7;
    full.started_at = 8;
    full.completed_at = 9;
    full.speed_sampled_at = 10;
    full.speed_limit = 11;
    // Gives the light copy something to leave out; the default list is empty already.
    full.segments.resize(3);
    // The texts are compared with this full copy, which is only as good as the copying itself. The
    // numbers and flags are compared with the values written above, so they do not depend on it.
    DownloadInfo expected = full;
    expected.segments.clear();
    const DownloadInfo light = copy_without_segments(full);
    EXPECT_TRUE(light.segments.empty());
    // Byte-compare through the fields one by one by comparing against a full copy.
    EXPECT_EQ(light.id, expected.id);
    EXPECT_EQ(light.notice, expected.notice);
    EXPECT_EQ(light.cookies, expected.cookies);
    EXPECT_EQ(light.auth, expected.auth);
    EXPECT_EQ(light.subtitle_lang, expected.subtitle_lang);
    EXPECT_EQ(light.media_full_size, 1);
    EXPECT_TRUE(light.remove_background && light.sort_by_type && light.smart_speed && light.subtitles &&
                light.embed_subtitles);
    EXPECT_EQ(light.open_when_done, engine::WhenDone::OpenFolder);
    EXPECT_EQ(light.total_size, 3);
    EXPECT_EQ(light.downloaded, 4);
    EXPECT_TRUE(light.supports_range);
    EXPECT_EQ(light.segment_count, 5u);
    EXPECT_FALSE(light.dynamic_segmentation);
    EXPECT_EQ(light.state, DownloadState::Failed);
    EXPECT_EQ(light.retry_count, 6);
    EXPECT_EQ(light.created_at, 7);
    EXPECT_EQ(light.started_at, 8);
    EXPECT_EQ(light.completed_at, 9);
    EXPECT_EQ(light.speed_sampled_at, 10);
    EXPECT_EQ(light.speed_limit, 11);
    // Pointers to members let one loop compare the remaining texts. Nothing lists the fields
    // automatically, so a new one has to be set above and compared here by hand.
    for (auto member :
         {&DownloadInfo::id, &DownloadInfo::url, &DownloadInfo::referer, &DownloadInfo::user_agent,
          &DownloadInfo::output_path, &DownloadInfo::temp_path, &DownloadInfo::suggested_filename,
          &DownloadInfo::media_format, &DownloadInfo::media_section, &DownloadInfo::origin, &DownloadInfo::image_format,
          &DownloadInfo::etag, &DownloadInfo::last_modified, &DownloadInfo::content_type}) {
        EXPECT_EQ(light.*member, expected.*member);
    }
    EXPECT_EQ(light.error, expected.error);
}

TEST(SegmentSnapshot, CarriesLengthNotEnd) {
    Segment open_ended;  // a download of unknown size
    open_ended.end = -1;
    open_ended.length = -1;
    open_ended.downloaded = 77;
    open_ended.published = 77;
    // An unknown length is passed on as -1, so a reader of the snapshot has to expect it.
    EXPECT_EQ(snapshot_of(open_ended), (SegmentSnapshot{0, -1, 77, false, false}));

    Segment ranged;
    ranged.start = 100;
    ranged.end = 199;
    ranged.length = 100;
    ranged.published = 100;
    ranged.complete = true;
    // The second value is the length, 199 - 100 + 1 = 100, and not the end of 199. Only published
    // was set on this segment, so the third value comes from there and not from downloaded.
    EXPECT_EQ(snapshot_of(ranged), (SegmentSnapshot{100, 100, 100, true, false}));
}

TEST(DownloadState, SetsAndStoredValues) {
    struct Case {
        int value;
        bool active, busy, final_state;
    };
    // Every active state is also busy, while 8 is busy without being active. 5, 6 and 7 are final,
    // and 0 and 4 belong to none of the sets. The numbers are written out so that reordering the
    // enum fails here.
    const Case cases[] = {
        {0, false, false, false}, {1, true, true, false},  {2, true, true, false},  {3, true, true, false},
        {4, false, false, false}, {5, false, false, true}, {6, false, false, true}, {7, false, false, true},
        {8, false, true, false},  {9, true, true, false},
    };
    for (const auto& c : cases) {
        const DownloadState s = state_from_int(c.value);
        EXPECT_EQ(static_cast<int>(s), c.value);
        EXPECT_EQ(is_active(s), c.active) << c.value;
        EXPECT_EQ(is_busy(s), c.busy) << c.value;
        EXPECT_EQ(is_final(s), c.final_state) << c.value;
    }
    // A number outside 0 to 9 becomes Pending, so an unknown value never turns into an invalid
    // state.
    EXPECT_EQ(state_from_int(10), DownloadState::Pending);
    EXPECT_EQ(state_from_int(-1), DownloadState::Pending);
    EXPECT_EQ(sizeof(DownloadState), 1u);
}

TEST(DownloadId, IsLowerCaseUuidVersion4AndUnique) {
    // The 4 that opens the third group is the UUID version, and the 8, 9, a or b that opens the
    // fourth is the variant.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = make_download_id();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so 1000 entries mean that no id came twice.
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace zandrel::engine

/*
 * Checks how download records are written as JSON files, one per download, into the "list" folder
 * under a data folder, and how they come back. The tests work at three levels: list_file_text and
 * list_entry_from_text convert in memory, read_list_entry reads a single file, and DownloadManager
 * or ListFolder work on the whole folder. A restart is played by calling restore() on a new
 * manager over the same path, with an earlier manager ended by its scope braces. Logger is one
 * shared instance, so tests that check messages open a log in their temporary folder before the
 * manager acts. JSON written by hand stands for the files of older or newer programs and for
 * damaged ones.
 */
#include "engine/downloads/list_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <future>
#include <set>

#include "core/error_codes.h"
#include "engine/download_fixture.h"
#include "engine/downloads/download_manager.h"
#include "engine/record/download_fields.h"
#include "engine/util/clock.h"
#include "platform/files.h"
#include "platform/unique_fd.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadManager;
using engine::DownloadState;
using nlohmann::json;

// Gives the fields values that differ from their defaults, so that one lost on the way through the
// file shows up in a comparison. Tests that need another state or folder change the returned copy.
DownloadInfo full_record() {
    DownloadInfo info;
    info.id = "0b5c3a2e-1111-4222-8333-444455556666";
    info.url = "https://example.test/ça va.bin";
    info.referer = "https://example.test/page";
    info.user_agent = "Agent/1";
    // The cookies and the authorization both contain the word "secret", so one search of the
    // written text shows that neither reached the file under any key.
    info.cookies = "secret=1";
    info.auth = "Bearer secret";
    info.output_path = "/home/u/Downloads/ça va.bin";
    info.output_is_folder = true;
    info.temp_path = "/home/u/Downloads/ça va.bin.zandrelpart";
    info.suggested_filename = "ça va.bin";
    info.media_format = "best";
    info.media_section = "*10-20";
    info.media_full_size = 12345;
    info.origin = "https://example.test";
    info.image_format = "png";
    info.remove_background = true;
    info.sort_by_type = true;
    info.smart_speed = true;
    info.subtitles = true;
    info.subtitle_lang = "tr";
    info.embed_subtitles = true;
    info.open_when_done = engine::WhenDone::OpenFolder;
    info.total_size = 1500;
    // This is not the sum of the segments below, which is 1000 + 200 = 1200. The round trip
    // expects 700 back, so the stored total of an intact plan is returned as it was written.
    info.downloaded = 700;
    info.etag = "\"e\"";
    info.last_modified = "Tue, 01 Dec 2026 10:00:00 GMT";
    info.content_type = "application/octet-stream";
    info.supports_range = true;
    info.segment_count = 2;
    info.dynamic_segmentation = false;
    info.state = DownloadState::Paused;
    info.error = core::error_of(core::Kind::http_busy, {"503"}, "read_file_info", core::code::transfer_failed);
    info.notice = "no subtitles";
    info.retry_count = 2;
    // The extra 1234567 ticks do not fit into "created_at", which holds whole seconds; they come
    // back only through "created_at_ticks". completed_at below has no such remainder because its
    // file value is whole seconds.
    info.created_at = engine::seconds_to_ticks(1'700'000'000) + 1234567;
    info.started_at = 99;
    info.completed_at = engine::seconds_to_ticks(1'700'000'500);
    info.speed_limit = 50'000;
    for (int i = 0; i < 2; ++i) {
        engine::Segment s;
        s.index = i;
        s.start = i * 1000;
        s.length = i == 0 ? 1000 : 500;
        // The end is inclusive: the first segment covers 0 to 999, the second 1000 + 500 - 1 =
        // 1499.
        s.end = s.start + s.length - 1;
        s.downloaded = i == 0 ? 1000 : 200;
        s.published = s.downloaded.load();
        s.complete = i == 0;
        // Marks the unfinished segment as failed although the file has no key for it; the
        // read-back test expects the flag to be false again.
        s.failed = i == 1;
        info.segments.push_back(s);
    }
    return info;
}

// Gives each test its own temporary folder. The log is closed in TearDown, which GoogleTest runs
// before the fixture's members are destroyed, so a log opened inside dir is closed while dir still
// exists.
class ListFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::Logger::instance().console = false; }
    void TearDown() override {
        engine::Logger::instance().close();
        engine::Logger::instance().console = true;
    }
    // Must name the same subfolder that DownloadManager uses under its data folder, because tests
    // put files here for restore() to find.
    std::filesystem::path list() const { return dir.path() / "list"; }
    // json::parse throws on a missing or broken text, which GoogleTest reports as a failure of the
    // calling test.
    json read_json(const std::string& id) const { return json::parse(read_file(list() / (id + ".json"))); }
    TempDir dir;
};

// Checks the written text first and then the record read from it, so that an error made the same
// way in writing and reading cannot cancel itself out.
TEST_F(ListFiles, WrittenFileReadsBackFieldByField) {
    const DownloadInfo original = full_record();
    {
        // The manager lives only inside these braces; the file is examined after its destructor
        // has run.
        DownloadManager manager(dir.path());
        ASSERT_TRUE(manager.add_task(original, false));
    }
    const auto path = list() / (original.id + ".json");
    const std::string text = read_file(path);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);             // compact
    EXPECT_NE(text.find("\"ça va.bin\""), std::string::npos);  // UTF-8 unescaped
    // No temporary sibling may stay behind once the entry is written.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));

    const json j = json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // Pins the number of stored keys. A new stored field changes it, and this number has to be
    // raised with it.
    EXPECT_EQ(keys.size(), 41u);  // "error" beside "error_message"
    EXPECT_EQ(j["version"], 2);
    EXPECT_FALSE(j.contains("cookies"));
    EXPECT_FALSE(j.contains("auth"));
    EXPECT_FALSE(j.contains("retry_count"));
    EXPECT_FALSE(j.contains("started_at"));
    EXPECT_FALSE(j.contains("speed_sampled_at"));
    EXPECT_EQ(j["created_at"], 1'700'000'000);  // whole seconds, as every reader knows them
    EXPECT_EQ(j["created_at_ticks"], original.created_at);
    EXPECT_EQ(j["completed_at"], 1'700'000'500);
    EXPECT_EQ(j["state"], DownloadState::Paused);
    // A stored segment has just four keys, with its length under "total". Index, end, published
    // and failed are absent and have to be rebuilt by the reader.
    EXPECT_EQ(j["segments"], json::parse(R"([{"complete":true,"downloaded":1000,"start":0,"total":1000},
                                              {"complete":false,"downloaded":200,"start":1000,"total":500}])"));
    EXPECT_EQ(text.find("secret"), std::string::npos);

    auto read = engine::read_list_entry(path.string());
    ASSERT_TRUE(read) << read.error().to_string();
    const DownloadInfo& r = *read;
    EXPECT_EQ(r.id, original.id);
    EXPECT_EQ(r.url, original.url);
    EXPECT_EQ(r.referer, original.referer);
    EXPECT_EQ(r.user_agent, original.user_agent);
    EXPECT_EQ(r.output_path, original.output_path);
    EXPECT_EQ(r.temp_path, original.temp_path);
    EXPECT_EQ(r.suggested_filename, original.suggested_filename);
    EXPECT_EQ(r.media_format, original.media_format);
    EXPECT_EQ(r.media_section, original.media_section);
    EXPECT_EQ(r.media_full_size, original.media_full_size);
    EXPECT_EQ(r.origin, original.origin);
    EXPECT_EQ(r.image_format, original.image_format);
    EXPECT_TRUE(r.remove_background && r.sort_by_type && r.smart_speed && r.subtitles && r.embed_subtitles);
    EXPECT_EQ(r.subtitle_lang, "tr");
    EXPECT_EQ(r.open_when_done, engine::WhenDone::OpenFolder);
    EXPECT_EQ(r.total_size, 1500);
    EXPECT_EQ(r.downloaded, 700);
    EXPECT_EQ(r.etag, original.etag);
    EXPECT_EQ(r.last_modified, original.last_modified);
    EXPECT_EQ(r.content_type, original.content_type);
    EXPECT_TRUE(r.supports_range);
    EXPECT_EQ(r.segment_count, 2u);
    EXPECT_FALSE(r.dynamic_segmentation);
    EXPECT_EQ(r.state, DownloadState::Paused);
    EXPECT_EQ(r.error, original.error);
    EXPECT_EQ(r.notice, "no subtitles");
    EXPECT_EQ(r.speed_limit, 50'000);
    EXPECT_EQ(r.created_at, original.created_at);  // to the tick
    EXPECT_EQ(r.completed_at, original.completed_at);
    EXPECT_TRUE(r.cookies.empty());
    EXPECT_TRUE(r.auth.empty());
    // Neither retry_count, set to 2, nor started_at, set to 99, is in the file, so both come back
    // as 0.
    EXPECT_EQ(r.retry_count, 0);
    EXPECT_EQ(r.started_at, 0);
    ASSERT_EQ(r.segments.size(), 2u);
    // Rebuilt values: the index is the position in the array, the end is 1000 + 500 - 1 = 1499,
    // and published takes over the downloaded count of 200.
    EXPECT_EQ(r.segments[1].index, 1);
    EXPECT_EQ(r.segments[1].start, 1000);
    EXPECT_EQ(r.segments[1].end, 1499);
    EXPECT_EQ(r.segments[1].length, 500);
    EXPECT_EQ(r.segments[1].downloaded, 200);
    EXPECT_EQ(r.segments[1].published, 200);
    EXPECT_FALSE(r.segments[1].complete);
    EXPECT_FALSE(r.segments[1].failed);
    EXPECT_TRUE(r.segments[0].complete);
}

// Returns a plain copy of a field, so that one expression can name its type and compare it whether
// or not the field is atomic.
template <typename T>
T value_of(const T& value) {
    return value;
}
// For an atomic field this overload is the more specialised one and is chosen over the general
// one. It makes decltype(value_of(member)) the inner type, on which the type branches below
// depend.
template <typename T>
T value_of(const engine::CopyableAtomic<T>& value) {
    return value.load();
}

// A field added to the record's field list alone reaches the list file and comes back, or stays
// out of it when it is not stored; the copy without segments takes every field either way.
TEST(ListFileFields, EveryListedFieldRoundTripsOrStaysOut) {
    using engine::ListForm;
    DownloadInfo info;
    // Grows by one with each visited field, so that two number fields with the same default get
    // different values and a mix-up between them is noticed. It starts at 1 because adding 0 would
    // leave a default unchanged.
    int64_t k = 1;
    // The lambda is generic because each field descriptor carries a pointer to a member of its own
    // type; the if constexpr chain then compiles only the assignment that fits that type. A field
    // of a new enum or class type needs a branch of its own here.
    engine::for_each_download_field([&](const auto& field) {
        auto& member = info.*field.member;
        using T = decltype(value_of(member));
        if constexpr (std::is_same_v<T, std::string>) {
            member = std::string(field.key) + "-value";
        } else if constexpr (std::is_same_v<T, bool>) {
            // Flipping the default differs from it whether the default is true or false.
            member = !value_of(member);
        } else if constexpr (std::is_same_v<T, DownloadState>) {
            member = DownloadState::Paused;
        } else if constexpr (std::is_same_v<T, engine::WhenDone>) {
            member = engine::WhenDone::OpenFolder;
        } else if constexpr (std::is_same_v<T, core::Error>) {
            member = core::error_of(core::Kind::cannot_create_temp_file, {"/t/x.zandrelpart"}, "download_segment");
        } else if (field.form == ListForm::moment) {
            // A field of this form keeps its ticks in the file, so the odd 123 has to survive. For
            // k = 3 the value is second 1'700'000'003 plus 123 ticks.
            member = static_cast<T>(engine::seconds_to_ticks(1'700'000'000 + k) + 123);  // kept to the tick
        } else if (field.form == ListForm::seconds) {
            // Stored as whole seconds only: a remainder here would be lost in the file and fail
            // the comparison below.
            member = static_cast<T>(engine::seconds_to_ticks(1'700'000'000 + k));
        } else {
            // Moves the number away from its default by k; a default of -1 becomes 4 when k is 5.
            member = static_cast<T>(value_of(member) + k);
        }
        ++k;
    });
    // The loop gave the id a text made from its key, which is not of the form the program accepts
    // for ids, so a valid one replaces it before the text is written.
    info.id = test_id(7);
    info.temp_path = info.output_path + ".zandrelpart";  // the only temporary file a list file may name

    const DownloadInfo copy = engine::copy_without_segments(info);
    const auto read = engine::list_entry_from_text(engine::list_file_text(info, {}, {}));
    ASSERT_TRUE(read) << read.error().to_string();
    const DownloadInfo defaults;
    engine::for_each_download_field([&](const auto& field) {
        const auto m = field.member;
        // Guards the setup itself: a field still at its default would pass the round trip even if
        // it were never written.
        EXPECT_NE(value_of(info.*m), value_of(defaults.*m)) << field.key;
        EXPECT_EQ(value_of(copy.*m), value_of(info.*m)) << field.key;
        // A field of form none must come back at its default, which proves it was left out; the
        // others must come back as they were set.
        const auto& expected = field.form == ListForm::none ? defaults.*m : info.*m;
        EXPECT_EQ(value_of(read->info.*m), value_of(expected)) << field.key;
    });
}

TEST_F(ListFiles, MissingKeysTakeTheirDefaults) {
    // A plan is only read with the temporary file it belongs to.
    const std::string head = R"({"id":")" + test_id(1) +
                             R"(","url":"http://h/f","output_path":"/d/f","temp_path":"/d/f.zandrelpart")";
    // head is an unclosed JSON object, and each tail supplies the remaining keys and the closing
    // brace. The single segment here is empty, so its start and length come from defaults too.
    write_file(dir.path() / "min.json", head + R"(,"segments":[{}]})");
    auto read = engine::read_list_entry((dir.path() / "min.json").string());
    ASSERT_TRUE(read) << read.error().to_string();
    EXPECT_EQ(read->segment_count, 1u);
    EXPECT_TRUE(read->dynamic_segmentation);
    EXPECT_EQ(read->total_size, -1);
    EXPECT_EQ(read->media_full_size, -1);
    EXPECT_EQ(read->state, DownloadState::Pending);
    EXPECT_EQ(read->created_at, 0);
    EXPECT_EQ(read->segments.at(0).start, 0);
    // With neither a total size nor a segment length given, both are -1 for unknown, and the end
    // is -1 as well because it cannot be computed.
    EXPECT_EQ(read->segments.at(0).length, -1);
    EXPECT_EQ(read->segments.at(0).end, -1);

    // A segment's end follows from its start and length; an empty one has none.
    const std::pair<std::string, std::vector<int64_t>> ends[] = {
        {R"(,"total_size":1500,"segments":[{"start":0,"total":1000},{"start":1000,"total":500}]})", {999, 1499}},
        {R"(,"total_size":0,"segments":[{"start":0,"total":0}]})", {-1}},
    };
    // The expected ends follow start + length - 1: 0 + 1000 - 1 = 999 and 1000 + 500 - 1 = 1499.
    // For the empty segment this gives 0 + 0 - 1 = -1, the same value as an unknown end.
    for (const auto& [tail, expected] : ends) {
        write_file(dir.path() / "ends.json", head + tail);
        auto planned = engine::read_list_entry((dir.path() / "ends.json").string());
        ASSERT_TRUE(planned) << planned.error().to_string();
        std::vector<int64_t> got;
        for (const auto& seg : planned->segments) got.push_back(seg.end);
        EXPECT_EQ(got, expected) << tail;
    }
}

// Covers text that is no JSON, JSON of the wrong shape, a missing URL and values of the wrong
// type. They all have to end in the same error code with a message, and none may escape as an
// exception from the JSON library.
TEST_F(ListFiles, BadEntriesFailWithAReadError) {
    const std::string id = R"("id":")" + test_id(1) + '"';
    const std::pair<const char*, std::string> cases[] = {
        {"array.json", "[1,2]"},
        {"number-id.json", R"({"id":5,"url":"u"})"},
        {"no-url.json", "{" + id + "}"},
        {"wrong-type.json", "{" + id + R"(,"url":"u","total_size":"big"})"},
        {"broken.json", "{" + id + R"(,"url")"},
        {"empty.json", ""},
    };
    for (const auto& [name, text] : cases) {
        write_file(dir.path() / name, text);
        auto read = engine::read_list_entry((dir.path() / name).string());
        ASSERT_FALSE(read) << name;
        EXPECT_EQ(read.error().code, core::code::cannot_read) << name;
        EXPECT_FALSE(read.error().message.empty()) << name;
    }
    // A file that does not exist has its own wording, compared in full here.
    auto missing = engine::read_list_entry((dir.path() / "nothing.json").string());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().to_string(), "List entry not found");
}

TEST_F(ListFiles, RestoreRepairsOrdersAndSkipsWhatIsNotADownload) {
    std::filesystem::create_directories(list());
    // Writes the state as its raw number, as the files hold it. The checks on the files below tie
    // the numbers to names: 3 is Downloading, 4 Paused, 6 Failed and 8 Queued.
    auto entry = [](const std::string& id, int state, int64_t created) {
        return json{{"id", id}, {"url", "http://h/" + id}, {"state", state}, {"created_at", created}}.dump();
    };
    // r has the highest id but is created before d and e, so the expected order a, b, c, r, d, e
    // can come only from the creation times 100 to 600 and not from the ids.
    const std::string a = test_id(0xa), b = test_id(0xb), c = test_id(0xc), r = test_id(0xf);
    write_file(list() / (c + ".json"), entry(c, 3, 300));
    write_file(list() / (a + ".json"), entry(a, 8, 100));
    write_file(list() / (b + ".json"), entry(b, 6, 200));
    // A program that ended while it waited to retry left the reason beside the state.
    json retrying = json::parse(entry(r, 9, 400));
    retrying["error_message"] = "The server is busy or having trouble (HTTP 503)";
    retrying["error"] = {{"code", 1001}, {"kind", "http_busy"}, {"args", {"503"}}};
    write_file(list() / (r + ".json"), retrying.dump());
    write_file(list() / "dup-late.json", entry(a, 5, 150));  // same id, created later: loses
    // Of two files of one download made at one moment, the one its id names wins; a download found
    // only under another name gets its own file.
    const std::string d = test_id(0xd), e = test_id(0xe);
    write_file(list() / (d + ".json"), entry(d, 6, 500));
    write_file(list() / "copy of d.json", entry(d, 4, 500));
    write_file(list() / "copy of e.json", entry(e, 4, 600));
    // Only names ending in lower-case ".json" count as entries. This file and the next two hold
    // well-formed records with the earliest creation time, so one taken by mistake would appear at
    // the front of the list.
    write_file(list() / "loud.JSON", entry(test_id(1), 0, 1));
    write_file(list() / "left.json.tmp", entry(test_id(2), 0, 1));
    write_file(list() / engine::list_spare_name, entry(test_id(3), 0, 1));  // the older file a swap left
    write_file(list() / "bad.json", "[]");
    // A folder with an entry's name is reported as damaged, while "sub" below lacks the ending and
    // is passed over without a message.
    std::filesystem::create_directories(list() / "folder.json");
    std::filesystem::create_directories(list() / "sub");
    write_file(dir.path() / "queue" / "old", "x");
    const auto log = dir.path() / "zandrel.log";
    // Has to be open before restore() runs, because the warnings counted at the end are written
    // during it.
    engine::Logger::instance().open(log.string());

    DownloadManager manager(dir.path());
    manager.restore();
    std::vector<std::string> ids;
    for (const auto& t : manager.list_tasks()) ids.push_back(t->id());
    EXPECT_EQ(ids, (std::vector<std::string>{a, b, c, r, d, e}));
    // States that only a running program can be in are changed in memory: queued becomes Pending,
    // and both downloading and waiting to retry become Paused. Failed stays as it is.
    EXPECT_EQ(manager.get_task(a)->state(), DownloadState::Pending);
    EXPECT_EQ(manager.get_task(b)->state(), DownloadState::Failed);
    EXPECT_EQ(manager.get_task(c)->state(), DownloadState::Paused);
    EXPECT_EQ(manager.get_task(r)->state(), DownloadState::Paused);
    EXPECT_TRUE(manager.get_task(r)->snapshot().error.empty());  // a paused download has no reason
    EXPECT_EQ(manager.get_task(a)->snapshot().url, "http://h/" + a);
    EXPECT_EQ(manager.get_task(d)->state(), DownloadState::Failed);
    // The files keep what they held: a running download's still says so, and a crash before it
    // goes on brings it back running again. A folder the program never made stays.
    EXPECT_EQ(read_json(c)["state"], DownloadState::Downloading);
    EXPECT_EQ(read_json(a)["state"], DownloadState::Queued);
    EXPECT_EQ(read_json(a)["created_at"], 100);
    EXPECT_EQ(read_json(d)["state"], DownloadState::Failed);
    EXPECT_EQ(read_json(e)["state"], DownloadState::Paused);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "queue" / "old"));
    EXPECT_EQ(manager.stats.task_count, 6);

    const std::string text = read_file(log);
    // Eight entries were read: a, b, c, r, d and the files dup-late, copy of d and copy of e. Two
    // of them lose to another file with the same id, which leaves the six tasks counted above.
    EXPECT_NE(text.find("Restored 8 downloads"), std::string::npos) << text;  // the duplicates were read
    size_t warnings = 0;
    // Counts the occurrences by searching on from one character past the last hit; searching from
    // the hit itself would find it again forever.
    for (size_t at = text.find("Skipped a damaged list entry: "); at != std::string::npos;
         at = text.find("Skipped a damaged list entry: ", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 2u);  // bad.json and the folder
}

TEST_F(ListFiles, NoDataFolderKeepsDownloadsInMemoryOnly) {
    // The braces are needed: with parentheses this line would declare a function taking a function
    // that returns a path, not create a manager.
    DownloadManager manager{std::filesystem::path()};
    auto id = manager.add_download(full_record());
    ASSERT_TRUE(id);
    EXPECT_TRUE(manager.get_task(*id));
    // An empty list folder path is how the manager shows that it stores nothing.
    EXPECT_TRUE(manager.list_dir().empty());
    manager.restore();  // nothing to do, nothing to fail
    EXPECT_TRUE(manager.remove_task(*id));
}

TEST_F(ListFiles, MediaFilesSurviveTwoRestarts) {
    DownloadInfo info = full_record();
    info.state = DownloadState::Failed;
    info.output_path = "/tmp";
    info.output_is_folder = true;
    info.sort_by_type = false;
    std::filesystem::create_directories(list());
    // The third argument of list_file_text is the list of media files. Both lie in /tmp, the
    // record's output folder, because files outside it are dropped on reading.
    json j = json::parse(engine::list_file_text(info, {}, {"/tmp/a.mp4", "/tmp/b.m4a"}));
    write_file(list() / (info.id + ".json"), j.dump());
    // The second round reads whatever the first manager left in the folder, so a list lost when
    // the first one restored or closed would show up there.
    for (int run = 0; run < 2; ++run) {
        DownloadManager manager(dir.path());
        manager.restore();
        auto task = manager.get_task(info.id);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->media_files(), (std::vector<std::string>{"/tmp/a.mp4", "/tmp/b.m4a"})) << run;
    }
}

TEST_F(ListFiles, MediaFilesOutsideTheFolderAreDroppedAndNeverDeleted) {
    const auto log = dir.path() / "zandrel.log";
    engine::Logger::instance().open(log.string());
    const auto folder = dir.path() / "Videos";
    const auto notes = dir.path() / "notes.txt";
    // Its name is the listed Clip.f137.mp4 with ".part" added, so it would go too if removal also
    // deleted names derived from a listed file.
    const auto part = folder / "Clip.f137.mp4.part";
    write_file(notes, "keep");
    write_file(part, "partial");
    DownloadInfo info = full_record();
    info.state = DownloadState::Failed;
    info.output_path = folder.string();
    info.output_is_folder = true;
    info.sort_by_type = false;
    const std::string own = (folder / "Clip.f137.mp4").string();
    std::filesystem::create_directories(list());
    // Two of the three listed names lead to the same notes.txt, one directly and one by climbing
    // out of the folder with "..". A plain comparison of path beginnings would accept the second,
    // so the path has to be resolved before it is judged.
    write_file(list() / (info.id + ".json"),
               engine::list_file_text(info, {}, {notes.string(), (folder / ".." / "notes.txt").string(), own}));
    DownloadManager manager(dir.path());
    manager.restore();
    auto task = manager.get_task(info.id);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->info_copy().output_path, info.output_path);  // the rest of the record is read
    EXPECT_EQ(task->media_files(), std::vector<std::string>{own});
    EXPECT_NE(read_file(log).find("Ignored a file outside the download's folder: " + notes.string()),
              std::string::npos);
    task.reset();
    // Created only after restore(), so the file was not on disk when the list was read.
    write_file(own, "the user's own, or the download's: a list without identities cannot tell");
    ASSERT_TRUE(manager.remove_task(info.id));
    EXPECT_TRUE(std::filesystem::exists(notes));
    // Inside the folder, but listed without identity: neither it nor a name derived from it goes.
    EXPECT_TRUE(std::filesystem::exists(own));
    EXPECT_TRUE(std::filesystem::exists(part));
    // Only one file is counted as kept, because the two names outside the folder had already been
    // dropped when the entry was read.
    EXPECT_NE(read_file(log).find("Kept 1 file(s) that an older version listed"), std::string::npos);
}

TEST_F(ListFiles, MediaFilesOfAFinishedDownloadLieBesideItsFile) {
    DownloadInfo info = full_record();
    info.state = DownloadState::Completed;
    // For a completed download the folder that counts is the one holding the output file.
    // Clip.f137.mp4 lies in /home/u/Videos and is kept; Clip.f140.m4a lies one level up and is
    // dropped.
    info.output_path = "/home/u/Videos/Clip.mp4";
    const auto entry = engine::list_entry_from_text(
        engine::list_file_text(info, {}, {"/home/u/Videos/Clip.f137.mp4", "/home/u/Clip.f140.m4a"}));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->media_files, std::vector<engine::OwnedFile>{"/home/u/Videos/Clip.f137.mp4"});
    // a.mp4 below lies in the accepted folder, so only the missing media format can be what
    // excludes it.
    info.media_format.clear();  // a download that is no media download has no media files
    const auto plain = engine::list_entry_from_text(engine::list_file_text(info, {}, {"/home/u/Videos/a.mp4"}));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->media_files.empty());
}

TEST_F(ListFiles, IllFormedTextIsWrittenRepairedAndTheDownloadKept) {
    DownloadInfo info;
    // None of these bytes is valid UTF-8 where it stands: E9 is followed by a slash, FF and FE
    // never occur in UTF-8, and the C3 ending the referer lacks its second byte.
    info.url = "http://h/caf\xE9/\xFF\xFE.bin";
    info.referer = "http://h/\xC3";
    // C3 announces a two-byte character, but 28 is a plain "(" and not its second byte. Only the
    // C3 is replaced, and the bracket stays in the expected text.
    info.error = core::error_of(core::Kind::cannot_create_temp_file, {"/d/bad \xC3\x28 name"});
    {
        DownloadManager manager(dir.path());
        ASSERT_TRUE(manager.add_download(info));
    }
    // A second manager reads the file, so the checks see the repaired text from disk and not the
    // record the first manager held in memory.
    DownloadManager manager(dir.path());
    manager.restore();
    const auto tasks = manager.list_tasks();
    ASSERT_EQ(tasks.size(), 1u);
    const DownloadInfo read = tasks[0]->info_copy();
    // Addresses keep their meaning with the stray bytes percent-encoded; other text shows U+FFFD.
    EXPECT_EQ(read.url, "http://h/caf%E9/%FF%FE.bin");
    EXPECT_EQ(read.referer, "http://h/%C3");
    EXPECT_EQ(read.error.args, std::vector<std::string>{"/d/bad \xEF\xBF\xBD( name"});
}

TEST_F(ListFiles, AListFileThatCannotBeWrittenIsAnErrorLine) {
    const auto log = dir.path() / "zandrel.log";
    engine::Logger::instance().open(log.string());
    // With a regular file in the folder's place, writing below it fails with the system error "Not
    // a directory", which the log line has to pass on.
    write_file(list(), "a file where the list folder belongs");
    DownloadManager manager(dir.path());
    DownloadInfo info;
    info.url = "http://h/f";
    auto id = manager.add_download(info);
    ASSERT_TRUE(id);  // the download itself is there; only its file is missing
    const std::string text = read_file(log);
    const size_t line = text.find("[ERR] ");
    ASSERT_NE(line, std::string::npos) << text;
    // Cuts out just the error line, so that the id and the reason must stand in the same line. If
    // the log ends without a line break, the length is still large enough for substr to take the
    // rest.
    const std::string error = text.substr(line, text.find('\n', line) - line);
    EXPECT_NE(error.find(*id), std::string::npos) << error;
    EXPECT_NE(error.find("list"), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;  // the system's reason
}

// The names in the list folder.
std::set<std::string> names_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // A set is used because directory_iterator lists names in no defined order. It throws if the
    // folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST_F(ListFiles, RewritesSwapThroughOneSpareThatNoOtherHolderOfTheFolderTouches) {
    const std::string a = test_id(1), b = test_id(2), c = test_id(3);
    const auto spare = list() / engine::list_spare_name;
    auto file_of = [&](const std::string& id) { return list() / (id + ".json"); };
    {
        // write() gives back an error that tests as false on success, hence ASSERT_FALSE. Each
        // write or removal is handed a ticket drawn from the same ListFolder just before it.
        engine::ListFolder folder(list());
        ASSERT_FALSE(folder.write(a, folder.ticket(), "a, the first text and a long one"));
        ASSERT_FALSE(folder.write(b, folder.ticket(), "b1"));
        // A rewrite makes no file and frees none: the old one becomes the spare.
        const auto first_a = platform::file_identity(file_of(a));
        ASSERT_FALSE(folder.write(a, folder.ticket(), "a2"));
        EXPECT_EQ(platform::file_identity(spare), first_a);
        // The file reused here still holds the long first text of a. Reading back exactly "b2"
        // shows that the remainder was cut off, while the old file with "b1" becomes the spare.
        ASSERT_FALSE(folder.write(b, folder.ticket(), "b2"));  // into the longer text a held
        {
            // Another holder of the folder at the same time: its writes go through twins.
            engine::ListFolder other(list());
            ASSERT_FALSE(other.write(c, other.ticket(), "c1"));
            // This second write replaces an entry and so needs a spare of its own. Had it used the
            // shared one, the spare would now hold "c1" and not "b1".
            ASSERT_FALSE(other.write(c, other.ticket(), "c2"));
        }
        EXPECT_EQ(read_file(spare), "b1");  // what the last swap left, untouched by the other
        EXPECT_EQ(read_file(file_of(a)), "a2");
        EXPECT_EQ(read_file(file_of(b)), "b2");
        EXPECT_EQ(read_file(file_of(c)), "c2");
        folder.remove(b, folder.ticket());
        ASSERT_FALSE(folder.write(a, folder.ticket(), "a3"));
        EXPECT_EQ(read_file(file_of(a)), "a3");
    }
    // An exact comparison: b was removed, and neither the spare nor anything the second holder
    // used may be left.
    EXPECT_EQ(names_in(list()), (std::set<std::string>{a + ".json", c + ".json"}));  // the spare went with its holder
}

// A list file's text: `fields` with `id` and, unless `fields` has one, a URL.
std::string entry_text(const std::string& id, json fields = json::object()) {
    // fields is a copy, so the caller's object stays as it was. An "id" already in it is
    // overwritten.
    fields["id"] = id;
    // A URL is filled in because an entry without one is refused, which would hide what the
    // calling test wants to look at.
    if (!fields.contains("url")) fields["url"] = "http://h/" + id;
    return fields.dump();
}

// Older programs read the English text under "error_message" and know nothing of "error"; the
// program reads their failures' texts as the kinds they stand for, so that they are worded in the
// user's language as before, any other text as it is, and a kind of a newer program as its text.
TEST_F(ListFiles, FailuresReadBothWays) {
    DownloadInfo failed;
    failed.id = test_id(3);
    failed.url = "http://h/x.bin";
    failed.state = DownloadState::Failed;
    failed.error = core::error_of(core::Kind::cannot_create_temp_file, {"/proc/x/x.bin.zandrelpart"}, "",
                                  core::code::cannot_read);
    // The written message has no bracketed prefix because the failure carries no context. The
    // cannot_read code given above is what appears as 3000.
    const json written = json::parse(engine::list_file_text(failed, {}, {}));
    EXPECT_EQ(written["error_message"], "Cannot create temp file: /proc/x/x.bin.zandrelpart");
    EXPECT_EQ(written["error"]["kind"], "cannot_create_temp_file");
    EXPECT_EQ(written["error"]["code"], 3000);

    // Without an "error" object the message is taken apart: "[read_file_info] HTTP 404" gives the
    // context read_file_info, the kind http_not_found and the argument "404". For the host that
    // was not resolved, the argument comes from the entry's URL without its port, files.test. A
    // text that matches nothing stays as it is with kind text and code 0, and a paused entry's
    // text is dropped because it is no failure.
    const struct {
        const char* what;
        json fields;
        // "Cannot write to disk" is expected in two forms. Alone it becomes the kind
        // cannot_write_to_disk; beside an "error" object that cannot be read it stays plain text,
        // so the mere presence of that object turns the matching of old sentences off. An unknown
        // kind keeps its code and arguments and takes its wording from the message.
        core::Error expected;
    } cases[] = {
        {"an older program's status",
         json{{"state", DownloadState::Failed}, {"error_message", "[read_file_info] HTTP 404"}},
         core::error_of(core::Kind::http_not_found, {"404"}, "read_file_info")},
        {"an older program's libcurl words",
         json{{"state", DownloadState::Failed},
              {"url", "http://files.test:8080/a"},
              {"error_message", "[x] Couldn't resolve host name"}},
         core::error_of(core::Kind::host_not_found, {"files.test"}, "x")},
        {"an older program's path",
         json{{"state", DownloadState::Failed}, {"error_message", "Cannot create temp file: /p/%2 <b>"}},
         core::error_of(core::Kind::cannot_create_temp_file, {"/p/%2 <b>"})},
        {"an older program's sentence",
         json{{"state", DownloadState::Failed}, {"error_message", "Cannot write to disk"}},
         core::error_of(core::Kind::cannot_write_to_disk)},
        {"an older program's Turkish sentence",
         json{{"state", DownloadState::Failed}, {"error_message", "Site dosya yerine web sayfası gönderdi"}},
         core::error_of(core::Kind::web_page_instead_of_file)},
        {"another program's words",
         json{{"state", DownloadState::Failed}, {"error_message", "[download_segment] ERROR: gone"}},
         core::Error{0, "ERROR: gone", "download_segment", core::Kind::text, {}}},
        {"an older program's state text", json{{"state", DownloadState::Paused}, {"error_message", "Paused by user"}},
         core::Error{}},
        {"a newer program's kind",
         json{{"state", DownloadState::Failed},
              {"error_message", "Something new"},
              {"error", {{"code", 1009}, {"kind", "from_later"}, {"args", {"a"}}}}},
         core::Error{1009, "Something new", "", core::Kind::text, {"a"}}},
        {"an unreadable error",
         json{{"state", DownloadState::Failed},
              {"error_message", "Cannot write to disk"},
              {"error", {{"code", "x"}, {"kind", 5}}}},
         core::Error{0, "Cannot write to disk", "", core::Kind::text, {}}},
        {"this program's own", json::parse(engine::list_file_text(failed, {}, {})), failed.error},
    };
    for (const auto& c : cases) {
        const auto read = engine::list_entry_from_text(entry_text(test_id(3), c.fields));
        ASSERT_TRUE(read) << c.what << ": " << read.error().to_string();
        EXPECT_EQ(read->info.error, c.expected) << c.what << ": " << read->info.error.to_string();
    }
}

// A folder is written so that older programs, which know it only by a trailing separator, read
// it as one; their files' trailing "/" or "\" still reads as a folder, while a file of this
// program names a file whatever its last character.
TEST_F(ListFiles, FoldersReadBothWays) {
    DownloadInfo folder;
    folder.id = test_id(4);
    folder.url = "http://h/x.bin";
    folder.output_path = "/d/Downloads";
    folder.output_is_folder = true;
    // The record holds the path without a separator; the trailing one is added only in the file.
    EXPECT_EQ(json::parse(engine::list_file_text(folder, {}, {}))["output_path"], "/d/Downloads/");

    // An explicit "output_is_folder" of false decides over the last character: "/d/name\" is then
    // a file whose name ends in a backslash, while without the key it would read as the folder
    // "/d/name". The root "/" keeps its only character, since stripping it would leave an empty
    // path.
    const struct {
        json fields;
        const char* path;
        bool is_folder;
    } cases[] = {
        {json::parse(engine::list_file_text(folder, {}, {})), "/d/Downloads", true},
        {{{"output_path", "/d/Downloads/"}}, "/d/Downloads", true},
        {{{"output_path", "/d/Downloads\\"}}, "/d/Downloads", true},
        {{{"output_path", "/"}}, "/", true},
        {{{"output_path", "/d/file.bin"}}, "/d/file.bin", false},
        {{{"output_path", "/d/name\\"}, {"output_is_folder", false}}, "/d/name\\", false},
        {{{"output_path", "/d/file.bin"}, {"output_is_folder", false}}, "/d/file.bin", false},
    };
    for (const auto& c : cases) {
        const auto read = engine::list_entry_from_text(entry_text(test_id(4), c.fields));
        ASSERT_TRUE(read) << c.fields.dump() << ": " << read.error().to_string();
        EXPECT_EQ(read->info.output_path, c.path) << c.fields.dump();
        EXPECT_EQ(read->info.output_is_folder, c.is_folder) << c.fields.dump();
    }
}

// Downloads added within one second come back in the order of adding, whatever order the folder
// lists their files in; files of older programs (whole seconds only) at least in the same order
// at every start.
TEST_F(ListFiles, RestoreKeepsTheOrderOfAddingWithinOneSecond) {
    std::vector<std::string> added;
    {
        DownloadManager manager(dir.path());
        for (int i = 0; i < 12; ++i) {
            DownloadInfo info;
            info.url = "http://h/" + std::to_string(i);
            // Ids that sort against the order of adding: only the time can keep it.
            info.id = test_id(100 - i);
            // Neighbours lie 1000 ticks apart, which the whole seconds in "created_at" cannot tell
            // apart; the order rests on "created_at_ticks".
            info.created_at = engine::seconds_to_ticks(1'700'000'000) + 1000 * i;
            added.push_back(*manager.add_task(info, false));
        }
    }
    // Each call plays a complete restart, since its manager is destroyed on return.
    const auto restoredOrder = [&] {
        DownloadManager manager(dir.path());
        manager.restore();
        std::vector<std::string> ids;
        for (const auto& t : manager.list_tasks()) ids.push_back(t->id());
        return ids;
    };
    EXPECT_EQ(restoredOrder(), added);
    EXPECT_EQ(restoredOrder(), added);  // and again after the restore rewrote every file

    // An older program's files, and a tick value that is not the stored second: the id decides.
    std::filesystem::remove_all(list());
    std::filesystem::create_directories(list());
    const std::string a = test_id(0xa), b = test_id(0xb), c = test_id(0xc);
    // The files are written in the order c, a, b but share one second, so the expected a, b, c can
    // only come from the ids.
    write_file(list() / (c + ".json"), entry_text(c, {{"created_at", 1'700'000'000}}));
    write_file(list() / (a + ".json"),
               entry_text(a, {{"created_at", 1'700'000'000}, {"created_at_ticks", engine::seconds_to_ticks(5)}}));
    write_file(list() / (b + ".json"), entry_text(b, {{"created_at", 1'700'000'000}}));
    EXPECT_EQ(restoredOrder(), (std::vector<std::string>{a, b, c}));
    // The tick value given for a belongs to second 5 and contradicts its stored second. The stored
    // second wins, and the file still shows it.
    EXPECT_EQ(read_json(a)["created_at"], 1'700'000'000);
}

TEST_F(ListFiles, RestoreReadsOnlySmallRegularFiles) {
    std::filesystem::create_directories(list());
    const std::string plain = test_id(1), linked = test_id(2), big = test_id(3);
    write_file(list() / (plain + ".json"), entry_text(plain));
    write_file(dir.path() / "elsewhere.json", entry_text(linked));
    // A link to an ordinary file is followed and its download restored, unlike the link to a
    // device below.
    std::filesystem::create_symlink(dir.path() / "elsewhere.json", list() / (linked + ".json"));
    // The notice alone is 1 MiB, so together with the other keys the file is larger than that. It
    // is skipped, and its name appears in the log.
    write_file(list() / (big + ".json"), entry_text(big, {{"notice", std::string(1 << 20, 'x')}}));
    const auto fifo = list() / "fifo.json";
    // Opening a FIFO for reading blocks until somebody opens it for writing, so a restore that
    // opened it in the ordinary way would never return.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Reading /dev/zero never reaches an end, so a reader without a check of type or size would go
    // on without limit.
    std::filesystem::create_symlink("/dev/zero", list() / "zero.json");
    const auto log = dir.path() / "zandrel.log";
    engine::Logger::instance().open(log.string());

    DownloadManager manager(dir.path());
    // Runs on a thread of its own so that a blocked restore fails the test in place of hanging it.
    // The manager is declared first and therefore outlives the future, whose destructor waits for
    // the thread.
    auto restored = std::async(std::launch::async, [&] { manager.restore(); });
    const bool ended = restored.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // Opening the other end releases the blocked open, and closing it at once gives the reader an
    // end of file. Without this, the future's destructor would wait forever. O_NONBLOCK makes the
    // call fail at once, not block, if nobody is reading.
    if (!ended) platform::UniqueFd(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets the stuck read end
    ASSERT_TRUE(ended) << "restore waited for a FIFO";
    std::vector<std::string> ids;
    for (const auto& t : manager.list_tasks()) ids.push_back(t->id());
    // Neither entry has a creation time, so the check is made independent of the order in which
    // they are listed.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{plain, linked}));
    const std::string text = read_file(log);
    for (const char* name : {"fifo.json", "zero.json"}) EXPECT_NE(text.find(name), std::string::npos) << text;
    EXPECT_NE(text.find(big), std::string::npos) << text;
}

TEST_F(ListFiles, OnlyIdsOfTheProgramsFormNameListFiles) {
    // The data folder lies one level down so that an id climbing out of it still ends inside the
    // temporary folder: "list/../../x.json" would appear beside "data", where the search at the
    // end finds it.
    const auto data = dir.path() / "data";
    const auto folder = data / "list";
    std::filesystem::create_directories(folder);
    // Besides paths, these are near misses of the accepted form: an upper-case digit, a last group
    // one character short or long, an underscore for a hyphen, a trailing slash, and a zero byte
    // in place of the character at index 8. That one passes its length of 1 explicitly, since "\0"
    // would otherwise count as empty.
    const std::string foreign[] = {
        "../../x",
        "../list2/" + test_id(1),
        "a/b",
        "zz",
        "00000000-0000-4000-8000-00000000000A",
        "00000000-0000-4000-8000-00000000001",
        "00000000-0000-4000-8000-0000000000012",
        "00000000_0000-4000-8000-000000000001",
        test_id(1) + "/",
        std::string(test_id(1)).replace(8, 1, "\0", 1),
    };
    int n = 0;
    // The files are named by number, so only the id inside them can be the reason for refusing
    // them.
    for (const auto& id : foreign) write_file(folder / (std::to_string(n++) + ".json"), entry_text(id));
    // An empty id is tried only from a file, because add_download accepts a record without one and
    // returns an id for it, as other tests here rely on.
    write_file(folder / "empty-id.json", entry_text(""));
    {
        DownloadManager manager(data);
        manager.restore();
        EXPECT_TRUE(manager.list_tasks().empty());
        for (const auto& id : foreign) {
            DownloadInfo info;
            info.id = id;
            info.url = "http://h/f";
            EXPECT_FALSE(manager.add_download(info)) << id;
        }
        EXPECT_TRUE(manager.list_tasks().empty());
    }
    // Nothing was written anywhere but the files this test put into the list folder.
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (!e.is_directory()) files.push_back(std::filesystem::relative(e.path(), dir.path()).string());
    }
    // Ten foreign ids and the entry with the empty id make 11 files; one more would mean that
    // something was written.
    EXPECT_EQ(files.size(), std::size(foreign) + 1) << ::testing::PrintToString(files);
    for (const auto& f : files) EXPECT_TRUE(f.starts_with("data/list/")) << f;
}

TEST_F(ListFiles, NumbersOutsideTheirRangeAreNotTakenAsRead) {
    // Two outcomes are kept apart. A value that fits its type but has no meaning, such as 3 for
    // open_when_done, falls back to the default and the entry is read. A value that does not fit
    // the type fails the whole entry: converted silently, 1.5 would become 1, 2^40 cut to 32 bits
    // would become 0 and pass for a valid action, and the largest unsigned value would turn into
    // -1.
    const struct {
        const char* what;
        json fields;
        bool read;
    } cases[] = {
        {"a time past what the clock holds",
         {{"created_at", 1'666'700'000'000}, {"completed_at", -1'666'700'000'000}},
         true},
        {"a state number past any state", {{"state", 1'000'000'000'000}}, true},
        {"an action after the download past any action", {{"open_when_done", 3}}, true},
        {"a segment reaching past every offset",
         {{"total_size", 100}, {"segments", {{{"start", INT64_MAX}, {"total", INT64_MAX}}}}},
         true},
        {"a fraction for a size", {{"total_size", 1.5}}, false},
        {"a fraction too large for any integer", {{"downloaded", 1e300}}, false},
        {"an int32 field beyond int32", {{"open_when_done", int64_t{1} << 40}}, false},
        {"a negative count", {{"segment_count", -1}}, false},
        {"an unsigned beyond int64", {{"speed_limit", UINT64_MAX}}, false},
    };
    for (const auto& c : cases) {
        write_file(dir.path() / "n.json", entry_text(test_id(1), c.fields));
        auto read = engine::read_list_entry((dir.path() / "n.json").string());
        // Asserted, because the lines below use either the error or the record and need to know
        // which of the two is there.
        ASSERT_EQ(static_cast<bool>(read), c.read) << c.what;
        if (!read) {
            EXPECT_EQ(read.error().code, core::code::cannot_read) << c.what;
            continue;
        }
        // These checks run for each entry that is read, so a case also shows that a bad value in
        // one field leaves the others at their defaults.
        EXPECT_EQ(read->created_at, 0) << c.what;  // unknown: the add gives it the present time
        EXPECT_EQ(read->completed_at, 0) << c.what;
        EXPECT_EQ(read->state, DownloadState::Pending) << c.what;
        EXPECT_EQ(read->open_when_done, engine::WhenDone::Nothing) << c.what;
        for (const auto& seg : read->segments) EXPECT_EQ(seg.start, 0) << c.what;  // started over
    }
}

// The resume plan of one list file as the reader hands it on.
struct PlanCase {
    const char* what;
    json fields;
    // Empty when the path in the file was refused; the segments are then expected to be gone as
    // well, since they describe that temporary file.
    std::string temp_path;
    std::vector<std::array<int64_t, 4>> segments;  // start, length, downloaded, complete
};

TEST_F(ListFiles, ResumeDataTheProgramWouldNotWriteIsNotTrusted) {
    const std::string out = "/d/f.bin", temp = out + ".zandrelpart";
    auto seg = [](int64_t start, int64_t total, int64_t done, bool complete = false) {
        return json{{"start", start}, {"total", total}, {"downloaded", done}, {"complete", complete}};
    };
    // Describes a file of 1000 bytes with 600 done. The cases vary only the segments and the
    // temporary path, so what is refused depends on these two alone.
    auto known = [&](json segments, std::string temp_path = "/d/f.bin.zandrelpart") {
        return json{{"output_path", out},     {"temp_path", temp_path}, {"total_size", 1000},
                    {"supports_range", true}, {"downloaded", 600},      {"segments", segments}};
    };
    json many = json::array();
    // 128 segments of 5 bytes reach 640, and the last adds 360 to make exactly 1000. The plan
    // covers the file without a gap, so only the number of segments can be what rejects it.
    for (int i = 0; i < 129; ++i) many.push_back(seg(i * 5, i == 128 ? 360 : 5, 0));
    // Three degrees of repair are expected. A wrong temporary path drops the path and the plan. A
    // wrong count inside a well-placed segment, such as 900 done of 500 or complete with only 100,
    // resets that segment and leaves its neighbour's 100 alone. Segments that do not line up, such
    // as 500 + 600 = 1100 of 1000, give way to a single one over the whole file. With INT64_MAX as
    // a length, start + length would overflow. A file of unknown size can have only one segment,
    // starting at 0.
    const PlanCase cases[] = {
        {"sound plan",
         known({seg(0, 500, 500, true), seg(500, 500, 100)}),
         temp,
         {{0, 500, 500, 1}, {500, 500, 100, 0}}},
        {"temp path of another file", known({seg(0, 1000, 600)}, "/home/u/notes.txt"), "", {}},
        {"temp path beside another output", known({seg(0, 1000, 600)}, "/d/g.bin.zandrelpart"), "", {}},
        {"more done than its length",
         known({seg(0, 500, 900), seg(500, 500, 100)}),
         temp,
         {{0, 500, 0, 0}, {500, 500, 100, 0}}},
        {"negative done", known({seg(0, 500, -5), seg(500, 500, 100)}), temp, {{0, 500, 0, 0}, {500, 500, 100, 0}}},
        {"complete but short",
         known({seg(0, 500, 100, true), seg(500, 500, 0)}),
         temp,
         {{0, 500, 0, 0}, {500, 500, 0, 0}}},
        // Segments that do not cover the file in order: the whole file starts over.
        {"past the total", known({seg(0, 500, 500), seg(500, 600, 0)}), temp, {{0, 1000, 0, 0}}},
        {"a gap", known({seg(0, 400, 400), seg(500, 500, 0)}), temp, {{0, 1000, 0, 0}}},
        {"an overlap", known({seg(0, 600, 0), seg(500, 500, 0)}), temp, {{0, 1000, 0, 0}}},
        {"out of order", known({seg(500, 500, 0), seg(0, 500, 0)}), temp, {{0, 1000, 0, 0}}},
        {"an empty one", known({seg(0, 1000, 0), seg(1000, 0, 0)}), temp, {{0, 1000, 0, 0}}},
        {"far past the end", known({seg(0, 500, 0), seg(500, INT64_MAX, 0)}), temp, {{0, 1000, 0, 0}}},
        {"more segments than a plan has", known(many), temp, {{0, 1000, 0, 0}}},
        {"unknown size, one segment",
         {{"output_path", out}, {"temp_path", temp}, {"downloaded", 300}, {"segments", {seg(0, -1, 300)}}},
         temp,
         {{0, -1, 300, 0}}},
        {"unknown size, two segments",
         {{"output_path", out}, {"temp_path", temp}, {"segments", {seg(0, -1, 7), seg(9, -1, 0)}}},
         temp,
         {{0, -1, 0, 0}}},
        {"unknown size, late start",
         {{"output_path", out}, {"temp_path", temp}, {"segments", {seg(5, -1, 7)}}},
         temp,
         {{0, -1, 0, 0}}},
    };
    for (const auto& c : cases) {
        write_file(dir.path() / "plan.json", entry_text(test_id(1), c.fields));
        auto read = engine::read_list_entry((dir.path() / "plan.json").string());
        ASSERT_TRUE(read) << c.what << ": " << read.error().to_string();
        EXPECT_EQ(read->temp_path, c.temp_path) << c.what;
        std::vector<std::array<int64_t, 4>> got;
        int64_t sum = 0;
        for (const auto& s : read->segments) {
            got.push_back({s.start, s.length, s.downloaded.load(), s.complete ? 1 : 0});
            sum += s.downloaded;
        }
        EXPECT_EQ(got, c.segments) << c.what;
        // The total has to follow the repaired segments and not the file: where 900 of 500 was
        // reset, 0 + 100 = 100 is expected although the file says 600.
        EXPECT_EQ(read->downloaded, sum) << c.what;
    }
}

using ListResume = DownloadTest;

// Carries the refused temporary path through a real transfer: a resume that used it would write
// the download over the notes.
TEST_F(ListResume, ATempPathNamingAnotherFileLeavesThatFileAlone) {
    const auto source = serve("/f.bin", 64 * KiB);
    const auto notes = dir.path() / "notes.txt";
    write_file(notes, "the user's own notes");
    const auto output = out_dir() / "f.bin";
    std::filesystem::create_directories(out_dir());
    const std::string id = test_id(1);
    // Apart from "temp_path" the entry fits the served file: the size is right and one segment
    // with nothing done covers it.
    write_file(dir.path() / "data" / "list" / (id + ".json"),
               entry_text(id, {{"url", server.url("/f.bin")},
                               {"output_path", output.string()},
                               {"temp_path", notes.string()},
                               {"total_size", 64 * KiB},
                               {"supports_range", true},
                               {"state", DownloadState::Paused},
                               {"segments", {{{"start", 0}, {"total", 64 * KiB}, {"downloaded", 0}}}}}));
    DownloadManager manager(dir.path() / "data");
    manager.restore();
    ASSERT_TRUE(manager.resume_task(id));
    // The transfer runs in the background after resume_task returns, so the state is polled until
    // it completes.
    ASSERT_TRUE(eventually([&] { return manager.get_task(id)->state() == DownloadState::Completed; }));
    EXPECT_EQ(read_file(notes), "the user's own notes");
    // Comparing the content with the served file shows that the download went through in full
    // without the refused path, not merely that the notes survived.
    EXPECT_EQ(sha256_of_file(manager.get_task(id)->info_copy().output_path), sha256_of_file(source));
}

}  // namespace
}  // namespace zandrel::test

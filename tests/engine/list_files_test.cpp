#include "engine/list_files.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "download_fixture.h"
#include "engine/clock.h"
#include "engine/download_manager.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadManager;
using engine::DownloadState;
using nlohmann::json;

DownloadInfo full_record() {
    DownloadInfo info;
    info.id = "0b5c3a2e-1111-4222-8333-444455556666";
    info.url = "https://example.test/ça va.bin";
    info.referer = "https://example.test/page";
    info.user_agent = "Agent/1";
    info.cookies = "secret=1";
    info.auth = "Bearer secret";
    info.output_path = "/home/u/Downloads/ça va.bin";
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
    info.open_when_done = 2;
    info.total_size = 1500;
    info.downloaded = 700;
    info.etag = "\"e\"";
    info.last_modified = "Tue, 01 Dec 2026 10:00:00 GMT";
    info.content_type = "application/octet-stream";
    info.supports_range = true;
    info.segment_count = 2;
    info.dynamic_segmentation = false;
    info.state = DownloadState::Paused;
    info.error_message = "Paused by user";
    info.notice = "no subtitles";
    info.retry_count = 2;
    info.created_at = engine::seconds_to_ticks(1'700'000'000) + 1234567;
    info.started_at = 99;
    info.completed_at = engine::seconds_to_ticks(1'700'000'500);
    info.speed_limit = 50'000;
    for (int i = 0; i < 2; ++i) {
        engine::Segment s;
        s.index = i;
        s.start = i * 1000;
        s.length = i == 0 ? 1000 : 500;
        s.end = s.start + s.length - 1;
        s.downloaded = i == 0 ? 1000 : 200;
        s.published = s.downloaded.load();
        s.complete = i == 0;
        s.failed = i == 1;
        info.segments.push_back(s);
    }
    return info;
}

class ListFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::Logger::instance().console = false; }
    void TearDown() override {
        engine::Logger::instance().close();
        engine::Logger::instance().console = true;
    }
    std::filesystem::path list() const { return dir.path() / "list"; }
    json read_json(const std::string& id) const { return json::parse(read_file(list() / (id + ".json"))); }
    TempDir dir;
};

TEST_F(ListFiles, WrittenFileReadsBackFieldByField) {
    const DownloadInfo original = full_record();
    {
        DownloadManager manager(dir.path());
        ASSERT_TRUE(manager.add_task(original, false));
    }
    const auto path = list() / (original.id + ".json");
    const std::string text = read_file(path);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);  // compact
    EXPECT_NE(text.find("\"ça va.bin\""), std::string::npos);  // UTF-8 unescaped
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));

    const json j = json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(keys.size(), 36u);
    EXPECT_EQ(j["version"], 2);
    EXPECT_FALSE(j.contains("cookies"));
    EXPECT_FALSE(j.contains("auth"));
    EXPECT_FALSE(j.contains("retry_count"));
    EXPECT_FALSE(j.contains("started_at"));
    EXPECT_FALSE(j.contains("speed_sampled_at"));
    EXPECT_EQ(j["created_at"], 1'700'000'000);
    EXPECT_EQ(j["completed_at"], 1'700'000'500);
    EXPECT_EQ(j["state"], 4);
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
    EXPECT_EQ(r.open_when_done, 2);
    EXPECT_EQ(r.total_size, 1500);
    EXPECT_EQ(r.downloaded, 700);
    EXPECT_EQ(r.etag, original.etag);
    EXPECT_EQ(r.last_modified, original.last_modified);
    EXPECT_EQ(r.content_type, original.content_type);
    EXPECT_TRUE(r.supports_range);
    EXPECT_EQ(r.segment_count, 2u);
    EXPECT_FALSE(r.dynamic_segmentation);
    EXPECT_EQ(r.state, DownloadState::Paused);
    EXPECT_EQ(r.error_message, "Paused by user");
    EXPECT_EQ(r.notice, "no subtitles");
    EXPECT_EQ(r.speed_limit, 50'000);
    EXPECT_EQ(r.created_at, engine::seconds_to_ticks(1'700'000'000));  // whole seconds survive
    EXPECT_EQ(r.completed_at, original.completed_at);
    EXPECT_TRUE(r.cookies.empty());
    EXPECT_TRUE(r.auth.empty());
    EXPECT_EQ(r.retry_count, 0);
    EXPECT_EQ(r.started_at, 0);
    ASSERT_EQ(r.segments.size(), 2u);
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

TEST_F(ListFiles, MissingKeysTakeTheirDefaults) {
    write_file(dir.path() / "min.json",
               R"({"id":"x","url":"http://h/f","segments":[{"start":1000,"total":500},{"start":7,"total":0},{}]})");
    auto read = engine::read_list_entry((dir.path() / "min.json").string());
    ASSERT_TRUE(read) << read.error().to_string();
    EXPECT_EQ(read->segment_count, 1u);
    EXPECT_TRUE(read->dynamic_segmentation);
    EXPECT_EQ(read->total_size, -1);
    EXPECT_EQ(read->media_full_size, -1);
    EXPECT_EQ(read->state, DownloadState::Pending);
    EXPECT_EQ(read->created_at, 0);
    EXPECT_EQ(read->segments.at(0).end, 1499);
    EXPECT_EQ(read->segments.at(1).end, -1);
    EXPECT_EQ(read->segments.at(2).length, -1);
    EXPECT_EQ(read->segments.at(2).end, -1);
}

TEST_F(ListFiles, BadEntriesFailWithAReadError) {
    const std::pair<const char*, const char*> cases[] = {
        {"array.json", "[1,2]"},
        {"number-id.json", R"({"id":5,"url":"u"})"},
        {"no-url.json", R"({"id":"a"})"},
        {"wrong-type.json", R"({"id":"a","url":"u","total_size":"big"})"},
        {"broken.json", R"({"id":"a","url")"},
        {"empty.json", ""},
    };
    for (auto [name, text] : cases) {
        write_file(dir.path() / name, text);
        auto read = engine::read_list_entry((dir.path() / name).string());
        ASSERT_FALSE(read) << name;
        EXPECT_EQ(read.error().code, 3000) << name;
        EXPECT_FALSE(read.error().message.empty()) << name;
    }
    auto missing = engine::read_list_entry((dir.path() / "nothing.json").string());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().to_string(), "List entry not found");
}

TEST_F(ListFiles, RestoreRepairsOrdersAndSkipsWhatIsNotADownload) {
    std::filesystem::create_directories(list());
    auto entry = [](const std::string& id, int state, int64_t created) {
        return json{{"id", id}, {"url", "http://h/" + id}, {"state", state}, {"created_at", created}}.dump();
    };
    write_file(list() / "c.json", entry("c", 3, 300));
    write_file(list() / "a.json", entry("a", 8, 100));
    write_file(list() / "b.json", entry("b", 6, 200));
    write_file(list() / "r.json", entry("r", 9, 400));
    write_file(list() / "dup-late.json", entry("a", 5, 150));  // same id, created later: loses
    write_file(list() / "loud.JSON", entry("loud", 0, 1));
    write_file(list() / "left.json.tmp", entry("left", 0, 1));
    write_file(list() / "bad.json", "[]");
    std::filesystem::create_directories(list() / "folder.json");
    std::filesystem::create_directories(list() / "sub");
    write_file(dir.path() / "queue" / "old", "x");
    const auto log = dir.path() / "zandrel.log";
    engine::Logger::instance().open(log.string());

    DownloadManager manager(dir.path());
    manager.restore();
    std::vector<std::string> ids;
    for (const auto& t : manager.list_tasks()) ids.push_back(t->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c", "r"}));
    EXPECT_EQ(manager.get_task("a")->state(), DownloadState::Pending);
    EXPECT_EQ(manager.get_task("b")->state(), DownloadState::Failed);
    EXPECT_EQ(manager.get_task("c")->state(), DownloadState::Paused);
    EXPECT_EQ(manager.get_task("r")->state(), DownloadState::Paused);
    EXPECT_EQ(manager.get_task("a")->info.url, "http://h/a");
    // Repaired states reach the disk at once.
    EXPECT_EQ(read_json("c")["state"], 4);
    EXPECT_EQ(read_json("a")["state"], 0);
    EXPECT_EQ(read_json("a")["created_at"], 100);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "queue"));
    EXPECT_EQ(manager.stats.task_count, 4);

    const std::string text = read_file(log);
    EXPECT_NE(text.find("Restored 5 downloads"), std::string::npos) << text;  // the duplicate was read
    size_t warnings = 0;
    for (size_t at = text.find("Skipped a damaged list entry: "); at != std::string::npos;
         at = text.find("Skipped a damaged list entry: ", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 2u);  // bad.json and the folder
}

TEST_F(ListFiles, NoDataFolderKeepsDownloadsInMemoryOnly) {
    DownloadManager manager{std::filesystem::path()};
    auto id = manager.add_download(full_record());
    ASSERT_TRUE(id);
    EXPECT_TRUE(manager.get_task(*id));
    EXPECT_TRUE(manager.list_dir().empty());
    manager.restore();  // nothing to do, nothing to fail
    EXPECT_TRUE(manager.remove_task(*id));
}

TEST_F(ListFiles, MediaFilesSurviveTwoRestarts) {
    DownloadInfo info = full_record();
    info.state = DownloadState::Failed;
    std::filesystem::create_directories(list());
    json j = json::parse(engine::list_file_text(info, {}, {"/tmp/a.mp4", "/tmp/b.m4a"}));
    write_file(list() / (info.id + ".json"), j.dump());
    for (int run = 0; run < 2; ++run) {
        DownloadManager manager(dir.path());
        manager.restore();
        auto task = manager.get_task(info.id);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->media_files(), (std::vector<std::string>{"/tmp/a.mp4", "/tmp/b.m4a"})) << run;
    }
}

TEST_F(ListFiles, InvalidUtf8IsAWriteError) {
    DownloadManager manager(dir.path());
    DownloadInfo info;
    info.url = "http://h/\xFF\xFE";
    auto id = manager.add_download(info);
    ASSERT_TRUE(id);  // the add itself succeeds; only its file could not be written
    auto saved = manager.save_task(*manager.get_task(*id));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code, 3001);
    EXPECT_FALSE(std::filesystem::exists(list() / (*id + ".json")));
}

}  // namespace
}  // namespace zandrel::test

/*
 * Downloads update files from a local HTTPS server and checks that only a file matching its
 * entry's size and SHA-256 reaches its destination, with the ".part" file gone after success,
 * refusal or cancel. The first fixture builds an entry from the bytes it serves, and tests then
 * bend the entry, the route or the disk to force one failure at a time. The second serves a small
 * shell script as the installer, to follow the path from download through the second proof to the
 * start.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "core/error_codes.h"
#include "engine/update/app_installer.h"
#include "engine/update/update_download.h"
#include "support/test_files.h"
#include "support/test_http_server.h"
#include "support/wait.h"

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;
namespace code = core::code;
using engine::UpdateEntry;

// True when the owner, group or others may execute the file. A missing file gives false because
// stat fails.
bool executable(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & 0111) != 0;
}

// Update files served over HTTPS with a certificate made for this run.
class UpdateDownload : public ::testing::Test {
protected:
    TestHttpServer server{true};
    TempDir dir;
    // Atomic because the cancel test sets it on its own thread while a worker thread is
    // downloading.
    std::atomic<bool> cancel{false};
    std::string body = std::string(300000, 'z') + "end";

    // The entry describes `body` whatever the options make the server answer, so a route with a
    // status, a redirect or a broken connection is still paired with a well-formed entry. Size and
    // digest are taken at the call, so `body` must have its final value by then.
    UpdateEntry serve(const std::string& path, const nlohmann::json& options = {}) {
        nlohmann::json route = options;
        if (!route.contains("body")) route["body"] = body;
        server.route(path, route);
        return {"1.2.0", server.url(path), sha256_of(body), static_cast<int64_t>(body.size())};
    }
    core::Result<void> download(const UpdateEntry& entry, const fs::path& destination) {
        // The server's own CA file is passed along because its certificate, made for this run, is
        // not among the system's.
        return engine::download_verified(entry, destination, cancel, server.ca_file());
    }
};

TEST_F(UpdateDownload, ProvedFileIsPutInPlaceReplacingAnOlderOne) {
    const fs::path destination = dir.path() / "sub" / "file.bin";
    // The older content differs in length and text, so reading `body` back shows a full
    // replacement.
    write_file(destination, "older");
    const auto result = download(serve("/f"), destination);
    ASSERT_TRUE(result.has_value()) << result.error().to_string();
    EXPECT_EQ(read_file(destination), body);
    EXPECT_FALSE(fs::exists(destination.string() + ".part"));
}

// A partial file an earlier run left behind, or a link planted at its name, gives way to the new
// download; what a link points at stays as it was, or is never made.
TEST_F(UpdateDownload, WhateverStandsAtThePartialNameGivesWayAndIsNeverFollowed) {
    const fs::path destination = dir.path() / "file.bin";
    const fs::path partial = destination.string() + ".part";
    const fs::path outside = dir.path() / "outside";
    struct Case {
        const char* name;
        bool link;
        bool target_exists;
    };
    const Case cases[] = {
        {"a partial file left behind", false, false},
        {"a link to a file outside", true, true},
        {"a link to nowhere", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so what the last one left is cleared first. The partial name
        // is already free by then, as the check at the end of each round expects; create_symlink
        // would throw if something stood there.
        fs::remove(destination);
        fs::remove(outside);
        if (c.target_exists) write_file(outside, "not ours");
        if (c.link) fs::create_symlink(outside, partial);
        else
            write_file(partial, "stale");
        const auto result = download(serve("/f"), destination);
        ASSERT_TRUE(result.has_value()) << result.error().to_string();
        EXPECT_EQ(read_file(destination), body);
        // symlink_status looks at the link itself. A plain exists(partial) follows it, and would
        // report a link to nowhere as absent even while it still stood there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(partial)));
        if (c.target_exists) EXPECT_EQ(read_file(outside), "not ours");
        else
            EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
    }
}

// Every refused file is deleted with its partial file and never reaches its place.
TEST_F(UpdateDownload, FileThatIsNotProvedLeavesNothing) {
    // `size_change` is added to the entry's size, not to the file: with -1 the entry says 300002
    // bytes while the server sends 300003, one more than allowed.
    struct Case {
        const char* name;
        int64_t size_change;
        bool other_hash;
        nlohmann::json route;
        int32_t code;
        std::string_view message;
    };
    // Too many bytes count as a failed transfer, while too few arrive as a complete file that then
    // fails its proof; hence the two codes for the two size cases.
    const Case cases[] = {
        {"one byte more than its size",
         -1,
         false,
         {},
         code::transfer_failed,
         core::kind_entry(core::Kind::update_download_failed).sentence},
        {"one byte less than its size",
         1,
         false,
         {},
         code::processing_failed,
         core::kind_entry(core::Kind::update_file_unverified).sentence},
        {"another digest",
         0,
         true,
         {},
         code::processing_failed,
         core::kind_entry(core::Kind::update_file_unverified).sentence},
        {"an HTTP error",
         0,
         false,
         {{"status", 404}},
         code::transfer_failed,
         core::kind_entry(core::Kind::update_download_failed).sentence},
        {"a connection that breaks off",
         0,
         false,
         {{"drop_after", 1000}},
         code::transfer_failed,
         core::kind_entry(core::Kind::update_download_failed).sentence},
        {"a redirect to http",
         0,
         false,
         {{"redirect", "http://127.0.0.1:1/f"}},
         code::transfer_failed,
         core::kind_entry(core::Kind::update_download_failed).sentence},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path destination = dir.path() / "file.bin";
        UpdateEntry entry = serve("/f", c.route);
        entry.size += c.size_change;
        // The digest of other content keeps the entry well formed, so only the comparison with the
        // downloaded bytes can refuse it.
        if (c.other_hash) entry.sha256 = sha256_of(body + "x");
        const auto result = download(entry, destination);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().code, c.code);
        EXPECT_EQ(result.error().message, c.message);
        EXPECT_FALSE(fs::exists(destination));
        EXPECT_FALSE(fs::exists(destination.string() + ".part"));
    }
}

TEST_F(UpdateDownload, AnUntrustedCertificateIsRefused) {
    const UpdateEntry entry = serve("/f");
    // Nothing creates none.pem in this folder, so there is no authority to vouch for the server's
    // certificate.
    const auto result = engine::download_verified(entry, dir.path() / "f", cancel, dir.path() / "none.pem");
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, code::transfer_failed);
    EXPECT_FALSE(fs::exists(dir.path() / "f"));
}

TEST_F(UpdateDownload, CancelStopsARunningTransfer) {
    const UpdateEntry entry = serve("/slow", {{"rate", 20000}});
    const fs::path destination = dir.path() / "file.bin";
    core::Result<void> result;
    std::thread worker([&] { result = download(entry, destination); });
    // Waiting for bytes in the partial file makes sure the cancel meets a running transfer and not
    // one yet to begin. This is EXPECT and not ASSERT because an early return would destroy a
    // joinable thread, which ends the whole program.
    EXPECT_TRUE(eventually([&] {
        return fs::exists(destination.string() + ".part") && fs::file_size(destination.string() + ".part") > 0;
    }));
    cancel = true;
    // `result` is a plain variable written by the worker, so it may be read only after the join.
    worker.join();
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, code::transfer_failed);
    EXPECT_FALSE(fs::exists(destination));
    EXPECT_FALSE(fs::exists(destination.string() + ".part"));
}

// A stand-in installer that writes its arguments and working folder beside itself.
class Installer : public UpdateDownload {
protected:
    fs::path updates = dir.path() / "updates";
    fs::path record = dir.path() / "arguments.txt";

    void SetUp() override {
        // `body` belongs to the base fixture, so it is replaced here, before a test calls serve.
        // The script prints its working folder and then one argument per line. It writes to a
        // ".tmp" name and renames it, so a test that sees the record sees it complete.
        body = "#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" > '" + record.string() + ".tmp'\nmv '" + record.string() +
               ".tmp' '" + record.string() + "'\n";
    }
};

TEST_F(Installer, ProvedInstallerStartsWithItsSwitchesInItsFolder) {
    const UpdateEntry entry = serve("/Zandrel_Guncelleme.exe");
    const auto installer = engine::download_app_update(entry, cancel, updates, server.ca_file());
    ASSERT_TRUE(installer.has_value()) << installer.error().to_string();
    // The saved name drops the ".exe" of the address.
    EXPECT_EQ(*installer, updates / "Zandrel_Guncelleme");
    EXPECT_FALSE(executable(*installer));  // not before it is proved again at its start

    const auto started = engine::launch_installer(*installer, entry);
    ASSERT_TRUE(started.has_value()) << started.error().to_string();
    EXPECT_TRUE(executable(*installer));
    // The installer is a process of its own, so its record may appear some time after
    // launch_installer returns.
    ASSERT_TRUE(eventually([&] { return fs::exists(record); }));
    EXPECT_EQ(read_file(record),
              updates.string() + "\n/VERYSILENT\n/SUPPRESSMSGBOXES\n/NORESTART\n/CLOSEAPPLICATIONS\n");
    EXPECT_TRUE(fs::exists(*installer));  // starting it does not delete it
}

TEST_F(Installer, InstallerThatDoesNotMatchNeverGetsItsExecuteBit) {
    const UpdateEntry entry = serve("/Zandrel_Guncelleme.exe");
    UpdateEntry wrong = entry;
    // A valid digest of other text: the entry passes as well formed and the refusal comes from the
    // file's content.
    wrong.sha256 = sha256_of("another installer");
    const auto refused = engine::download_app_update(wrong, cancel, updates, server.ca_file());
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().message, core::kind_entry(core::Kind::update_file_unverified).sentence);
    EXPECT_FALSE(fs::exists(updates / "Zandrel_Guncelleme"));

    // Changed on disk after its download: refused at its start, left as it was.
    const auto installer = engine::download_app_update(entry, cancel, updates, server.ca_file());
    ASSERT_TRUE(installer.has_value());
    std::string changed = body;
    // Index 12 is the 'i' of "printf", after the ten characters of the first line. The length
    // stays the same, so the digest alone tells the files apart.
    changed[12] = 'X';
    write_file(*installer, changed);
    const auto started = engine::launch_installer(*installer, entry);
    ASSERT_FALSE(started.has_value());
    EXPECT_EQ(started.error().code, code::processing_failed);
    EXPECT_EQ(started.error().message, core::kind_entry(core::Kind::update_file_unverified).sentence);
    EXPECT_FALSE(executable(*installer));
    // Even the altered script would make a record if it ran: the shell creates the ".tmp" file
    // before it looks for the command, and mv follows.
    EXPECT_FALSE(fs::exists(record));

    // A file that cannot be read has its own code, apart from one that was read and did not match.
    const auto missing = engine::launch_installer(updates / "nothing", entry);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().code, code::cannot_read);
}

}  // namespace
}  // namespace zandrel::test

#include <gtest/gtest.h>

#include "engine/update/hex.h"
#include "engine/update/signing_key.h"
#include "engine/update/update_manifest.h"
#include "support/child_process.h"
#include "support/test_files.h"
#include "support/test_http_server.h"

#ifndef ZANDREL_SIGN_UPDATE_SCRIPT
#error "ZANDREL_SIGN_UPDATE_SCRIPT must name scripts/sign-update"
#endif

namespace zandrel::test {
namespace {

// What a release publisher does: sign a payload file with the script, put the manifest on the
// server; the program must take it, and the script must name the key a build is configured with.
TEST(SignUpdateScript, WritesAManifestTheProgramAccepts) {
    TempDir dir;
    SigningKey key;
    key.write_private_pem(dir.path() / "release.pem");
    // Indented and non-ASCII on purpose: the signature must cover the file's bytes as they are.
    write_file(dir.path() / "payload.json", R"({
  "app": {"version": "1.1.0", "url": "https://127.0.0.1/a.exe", "sha256": ")" +
                                                std::string(64, 'b') +
                                                R"(", "size": 10},
  "ytdlp": {"version": "2026.12.01", "url": "https://127.0.0.1/y.exe", "sha256": ")" +
                                                std::string(64, 'c') + R"(", "size": 20},
  "notes": "Düzeltmeler \"tırnak\" ile"
}
)");
    ChildProcess signing({ZANDREL_SIGN_UPDATE_SCRIPT, (dir.path() / "release.pem").string(),
                          (dir.path() / "payload.json").string(), (dir.path() / "latest.json").string()});
    ASSERT_EQ(signing.wait(), 0);

    TestHttpServer server(true);
    server.route("/guncelleme/latest.json", {{"body", read_file(dir.path() / "latest.json")}});
    const auto info =
        engine::check_for_update({server.url("/guncelleme/latest.json"), key.public_key(), server.ca_file()});
    ASSERT_TRUE(info.has_value()) << info.error().to_string();
    EXPECT_EQ(info->notes, "Düzeltmeler \"tırnak\" ile");
    EXPECT_EQ(info->ytdlp.size, 20);

    ChildProcess printing({ZANDREL_SIGN_UPDATE_SCRIPT, "--public-key", (dir.path() / "release.pem").string()});
    const std::string printed = printing.line();
    ASSERT_EQ(printing.wait(), 0);
    const auto raw = key.public_key();
    EXPECT_EQ(printed, engine::hex_encode({raw.begin(), raw.end()}));
}

}  // namespace
}  // namespace zandrel::test

/*
 * Exercises the path from an untrusted file name to a file on disk. A name is first cleaned and
 * cut to 255 bytes, then a free variant is found by adding " (n)" before the extension. A claim
 * reserves that variant by creating a twin file with a suffix, while a move places a finished file
 * under it. The tests share no state: each works in its own temporary folder, and the tests of
 * claims and moves check what is really on disk.
 */
#include "engine/util/file_names.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/util/text_utils.h"
#include "support/test_files.h"

namespace zandrel::engine {
namespace {

TEST(SanitizeFilename, MakesSafeNonEmptyNames) {
    struct Case {
        std::string_view input, expected;
    };
    // Only the part after the last slash or backslash counts, and trailing dots and blanks are
    // removed, so "C:\dir\..." comes down to nothing and becomes "download". Reserved and control
    // characters turn into "_", but the direction override U+202E vanishes. Bytes that are not
    // UTF-8 are read one by one as code points: E9 80 becomes C3 A9 C2 80.
    const Case cases[] = {
        {"C:\\dir\\...", "download"},
        {"re:port?.txt. ", "re_port_.txt"},
        {"evil\u202Etxt.exe", "eviltxt.exe"},
        {"../../etc/passwd", "passwd"},
        {"..", "download"},
        {"", "download"},
        {"a<b>c\"d|e*f", "a_b_c_d_e_f"},
        {"tab\there\x01.bin", "tab_here_.bin"},
        {"na\xC3\xAFve.txt", "na\xC3\xAFve.txt"},
        {"dir/", "download"},
        {"caf\xE9\x80.txt", "caf\xC3\xA9\xC2\x80.txt"},
        // A final name that ends like a temporary one would be taken for it.
        {"x.zandrelpart", "x"},
        {"x.iso.zandrelpart. .zandrelpart", "x.iso"},
        {".zandrelpart", "download"},
        {"x.zandrelparts", "x.zandrelparts"},
        {".config", ".config"},  // a name the user typed may be hidden
    };
    for (const auto& c : cases) EXPECT_EQ(sanitize_filename(c.input), c.expected) << c.input;
    // A server's or page's name never is.
    const Case server[] = {
        {".bashrc", "bashrc"}, {"...tar.gz", "tar.gz"}, {"..", "download"}, {"a/.profile", "profile"}, {". x", " x"}};
    // Only the leading dots go, not a blank behind them, so ". x" becomes " x".
    for (const auto& c : server) EXPECT_EQ(sanitize_server_filename(c.input), c.expected) << c.input;
}

// Repeats `unit` until the text holds at least `bytes` bytes.
std::string repeated(std::string_view unit, size_t bytes) {
    // The result can overshoot by part of a unit: 400 bytes of a 3-byte character give 402. The
    // unit must not be empty, or the loop would not end.
    std::string out;
    while (out.size() < bytes) out += unit;
    return out;
}

// Relies on valid_utf8 returning valid text unchanged and altering anything else.
bool is_utf8(const std::string& text) { return valid_utf8(text) == text; }

TEST(LongNames, AreCutOnACharacterBoundaryKeepingTheExtension) {
    test::TempDir dir;
    constexpr std::string_view suffix = ".zandrelpart";
    int folders = 0;
    // Characters of 1, 2, 3 and 4 bytes, so that a cut at a fixed byte count would often fall
    // inside one.
    const std::string_view units[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    for (std::string_view unit : units) {
        // The sizes lie around the limits. With ".txt" and the 12-byte suffix, a stem of 239 bytes
        // just fits: 239 + 4 + 12 = 255. A stem of 235 still leaves room for " (1)" as well.
        for (size_t stem_bytes : {235u, 239u, 240u, 243u, 244u, 248u, 252u, 255u, 256u, 400u}) {
            const std::string stem = repeated(unit, stem_bytes);
            const std::string name = stem + ".txt";
            SCOPED_TRACE(testing::Message() << unit.size() << "-byte characters, " << name.size() << " bytes");

            const std::string clean = sanitize_filename(name);
            EXPECT_LE(clean.size(), 255u);
            EXPECT_TRUE(is_utf8(clean));
            EXPECT_TRUE(clean.ends_with(".txt"));
            // Cleaning does not reserve room for the suffix: a name of exactly 255 bytes passes
            // unchanged, and it is the claim that shortens it further.
            if (name.size() <= 255) {
                EXPECT_EQ(clean, name);
            }

            // The claim twin is really created, for the plain name and for a numbered one.
            const auto folder = dir.path() / std::to_string(++folders);
            // A new folder for each case keeps claims of earlier cases from pushing the first name
            // to a number.
            std::filesystem::create_directory(folder);
            const auto first = claim_unique_path(folder / clean, suffix);
            // The same request again: the twin left by the first claim makes the name taken, so
            // this one has to fit a number too.
            const auto second = claim_unique_path(folder / clean, suffix);
            for (const auto& claimed : {first, second}) {
                const std::string file = claimed.filename().string();
                EXPECT_LE(file.size() + suffix.size(), 255u) << file;
                EXPECT_TRUE(is_utf8(file)) << file;
                EXPECT_TRUE(file.ends_with(".txt")) << file;
                EXPECT_TRUE(std::filesystem::exists(claimed.string() + std::string(suffix))) << file;
            }
            // Shortening may only drop the end of the stem, never change what stays.
            EXPECT_TRUE(stem.starts_with(first.stem().string()));
            EXPECT_TRUE(second.filename().string().ends_with(" (1).txt")) << second;
            if (name.size() + suffix.size() <= 255) {
                EXPECT_EQ(first, folder / name);
            }
        }
    }
    // Without an extension, or with one too long to be one, the whole name is cut.
    for (const std::string& name : {repeated("\xC3\xA9", 300), "a." + repeated("\xE2\x82\xAC", 300)}) {
        // In the second name over 900 bytes follow the dot. Keeping them as an extension would
        // leave no room for a stem, so the text is cut as if it had none.
        const auto claimed = claim_unique_path(dir.path() / sanitize_filename(name), suffix);
        const std::string file = claimed.filename().string();
        EXPECT_LE(file.size() + suffix.size(), 255u);
        EXPECT_TRUE(is_utf8(file));
        EXPECT_TRUE(name.starts_with(file));
        EXPECT_TRUE(std::filesystem::exists(claimed.string() + std::string(suffix)));
    }
    // A cut that leaves only blanks and dots leaves the fallback name.
    for (const std::string& name : {std::string(300, ' ') + "x", repeated(". ", 300) + "x.txt"}) {
        // The cut comes before the final check for an empty name: the "x" lies beyond the limit,
        // and the blanks left in front of it are trimmed away. A real extension survives, hence
        // "download.txt".
        EXPECT_EQ(sanitize_filename(name), name.ends_with(".txt") ? "download.txt" : "download");
    }
    // The rename after the content check leaves room for its own number only.
    const std::string full = repeated("x", 251) + ".png";
    std::ofstream(dir.path() / full) << "x";
    // The name is 251 + 4 = 255 bytes already, so " (1)" fits only if the stem gives up 4 bytes.
    const auto renamed = unique_path(dir.path() / full);
    EXPECT_LE(renamed.filename().string().size(), 255u);
    EXPECT_TRUE(renamed.filename().string().ends_with(" (1).png"));
}

TEST(UniquePath, CountsUpToTheFirstFreeName) {
    test::TempDir dir;
    const auto report = dir.path() / "report.pdf";
    EXPECT_EQ(unique_path(report), report);
    std::ofstream(report) << "x";
    std::ofstream(dir.path() / "report (1).pdf") << "x";
    // The number goes before the extension, and taken numbers are passed one by one: the plain
    // name and (1) exist, so (2) is next.
    EXPECT_EQ(unique_path(report), dir.path() / "report (2).pdf");

    const auto plain = dir.path() / "README";
    std::ofstream(plain) << "x";
    EXPECT_EQ(unique_path(plain), dir.path() / "README (1)");

    // A dangling link still names something: writing through it would land elsewhere.
    const auto link = dir.path() / "link.bin";
    // std::filesystem::exists follows links and reports false for this one, so a check resting on
    // it alone would take the name as free.
    std::filesystem::create_symlink(dir.path() / "nowhere", link);
    EXPECT_EQ(unique_path(link), dir.path() / "link (1).bin");
}

TEST(ClaimUniquePath, TwoClaimsOfOneNameNeverMeet) {
    test::TempDir dir;
    const auto target = dir.path() / "clip.mp4";
    // A claim creates only clip.mp4.part. That twin is what the second call meets, so a claim
    // holds for as long as its twin exists.
    const auto first = claim_unique_path(target, ".part");
    const auto second = claim_unique_path(target, ".part");  // nothing at clip.mp4 yet, but it is claimed
    EXPECT_EQ(first, target);
    EXPECT_EQ(second, dir.path() / "clip (1).mp4");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "clip.mp4.part"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "clip (1).mp4.part"));
    // A folder that cannot hold the claim still yields a name; creating the file there reports the error.
    const auto nowhere = dir.path() / "missing" / "x.bin";
    EXPECT_EQ(claim_unique_path(nowhere, ".part"), nowhere);
}

TEST(ClaimUniquePath, PassesEveryTakenNameAndClaimSeenInTheFolder) {
    test::TempDir dir;
    const auto target = dir.path() / "data.bin";
    std::ofstream(target) << "x";
    std::ofstream(dir.path() / "data (1).bin") << "x";
    std::ofstream(dir.path() / "data (2).bin.part") << "x";  // claimed by a download still running
    std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "data (3).bin");
    // Taking (5) leaves a gap at (4). The first claim must fill that gap rather than go past the
    // highest number; the second then finds (4) claimed and (5) present, and gets (6).
    std::ofstream(dir.path() / "data (5).bin") << "x";
    EXPECT_EQ(claim_unique_path(target, ".part"), dir.path() / "data (4).bin");
    EXPECT_EQ(claim_unique_path(target, ".part"), dir.path() / "data (6).bin");
    // The byte written above is still there, so the search did not truncate another download's
    // twin.
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "data (2).bin.part"), 1u);  // nothing overwritten
}

TEST(IsInsideFolder, JudgesWhereFilesReallyAre) {
    test::TempDir dir;
    namespace fs = std::filesystem;
    const fs::path folder = dir.path() / "Videos";
    const fs::path outside = dir.path() / "home";
    fs::create_directories(folder / "sub");
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, folder / "away");  // a folder inside that leads out
    fs::create_symlink(outside / "notes.txt", folder / "link.txt");
    fs::create_directory_symlink(folder, dir.path() / "alias");
    struct Case {
        fs::path file;
        fs::path folder;
        bool inside;
    };
    // Links in the parent folders are followed, but the last component is not, so link.txt is
    // inside while away/notes.txt is outside. Each ".." is resolved even below a folder that does
    // not exist. The folder itself, in any spelling, is not inside itself, and an empty folder
    // path contains nothing.
    const Case cases[] = {
        {folder / "Clip.mp4", folder, true},
        {folder / "Clip.mp4", folder.string() + "/", true},
        {folder / "sub" / "Clip.en.vtt", folder, true},
        {folder / "not yet" / "Clip.mp4", folder, true},    // a folder that does not exist yet
        {folder / "link.txt", folder, true},                // the link itself lies inside
        {dir.path() / "alias" / "Clip.mp4", folder, true},  // the same folder under another name
        {folder / "Clip.mp4", dir.path() / "alias", true},
        {outside / "notes.txt", folder, false},
        {folder / ".." / "home" / "notes.txt", folder, false},
        {folder / "not yet" / ".." / ".." / "home" / "notes.txt", folder, false},
        {folder / "away" / "notes.txt", folder, false},
        {dir.path() / "Videos2" / "Clip.mp4", folder, false},  // a name that only begins like the folder
        {folder / "..", folder, false},
        {folder / ".", folder, false},
        {folder / "sub" / "..", folder, false},
        {folder.string() + "/", folder, false},
        {folder / "Clip.mp4", fs::path(), false},
        {"Clip.mp4", fs::path(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_inside_folder(c.file, c.folder), c.inside) << c.file << " in " << c.folder;
}

TEST(MoveToFreeName, RacingMovesToOneNameAllSurvive) {
    constexpr int movers = 16;
    // Whether two moves collide depends on thread timing, so the race is repeated, each round in a
    // new folder.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        test::TempDir dir;
        const auto target = dir.path() / "photo.jpg";
        // A foreign file in the middle of the number range, which the movers must step over and
        // leave as it is.
        std::ofstream(dir.path() / "photo (3).jpg") << "not ours";
        // Sized before the threads start, and each thread writes only its own element, so no lock
        // is needed; the results are read after the joins.
        std::vector<std::optional<std::filesystem::path>> placed(movers);
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < movers; ++i) {
            test::write_file(dir.path() / fmt::format("part{}", i), fmt::format("content {}", i));
            // i is captured by value because the loop changes it while the threads run.
            threads.emplace_back([&, i] {
                // Holds every thread until all have started, so that the moves overlap instead of
                // running one after another.
                ready.fetch_add(1);
                while (ready.load() < movers) std::this_thread::yield();
                placed[i] = move_to_free_name(dir.path() / fmt::format("part{}", i), target);
            });
        }
        for (auto& t : threads) t.join();
        std::set<std::filesystem::path> names;
        for (int i = 0; i < movers; ++i) {
            ASSERT_TRUE(placed[i].has_value()) << i;
            names.insert(*placed[i]);
            // Had one move overwritten another, some name would hold the content of a different
            // mover.
            EXPECT_EQ(test::read_file(*placed[i]), fmt::format("content {}", i));
        }
        // The set merges equal paths, so a full count means that no two movers were given the same
        // name.
        EXPECT_EQ(names.size(), static_cast<size_t>(movers));
        EXPECT_TRUE(names.contains(target));
        EXPECT_FALSE(names.contains(dir.path() / "photo (3).jpg"));
        // The 16 movers fill the plain name, (1), (2) and (4) to (16), so skipping (3) makes the
        // highest number equal to the number of movers.
        EXPECT_TRUE(names.contains(dir.path() / fmt::format("photo ({}).jpg", movers)));
        EXPECT_EQ(test::read_file(dir.path() / "photo (3).jpg"), "not ours");
    }
}

TEST(MoveToFreeName, GivesUpAfterItsBoundAndKeepsTheFile) {
    test::TempDir dir;
    const auto from = dir.path() / "finished.part";
    test::write_file(from, "bytes");
    std::filesystem::create_directory(dir.path() / "a.bin");
    // With a.bin itself, the numbers 1 to max_free_name_tries - 1 block exactly as many names as
    // the move may try.
    for (unsigned n = 1; n < max_free_name_tries; ++n) {
        std::filesystem::create_directory(dir.path() / fmt::format("a ({}).bin", n));
    }
    EXPECT_EQ(move_to_free_name(from, dir.path() / "a.bin"), std::nullopt);
    EXPECT_EQ(test::read_file(from), "bytes");
    EXPECT_EQ(move_to_free_name(dir.path() / "missing", dir.path() / "b.bin"), std::nullopt);
    // A failed move must not leave an empty file behind at the target name.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.bin"));
}

}  // namespace
}  // namespace zandrel::engine

// One download-list refresh with many downloads in the manager (it runs every second).
//   list_bench [COUNT]
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/downloads/download_manager.h"
#include "engine/store/download_database.h"
#include "engine/util/logger.h"
#include "gui/window/DownloadListWidget.h"

using namespace zandrel;

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform the caller has already chosen. This has to come before
    // QApplication, which picks its platform plugin when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10'000;
    engine::Logger::instance().console = false;
    // In memory only: an empty data folder writes no list files.
    auto manager = std::make_shared<engine::DownloadManager>(std::filesystem::path());
    auto database = std::make_shared<engine::DownloadDatabase>();
    const char* suffixes[] = {"zip", "pdf", "mp3", "exe", "mkv", "iso", "txt", ""};
    for (int i = 0; i < count; ++i) {
        engine::DownloadInfo info;
        info.url = "https://downloads.example.test/files/item-" + std::to_string(i);
        const std::string suffix = suffixes[i % 8];
        // The eighth suffix is empty and must not leave a trailing dot: item 0 is "item-0.zip",
        // item 7 just "item-7".
        info.suggested_filename = "item-" + std::to_string(i) + (suffix.empty() ? "" : "." + suffix);
        info.output_path = "/home/user/Downloads/" + info.suggested_filename;
        info.total_size = 1'000'000 + i;
        // The remainder keeps the progress below total_size, which is at least 1,000,000: item
        // 30,000 gives 1,110,000 and so 110,000.
        info.downloaded = i * 37 % 1'000'000;
        info.state = engine::state_from_int(i % 10);
        info.content_type = "application/octet-stream";
        info.segments.resize(8);
        (void)manager->add_task(info, false);
    }
    gui::DownloadListWidget list(manager, database);
    list.refresh();  // the first fill creates the rows and the icons
    const int runs = 20;
    const auto start = std::chrono::steady_clock::now();
    // Nothing changes between these passes, so the average is the cost of a refresh that finds the
    // list as it was.
    for (int i = 0; i < runs; ++i) list.refresh();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                      runs;
    // The worst case: a theme change makes every row different.
    const QPalette light(QColor(243, 245, 248)), dark(QColor(21, 24, 30));
    const auto all_start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        // Pass 0 sets dark, pass 1 light and so on, so each pass differs from the one before. The
        // palette change itself is inside the measured time.
        QApplication::setPalette(i % 2 ? light : dark);
        list.refresh();
    }
    const double all_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - all_start).count() / runs;
    // The target is only printed; a slow run still exits with 0.
    std::printf("downloads=%d refresh_ms=%.1f (target 50) refresh_every_row_changed_ms=%.1f\n", count, ms, all_ms);
    return 0;
}

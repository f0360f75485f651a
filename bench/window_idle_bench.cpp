// The main window with a long list and nothing running: how much CPU the program burns while it
// only waits, and how long one refresh of the list holds the window's thread. The list files are
// written into a private home and restored as the program restores them at start; the real main
// window runs offscreen.
//   window_idle_bench [COUNT [IDLE_SECONDS]]
#include <stdlib.h>
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/error_codes.h"
#include "engine/downloads/download_manager.h"
#include "engine/downloads/list_files.h"
#include "engine/store/download_database.h"
#include "engine/util/clock.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "gui/language/Languages.h"
#include "gui/platform/SettingsFormat.h"
#include "gui/window/DownloadListWidget.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ThemeStyle.h"

using namespace zandrel;
using Clock = std::chrono::steady_clock;

namespace {

// A finished, failed, paused, cancelled or waiting download of one of the common file kinds.
std::string sampleListFile(int i) {
    // Eight suffixes and five states share no common factor, so a pair of them repeats only after
    // 40 items.
    static constexpr const char* suffixes[] = {"zip", "pdf", "mp3", "exe", "mkv", "iso", "txt", "tar.gz"};
    static constexpr engine::DownloadState states[] = {engine::DownloadState::Completed, engine::DownloadState::Paused,
                                                       engine::DownloadState::Failed, engine::DownloadState::Cancelled,
                                                       engine::DownloadState::Pending};
    engine::DownloadInfo info;
    info.id = engine::make_download_id();
    info.suggested_filename = "item-" + std::to_string(i) + "." + suffixes[i % 8];
    info.url = "https://downloads.example.test/files/" + info.suggested_filename;
    info.output_path = "/home/user/Downloads/" + info.suggested_filename;
    info.temp_path = engine::temp_file_path(info.output_path);
    info.total_size = 80 * 1024 * 1024 + i;
    info.supports_range = true;
    info.segment_count = 8;
    info.state = states[i % 5];
    info.content_type = "application/octet-stream";
    if (info.state == engine::DownloadState::Failed) info.error = core::error_of(core::Kind::http_not_found, {"404"});
    // One second apart, so every item has its own creation time and they follow the index.
    info.created_at = engine::seconds_to_ticks(1'700'000'000 + i);
    info.started_at = info.created_at;
    if (info.state == engine::DownloadState::Completed) info.completed_at = info.created_at + 1;
    std::vector<engine::SegmentSnapshot> segments;
    for (int s = 0; s < 8; ++s) {
        const bool done = info.state == engine::DownloadState::Completed;
        // In a completed download every segment is full. In the others segment s holds s million
        // bytes: segment 0 has nothing, segment 7 has 7,000,000 of its 10,485,760.
        segments.push_back({s * 10'485'760LL, 10'485'760, done ? 10'485'760 : 1'000'000LL * s, done, false});
    }
    return engine::list_file_text(info, segments, {});
}

// Counts all threads of the process since it started, so only the difference between two calls
// says anything about a period.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Times every event the window's thread handles from its loop; a nested loop's events count
// within the outer one. The list's own refresh ticks are kept apart from all the rest.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    const QObject* listTimer = nullptr;
    // False during start-up, so that filling the list and making the icons do not enter the
    // maxima.
    bool measuring = false;
    double longestTickMs = 0, longestEventMs = 0;
    int ticks = 0;

    // Only the outermost event is timed. While it is handled depth_ is 1, and events delivered
    // inside it go straight to the base class, since their time is already part of the outer one.
    bool notify(QObject* receiver, QEvent* event) override {
        if (!measuring || depth_ > 0) return QApplication::notify(receiver, event);
        ++depth_;
        const auto start = Clock::now();
        const bool handled = QApplication::notify(receiver, event);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        --depth_;
        // Refresh ticks count here as well, so this value is never below longestTickMs.
        longestEventMs = std::max(longestEventMs, ms);
        // Handling the event may have destroyed the receiver, so only its address is compared. The
        // event itself belongs to the caller and can still be read.
        if (receiver == listTimer && event->type() == QEvent::Timer) {
            ++ticks;
            longestTickMs = std::max(longestTickMs, ms);
        }
        return handled;
    }

private:
    int depth_ = 0;
};

}  // namespace

// Prepares a private home, restores the list from it, lets the window idle and prints the figures.
// The exit code tells whether the set-up worked: a missed target is only printed.
int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 10'000;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 20;
    char pattern[] = "/tmp/zandrel-window-idle-bench-XXXXXX";
    // atoi gives 0 for text that is no number, so such arguments end here, before a folder is
    // made. mkdtemp writes the final name into pattern, which is why that is an array and not a
    // pointer to a literal.
    if (count <= 0 || idleSeconds <= 0 || mkdtemp(pattern) == nullptr) return 1;
    const std::filesystem::path home = pattern;
    for (const char* sub : {"config", "data", "runtime", "cache"}) std::filesystem::create_directories(home / sub);
    // The XDG base directory specification wants the runtime folder open to its owner alone.
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    engine::Logger::instance().console = false;

    // Follows Qt's layout for application data: the data home, then the organization name and the
    // application name that are set below.
    const std::filesystem::path data = home / "data" / "Zandrel" / "Zandrel";
    std::filesystem::create_directories(data / "list");
    for (int i = 0; i < count; ++i) {
        if (!engine::write_list_file((data / "list" / (std::to_string(i) + ".json")).string(), sampleListFile(i)))
            return 1;
    }

    int rc = 0;
    {
        // Constructed after the environment is set, because Qt reads the platform name here. The
        // block around it ends before the home is removed, so the window, the manager and the
        // application are gone by then.
        TimingApplication app(argc, argv);
        // Both names go into the default paths of QSettings and QStandardPaths, so they are set
        // before anything below looks up a setting.
        QCoreApplication::setOrganizationName("Zandrel");
        QCoreApplication::setApplicationName("Zandrel");
        gui::useSettingsFormat();
        // QApplication takes ownership of the style.
        QApplication::setStyle(new gui::ThemeStyle);
        gui::installTranslators(&app);
        auto manager = std::make_shared<engine::DownloadManager>(data);
        manager->restore();
        // With another number of tasks the figures would describe a different list. The run goes
        // on, but exits with 1.
        if (manager->stats.task_count != count) rc = 1;
        auto database = std::make_shared<engine::DownloadDatabase>();
        (void)database->open((data / "downloads.db").string());
        {
            gui::MainWindow window(manager, database);
            window.show();
            const auto* list = window.findChild<gui::DownloadListWidget*>();
            // Ticks are recognised by this timer's address. Without it none would be counted, so
            // the run is marked as failed.
            app.listTimer = list != nullptr ? list->findChild<QTimer*>() : nullptr;
            if (app.listTimer == nullptr) rc = 1;
            // The first ticks fill the list and make its icons; the idle part starts after them.
            double cpuStart = 0;
            // Runs inside exec(), so cpuStart is still in scope. The event that carries this call
            // was let through untimed, because measuring was false when it arrived.
            QTimer::singleShot(3000, [&] {
                app.measuring = true;
                cpuStart = cpuSeconds();
            });
            // Both timers are set before the loop starts, so the idle part lasts about
            // idleSeconds: with 20, from 3,000 ms to 23,000 ms.
            QTimer::singleShot(3000 + idleSeconds * 1000, [&] { QApplication::quit(); });
            QApplication::exec();
            // Percent of one core: 0.1 s of CPU time in 20 s gives 0.5, which just meets the
            // target.
            const double cpuPercent = (cpuSeconds() - cpuStart) / idleSeconds * 100.0;
            const bool cpuMet = cpuPercent <= 0.5;
            const bool tickMet = app.longestTickMs <= 5.0;
            std::printf(
                "downloads=%d idle_seconds=%d idle_cpu_percent=%.2f (target 0.5: %s) "
                "longest_refresh_tick_ms=%.2f over %d ticks (target 5: %s) longest_event_ms=%.2f\n",
                count, idleSeconds, cpuPercent, cpuMet ? "met" : "missed", app.longestTickMs, app.ticks,
                tickMet ? "met" : "missed", app.longestEventMs);
        }
        // The window is already destroyed here, while the application still exists.
        manager->shutdown();
    }
    std::filesystem::remove_all(home);
    return rc;
}

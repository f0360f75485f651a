#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/update/update_manifest.h"

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

// Looks for updates once a day and on request, keeps yt-dlp current without asking, and offers a
// proved program update when no download is running; on consent it starts the installer and quits.
class Updater : public QObject {
    Q_OBJECT
public:
    // The outcome of one background check, handed from the pool thread to the GUI thread.
    struct CheckResult {
        QString error;  // empty on success, else the engine's text in the user's language
        bool available = false;
        engine::UpdateEntry app;
        std::filesystem::path installerPath;
        QString notes;
        bool mandatory = false;
    };
    // Where a check looks and what it may change: the program's own places unless a caller says
    // otherwise.
    struct Places {
        engine::UpdateSource source;
        std::filesystem::path tools;    // holds the yt-dlp folder
        std::filesystem::path updates;  // receives the installer
        static Places program();
    };
    struct Timing {
        std::chrono::milliseconds interval{86'400'000};
        std::chrono::milliseconds firstCheck{30'000};
        std::chrono::milliseconds busyRetry{600'000};         // while downloads run
        std::chrono::milliseconds mandatoryRetry{3'600'000};  // after "later" on a mandatory update
    };

    explicit Updater(std::shared_ptr<engine::DownloadManager> manager, QObject* parent = nullptr);
    Updater(std::shared_ptr<engine::DownloadManager> manager, Places places, Timing timing, QObject* parent = nullptr);
    ~Updater() override;

    void start();
    void check(bool interactive);
    // Runs on a pool thread and works on its arguments only.
    static CheckResult runCheck(std::shared_ptr<std::atomic<bool>> cancel, QString appVersion, Places places);
    void onCheckFinished(const CheckResult& result, bool interactive);
    bool hasActiveDownloads() const;
    void promptUpdate();

    // False in a build without an update server: nothing is ever checked then.
    bool hasServer() const { return places_.source.has_server(); }
    // What the user is told about a build without an update server.
    static QString noServerText();
    bool checking() const { return checking_; }
    const engine::UpdateEntry& pendingApp() const { return pendingApp_; }
    // What "update now" calls once the installer runs; the application's quit unless replaced.
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

private:
    std::shared_ptr<engine::DownloadManager> manager_;
    QTimer checkTimer_;
    QTimer retryTimer_;  // the update question again, while downloads run or after "later"
    bool checking_ = false;
    bool prompting_ = false;
    std::shared_ptr<std::atomic<bool>> cancelFlag_;
    engine::UpdateEntry pendingApp_;
    std::filesystem::path pendingInstallerPath_;
    QString pendingNotes_;
    bool pendingMandatory_ = false;

    Places places_;
    Timing timing_;
    std::function<void()> quit_;
};

}  // namespace zandrel::gui

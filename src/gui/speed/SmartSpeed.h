#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

// Slows the downloads that asked for it while the user is busy (a full-screen window, or the
// microphone or camera in use) and gives them their own limits back afterwards.
class SmartSpeed : public QObject {
    Q_OBJECT
public:
    struct SavedLimit {
        int64_t oldLimit = 0;  // the task's own limit before throttling, bytes per second; 0 none
        int64_t newLimit = 0;  // the limit set here
    };
    // Whether the user is busy right now.
    using BusyCheck = std::function<bool()>;

    explicit SmartSpeed(std::shared_ptr<engine::DownloadManager> manager, QObject* parent = nullptr);
    // With another busy check and poll interval, for callers that drive the poll themselves.
    SmartSpeed(std::shared_ptr<engine::DownloadManager> manager, BusyCheck userBusy,
               std::chrono::milliseconds pollInterval, QObject* parent = nullptr);
    ~SmartSpeed() override;

    // The full-screen window, then the microphone, then the camera.
    static bool userBusy();

    void onTick();
    void applyThrottle();
    void restoreLimits();
    void setTaskLimit(const QString& taskId, int64_t bytesPerSecond);
    void resumeIfPaused(const QString& taskId);

    int busyPolls() const { return busyPolls_; }
    int idlePolls() const { return idlePolls_; }
    bool throttling() const { return throttling_; }
    const QHash<QString, SavedLimit>& savedLimits() const { return saved_; }

private:
    bool active() const;

    std::shared_ptr<engine::DownloadManager> manager_;
    BusyCheck busyCheck_;
    QTimer pollTimer_;
    QHash<QString, SavedLimit> saved_;
    int busyPolls_ = 0;
    int idlePolls_ = 0;
    bool throttling_ = false;
};

}  // namespace zandrel::gui

#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class QDialog;

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

class LogindPower;

// What the computer does once every download is done: nothing, power off or suspend. Once a
// download ran (or waited in the queue) since the choice was made and none is left, the choice
// is cleared and a countdown window performs it unless the user cancels.
class AfterDownloads : public QObject {
    Q_OBJECT
public:
    enum Action { None = 0, Shutdown = 1, Sleep = 2 };
    Q_ENUM(Action)

    AfterDownloads(std::shared_ptr<engine::DownloadManager> manager, QObject* parent = nullptr);
    ~AfterDownloads() override;

    void setAction(int action);
    int action() const { return action_; }
    // A download is connecting, detecting, downloading, queued or waiting to retry.
    bool hasActiveDownloads() const;

    // Who carries the action out; logind on the system bus unless given another. A failure is
    // told by powerActionFailed.
    void setPower(std::shared_ptr<LogindPower> power) { power_ = std::move(power); }
    // The countdown's length; 60 s unless given another.
    void setCountdownSeconds(int seconds) { countdownSeconds_ = seconds; }

    // The 3-second check while an action is set.
    void onTick();
    // The countdown window for `action`, shown on top; it lives on its own until it closes.
    QDialog* showCountdown(int action);
    void performPowerAction(int action);

signals:
    void actionChanged(zandrel::gui::AfterDownloads::Action action);
    // The computer was not shut down or put to sleep: what failed and why, each a sentence.
    void powerActionFailed(const QString& what, const QString& why);

private:
    std::shared_ptr<engine::DownloadManager> manager_;
    std::shared_ptr<LogindPower> power_;
    // Any download ran since the action was set: seen active, or started a run since then.
    bool ranSinceArming() const;

    QTimer checkTimer_;
    int action_ = None;
    bool sawActive_ = false;
    // The runs each download had started when the action was set; a later count means it ran.
    std::map<std::string, uint64_t> runsAtArming_;
    int countdownSeconds_ = 60;
};

}  // namespace zandrel::gui

#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

// What the computer does once every download is done: nothing, power off or suspend.
class AfterDownloads : public QObject {
    Q_OBJECT
public:
    enum Action { None = 0, Shutdown = 1, Sleep = 2 };
    Q_ENUM(Action)

    AfterDownloads(std::shared_ptr<engine::DownloadManager> manager, QObject* parent = nullptr);
    ~AfterDownloads() override;

    void setAction(int action);
    int action() const { return action_; }
    bool hasActiveDownloads() const;

signals:
    void actionChanged(zandrel::gui::AfterDownloads::Action action);

private:
    std::shared_ptr<engine::DownloadManager> manager_;
    int action_ = None;
};

}  // namespace zandrel::gui

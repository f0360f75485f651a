#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

#include "gui/schedule/ScheduledJob.h"

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

class AfterDownloads;

// The user's schedule of the desktop program (not the engine's job scheduler): keeps it in the
// settings, runs the jobs that are due every 15 s and re-applies the global speed limit on the
// same tick, so that its daily window takes effect.
class ScheduleRunner : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // `clock` gives the local date-time; the system's when empty.
    ScheduleRunner(std::shared_ptr<engine::DownloadManager> manager, AfterDownloads* afterDownloads,
                   QObject* parent = nullptr, Clock clock = {});
    ~ScheduleRunner() override;

    QList<ScheduledJob> jobs() const { return jobs_; }
    // The local date-time by the runner's clock.
    QDateTime now() const { return clock_(); }
    void upsertJob(ScheduledJob job);
    void removeJob(const QString& id);
    void runNow(const QString& id);

    void load();
    void save() const;
    void onTick();

signals:
    void changed();

private:
    void runJob(const ScheduledJob& job);

    std::shared_ptr<engine::DownloadManager> manager_;
    AfterDownloads* afterDownloads_;
    Clock clock_;
    QList<ScheduledJob> jobs_;
    // Stored entries this program cannot run; written back as they were so that nothing is lost.
    QList<QJsonValue> unusable_;
    QTimer timer_;
};

}  // namespace zandrel::gui

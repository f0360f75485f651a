#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTime>

#include "core/error.h"

namespace zandrel::gui {

// One job of the user's schedule: start or stop the download queue at a time of day.
struct ScheduledJob {
    enum Kind { Start = 0, Stop = 1 };
    static constexpr int everyDay = 127;  // bit 0 Monday ... bit 6 Sunday

    QString id;
    int kind = Start;
    QTime time;
    QDate date;          // the day of a one-time job; ignored when `days` is not 0
    int days = 0;        // 0: once on `date`; otherwise weekday bits
    int afterwards = 0;  // AfterDownloads::Action armed when a start job runs
    bool enabled = true;
    QDateTime next;     // invalid: no next run
    QDateTime lastRun;  // invalid: never ran
};

// The next run after `now` in local time, or invalid when the job has none.
QDateTime computeNextRun(const ScheduledJob& job, const QDateTime& now);

// A stored job; an error names what makes it unusable (the caller keeps the entry as stored).
core::Result<ScheduledJob> readScheduledJob(const QJsonValue& value);
QJsonObject writeScheduledJob(const ScheduledJob& job);

}  // namespace zandrel::gui

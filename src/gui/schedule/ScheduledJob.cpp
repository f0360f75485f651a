/*
 * Works out when a job runs next and converts jobs to and from JSON. Reading refuses an entry
 * whose id, kind, time or day is unusable, but replaces a bad value of the lesser fields with a
 * default. Dates and times are stored as local time without an offset, and an invalid one as an
 * empty string, which reads back as invalid.
 */
#include "gui/schedule/ScheduledJob.h"

#include "core/error_codes.h"

namespace zandrel::gui {
namespace {

const QString timeFormat = QStringLiteral("HH:mm");
const QString dateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// Qt counts Monday as 1 and Sunday as 7, so Wednesday tests bit 2; days = 5 means Monday and
// Wednesday.
bool runsOn(int days, const QDate& day) { return (days & (1 << (day.dayOfWeek() - 1))) != 0; }

QString dateTimeText(const QDateTime& value) { return value.isValid() ? value.toString(dateTimeFormat) : QString(); }

QDateTime readDateTime(const QJsonValue& value) { return QDateTime::fromString(value.toString(), dateTimeFormat); }

}  // namespace

QDateTime computeNextRun(const ScheduledJob& job, const QDateTime& now) {
    if (!job.enabled || !job.time.isValid()) return {};
    if (job.days == 0) {
        const QDateTime at(job.date, job.time);
        // Strictly later than now: a job set for this very moment has no next run.
        return at.isValid() && at > now ? at : QDateTime();
    }
    // Eight days: a weekly job whose time has passed today comes round again in a week.
    for (int i = 0; i <= 7; ++i) {
        const QDate day = now.date().addDays(i);
        const QDateTime at(day, job.time);
        // On a Monday at 10:00, a job for Mondays at 09:00 fails at i = 0 because the time has
        // passed, and matches at i = 7.
        if (runsOn(job.days, day) && at > now) return at;
    }
    return {};
}

core::Result<ScheduledJob> readScheduledJob(const QJsonValue& value) {
    const auto unusable = [](const char* why) { return core::make_error(core::code::cannot_read, why); };
    if (!value.isObject()) return unusable("not an object");
    const QJsonObject o = value.toObject();
    ScheduledJob job;
    job.id = o.value("id").toString();
    if (job.id.isEmpty()) return unusable("no id");
    // Programs that knew only start jobs wrote no kind.
    const QJsonValue kind = o.value("kind");
    if (kind.toString() == QLatin1String("stop")) {
        job.kind = ScheduledJob::Stop;
    } else if (!kind.isUndefined() && kind.toString() != QLatin1String("start")) {
        // A kind that is present but not a string lands here as well, since it reads as empty
        // text.
        return unusable("unknown kind");
    }
    job.time = QTime::fromString(o.value("time").toString(), timeFormat);
    if (!job.time.isValid()) return unusable("invalid time");
    job.date = QDate::fromString(o.value("date").toString(), Qt::ISODate);
    const int storedDays = o.value("days").toInt();
    job.days = storedDays & ScheduledJob::everyDay;
    // Without this check a value with only foreign bits, such as 128, would become 0 and pass for
    // a one-time job. 129 keeps its Monday bit and is accepted.
    if (storedDays != 0 && job.days == 0) return unusable("no weekday");
    if (job.days == 0 && !job.date.isValid()) return unusable("no date");
    const int afterwards = o.value("afterwards").toInt();
    job.afterwards = afterwards == 1 || afterwards == 2 ? afterwards : 0;
    // A missing or non-boolean value means enabled.
    job.enabled = o.value("enabled").toBool(true);
    job.next = readDateTime(o.value("next"));
    job.lastRun = readDateTime(o.value("last_run"));
    return job;
}

QJsonObject writeScheduledJob(const ScheduledJob& job) {
    QJsonObject o;
    o["afterwards"] = job.afterwards == 1 || job.afterwards == 2 ? job.afterwards : 0;
    o["date"] = job.date.isValid() ? job.date.toString(Qt::ISODate) : QString();
    o["days"] = job.days;
    o["enabled"] = job.enabled;
    o["id"] = job.id;
    o["kind"] = job.kind == ScheduledJob::Stop ? "stop" : "start";
    o["last_run"] = dateTimeText(job.lastRun);
    o["next"] = dateTimeText(job.next);
    o["time"] = job.time.toString(timeFormat);
    return o;
}

}  // namespace zandrel::gui

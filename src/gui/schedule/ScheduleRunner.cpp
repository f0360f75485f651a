/*
 * Keeps a list of timed jobs read from the settings and works through it on a timer: a job that is
 * due starts or stops the download queue and then gets its next time from computeNextRun. Edits,
 * manual runs and ticks with a due job write the whole list back and then emit changed(). Every
 * time comes from clock_, so another clock moves the whole schedule with it.
 */
#include "gui/schedule/ScheduleRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include "engine/downloads/download_manager.h"
#include "engine/util/logger.h"
#include "gui/schedule/AfterDownloads.h"
#include "gui/settings/EngineSettings.h"
#include "gui/settings/Settings.h"

namespace zandrel::gui {
namespace {

constexpr int tickMs = 15'000;
// A job whose time lies further back than this is skipped, not made up.
constexpr qint64 missedAfterSeconds = 600;

// Exactly 600 seconds late still counts as on time: a job due at 09:00:00 runs at 09:10:00 and is
// skipped at 09:10:01. A future time gives a negative distance and is not missed.
bool missed(const QDateTime& next, const QDateTime& now) {
    return next.isValid() && next.secsTo(now) > missedAfterSeconds;
}

}  // namespace

ScheduleRunner::ScheduleRunner(std::shared_ptr<engine::DownloadManager> manager, AfterDownloads* afterDownloads,
                               QObject* parent, Clock clock)
    : QObject(parent),
      manager_(std::move(manager)),
      afterDownloads_(afterDownloads),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })) {
    load();
    connect(&timer_, &QTimer::timeout, this, &ScheduleRunner::onTick);
    timer_.start(tickMs);
    // The first tick comes at once, after load() has filled the list, so a job that came due
    // shortly before the program started runs here and not 15 seconds later.
    onTick();
}

ScheduleRunner::~ScheduleRunner() = default;

void ScheduleRunner::load() {
    jobs_.clear();
    unusable_.clear();
    const QByteArray stored = setting::schedulerJobs.get();
    const QJsonDocument document = QJsonDocument::fromJson(stored);
    if (!document.isArray()) {
        // An empty store also fails to parse as an array, but that is simply a schedule nobody has
        // made, so it gives no warning.
        if (!stored.isEmpty()) ZLOG_WRN("The stored schedule is unreadable; starting with no scheduled jobs");
        return;
    }
    const QDateTime now = clock_();
    for (const QJsonValue& value : document.array()) {
        auto read = readScheduledJob(value);
        if (!read) {
            ZLOG_WRN("A stored scheduled job is skipped ({}): {}", read.error().message,
                     QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString());
            unusable_.append(value);
            continue;
        }
        ScheduledJob job = std::move(*read);
        // A missed one-time job is switched off; a weekday job loses its old time and gets a new
        // one below. A job late by 600 seconds or less keeps its stored time, so that the next
        // tick still runs it.
        if (missed(job.next, now)) {
            if (job.days == 0) job.enabled = false;
            job.next = {};
        }
        if (!job.next.isValid()) job.next = computeNextRun(job, now);
        jobs_.append(job);
    }
}

void ScheduleRunner::save() const {
    QJsonArray array;
    for (const ScheduledJob& job : jobs_) array.append(writeScheduledJob(job));
    for (const QJsonValue& value : unusable_) array.append(value);
    setting::schedulerJobs.set(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

void ScheduleRunner::onTick() {
    const QDateTime now = clock_();
    if (manager_) applySpeedLimit(*manager_, now.time());
    bool anyDue = false;
    for (ScheduledJob& job : jobs_) {
        if (!job.enabled || !job.next.isValid() || job.next > now) continue;
        anyDue = true;
        // Reached when the ticks themselves paused for longer than the limit, for example while
        // the computer slept.
        if (missed(job.next, now)) {
            ZLOG_INF("Scheduled job {} was missed, skipped", job.id.toStdString());
        } else {
            runJob(job);
            job.lastRun = now;
        }
        if (job.days == 0) job.enabled = false;
        // Moving the time past `now` keeps the next tick from running the same job again.
        job.next = computeNextRun(job, now);
    }
    if (!anyDue) return;
    save();
    emit changed();
}

void ScheduleRunner::runJob(const ScheduledJob& job) {
    ZLOG_INF("Running scheduled job {}", job.id.toStdString());
    if (!manager_) return;
    // A stop job returns here, so its `afterwards` value has no effect.
    if (job.kind == ScheduledJob::Stop) {
        manager_->stop_queue();
        return;
    }
    manager_->start_queue();
    manager_->resume_all();
    // 0 leaves an action the user chose in the menu as it is.
    if (job.afterwards != 0 && afterDownloads_ != nullptr) afterDownloads_->setAction(job.afterwards);
}

void ScheduleRunner::upsertJob(ScheduledJob job) {
    if (job.id.isEmpty()) job.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    job.next = computeNextRun(job, clock_());
    bool replaced = false;
    for (ScheduledJob& listed : jobs_) {
        if (listed.id != job.id) continue;
        // The listed lastRun wins over the caller's copy, which is out of date if the job ran
        // while it was being edited.
        const QDateTime lastRun = listed.lastRun;
        listed = job;
        listed.lastRun = lastRun;
        replaced = true;
    }
    if (!replaced) jobs_.append(job);
    save();
    emit changed();
}

void ScheduleRunner::removeJob(const QString& id) {
    jobs_.removeIf([&](const ScheduledJob& job) { return job.id == id; });
    save();
    emit changed();
}

// Leaves `next` and `enabled` alone: the planned run still takes place, and a disabled job can be
// run by hand.
void ScheduleRunner::runNow(const QString& id) {
    const QDateTime now = clock_();
    for (ScheduledJob& job : jobs_) {
        if (job.id != id) continue;
        runJob(job);
        job.lastRun = now;
    }
    save();
    emit changed();
}

}  // namespace zandrel::gui

/*
 * Polls on a timer whether the user is busy, and lowers and later restores the speed limits of the
 * downloads that opted in. onTick counts busy or idle polls in a row, and those counts switch
 * throttling_ on and off; applyThrottle and restoreLimits then do the work through setTaskLimit.
 * saved_ links the two: it holds a task's entry from the moment its limit is lowered until
 * restoreLimits takes it out.
 */
#include "gui/speed/SmartSpeed.h"

#include <algorithm>

#include "engine/downloads/download_manager.h"
#include "gui/platform/FullScreen.h"
#include "platform/capture_devices.h"

namespace zandrel::gui {
namespace {

constexpr auto defaultPollInterval = std::chrono::milliseconds(2000);
// At the default interval of 2000 ms, throttling starts with the second busy poll in a row and
// ends with the fifth idle one, so a short interruption does not toggle the limits.
constexpr int busyPollsToStart = 2;
constexpr int idlePollsToEnd = 5;
constexpr int64_t throttleDivisor = 5;
constexpr int64_t lowestThrottle = 65536;
constexpr int64_t highestThrottle = 1048576;
// A media download reads its limit only when its child process starts: it is paused and resumed.
constexpr int mediaResumeDelayMs = 1000;

bool takesPart(const engine::DownloadTask& task) {
    return task.state() == engine::DownloadState::Downloading && task.snapshot().smart_speed;
}

}  // namespace

SmartSpeed::SmartSpeed(std::shared_ptr<engine::DownloadManager> manager, QObject* parent)
    : SmartSpeed(std::move(manager), &SmartSpeed::userBusy, defaultPollInterval, parent) {}

SmartSpeed::SmartSpeed(std::shared_ptr<engine::DownloadManager> manager, BusyCheck userBusy,
                       std::chrono::milliseconds pollInterval, QObject* parent)
    : QObject(parent), manager_(std::move(manager)), busyCheck_(std::move(userBusy)) {
    pollTimer_.setInterval(pollInterval);
    connect(&pollTimer_, &QTimer::timeout, this, &SmartSpeed::onTick);
    pollTimer_.start();
}

// Lowered limits stay in the records: the next start reads them from the list file as they are.
SmartSpeed::~SmartSpeed() { pollTimer_.stop(); }

bool SmartSpeed::userBusy() {
    return activeWindowIsFullScreen() || platform::capture_device_in_use(platform::CaptureDevice::Microphone) ||
           platform::capture_device_in_use(platform::CaptureDevice::Camera);
}

bool SmartSpeed::active() const {
    // Saved limits keep the polls counting even when no download takes part any more; otherwise
    // they would not be given back.
    if (!saved_.isEmpty()) return true;
    const auto tasks = manager_->list_tasks();
    return std::any_of(tasks.begin(), tasks.end(), [](const auto& task) { return takesPart(*task); });
}

void SmartSpeed::onTick() {
    if (!active()) {
        throttling_ = false;
        busyPolls_ = idlePolls_ = 0;
        return;
    }
    if (busyCheck_()) {
        ++busyPolls_;
        idlePolls_ = 0;
    } else {
        busyPolls_ = 0;
        ++idlePolls_;
    }
    if (!throttling_) {
        if (busyPolls_ < busyPollsToStart) {
            restoreLimits();
            return;
        }
        throttling_ = true;
    }
    // Throttling is applied again at each poll until the fifth idle one, so a download that starts
    // in the middle of a busy time is slowed too.
    if (idlePolls_ < idlePollsToEnd) {
        applyThrottle();
    } else {
        throttling_ = false;
        restoreLimits();
    }
}

void SmartSpeed::applyThrottle() {
    for (const auto& task : manager_->list_tasks()) {
        if (!takesPart(*task)) continue;
        const QString id = QString::fromStdString(task->id());
        if (saved_.contains(id)) continue;  // keeps its first throttled limit for the whole busy time
        // A fifth of the current speed, kept between the bounds: 1000000 gives 200000, 100000
        // gives 20000 and is raised to 65536, 10000000 gives 2000000 and is cut to 1048576.
        const int64_t limit = std::clamp(task->speed() / throttleDivisor, lowestThrottle, highestThrottle);
        const int64_t own = task->snapshot().speed_limit;
        if (own > 0 && own <= limit) continue;  // its own limit is already as low
        saved_.insert(id, SavedLimit{own, limit});
        setTaskLimit(id, limit);
    }
}

void SmartSpeed::restoreLimits() {
    // Taking the entries out first means each limit is given back once, and the next busy time
    // records fresh ones.
    const auto saved = std::exchange(saved_, {});
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        const auto task = manager_->get_task(it.key().toStdString());
        // A limit the user changed meanwhile is theirs to keep.
        if (task && task->snapshot().speed_limit == it->newLimit) setTaskLimit(it.key(), it->oldLimit);
    }
}

void SmartSpeed::setTaskLimit(const QString& taskId, int64_t bytesPerSecond) {
    const auto task = manager_->get_task(taskId.toStdString());
    if (!task) return;
    task->set_speed_limit(bytesPerSecond);
    const bool media = !task->snapshot().media_format.empty();
    // A media download that is not running picks the new limit up at its next start, so it needs
    // no pause.
    if (!media || task->state() != engine::DownloadState::Downloading) return;
    if (manager_->pause_task(taskId.toStdString())) {
        // With this as context, the pending resume is dropped if the object is destroyed first.
        QTimer::singleShot(mediaResumeDelayMs, this, [this, taskId] { resumeIfPaused(taskId); });
    }
}

void SmartSpeed::resumeIfPaused(const QString& taskId) {
    const auto task = manager_->get_task(taskId.toStdString());
    // The download may have been resumed or removed during the delay, so its state is looked up
    // afresh.
    if (task && task->state() == engine::DownloadState::Paused) (void)manager_->resume_task(taskId.toStdString());
}

}  // namespace zandrel::gui

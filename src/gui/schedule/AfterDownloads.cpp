/*
 * Shuts the computer down or suspends it, once, after the downloads have ended. Choosing an action
 * arms a repeating check, which fires only when nothing is active now and something has run since
 * the arming. Firing disarms first and then opens a countdown window that can be cancelled. That
 * window holds its own share of the power object and only a guarded pointer to its owner, so it
 * can finish alone.
 */
#include "gui/schedule/AfterDownloads.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/downloads/download_manager.h"
#include "gui/common/DialogHelpers.h"
#include "gui/platform/LogindPower.h"

namespace zandrel::gui {
namespace {

constexpr int checkIntervalMs = 3000;
constexpr int countdownMinimumWidth = 420;

// Queued and retrying downloads count as active although they may transfer nothing at the moment,
// so the computer stays on for them. A state not listed here does not hold the action back.
bool isActive(engine::DownloadState state) {
    using S = engine::DownloadState;
    return state == S::Connecting || state == S::Detecting || state == S::Downloading || state == S::Queued ||
           state == S::Retrying;
}

QString countdownText(int action, int seconds) {
    return action == AfterDownloads::Shutdown
               ? AfterDownloads::tr("Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.").arg(seconds)
               : AfterDownloads::tr("Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.")
                     .arg(seconds);
}

QString failureReason(const PowerFailure& failure) {
    switch (failure.kind) {
        case PowerFailure::NoBus: return AfterDownloads::tr("Sistemin D-Bus hizmetine bağlanılamadı.");
        case PowerFailure::NoService: return AfterDownloads::tr("Güç yönetimi hizmeti (systemd-logind) çalışmıyor.");
        case PowerFailure::NotAllowed: return AfterDownloads::tr("Sistem bu kullanıcıya izin vermedi.");
        case PowerFailure::Other: break;
    }
    //: %1 is the system's own message, which may be in English
    return AfterDownloads::tr("Sistemin yanıtı: %1").arg(failure.detail);
}

// Carries the action out; a failure is told through `owner` while it still exists (the countdown
// may outlive it).
void perform(LogindPower* power, int action, const QPointer<AfterDownloads>& owner) {
    // Any other action, None included, does nothing and reports nothing.
    if (power == nullptr || (action != AfterDownloads::Shutdown && action != AfterDownloads::Sleep)) return;
    const auto done = action == AfterDownloads::Shutdown ? power->powerOff() : power->suspend();
    if (done || owner.isNull()) return;
    emit owner->powerActionFailed(action == AfterDownloads::Shutdown
                                      ? AfterDownloads::tr("Bilgisayar kapatılamadı.")
                                      : AfterDownloads::tr("Bilgisayar uyku moduna alınamadı."),
                                  failureReason(done.error()));
}

}  // namespace

AfterDownloads::AfterDownloads(std::shared_ptr<engine::DownloadManager> manager, QObject* parent)
    : QObject(parent), manager_(std::move(manager)), power_(std::make_shared<LogindPower>()) {
    checkTimer_.setInterval(checkIntervalMs);
    connect(&checkTimer_, &QTimer::timeout, this, &AfterDownloads::onTick);
}

AfterDownloads::~AfterDownloads() = default;

// Choosing the current action again returns early, without a signal and without restarting the
// check.
void AfterDownloads::setAction(int action) {
    if (action == action_) return;
    const bool wasArmed = action_ != None;
    action_ = action;
    if (action == None) {
        checkTimer_.stop();
        runsAtArming_.clear();
    } else if (!wasArmed) {
        // Switching between shutdown and sleep keeps what was seen since the first choice.
        runsAtArming_.clear();
        // The run counts are the baseline for ranSinceArming(), so runs from before the choice do
        // not trigger the action.
        for (const auto& task : manager_->list_tasks()) runsAtArming_[task->id()] = task->runs_started();
        // A plain assignment, so a value left from an earlier arming that was switched off is
        // dropped here.
        sawActive_ = hasActiveDownloads();
        checkTimer_.start();
    } else {
        sawActive_ = sawActive_ || hasActiveDownloads();
    }
    emit actionChanged(static_cast<Action>(action));
}

bool AfterDownloads::hasActiveDownloads() const {
    const auto tasks = manager_->list_tasks();
    return std::any_of(tasks.begin(), tasks.end(), [](const auto& task) { return isActive(task->state()); });
}

// Compares each listed download's run count with its baseline: 2 at arming and 3 now means it ran.
// One added since has no baseline and is compared with 0, so its first run counts. A download no
// longer in the list is not seen.
bool AfterDownloads::ranSinceArming() const {
    const auto tasks = manager_->list_tasks();
    return std::any_of(tasks.begin(), tasks.end(), [this](const auto& task) {
        const auto before = runsAtArming_.find(task->id());
        return task->runs_started() != (before == runsAtArming_.end() ? 0 : before->second);
    });
}

void AfterDownloads::onTick() {
    if (action_ == None) return;
    if (hasActiveDownloads()) {
        sawActive_ = true;
        return;
    }
    // A download may have started and ended between two checks.
    sawActive_ = sawActive_ || ranSinceArming();
    if (!sawActive_) return;  // set while nothing ran: waits until something runs and ends
    const int action = action_;
    // All state is reset before the signal, so a slot that calls setAction() arms afresh and
    // nothing below overwrites its choice. The local copy keeps the action for the countdown.
    action_ = None;
    sawActive_ = false;
    runsAtArming_.clear();
    checkTimer_.stop();
    emit actionChanged(None);
    showCountdown(action);
}

QDialog* AfterDownloads::showCountdown(int action) {
    auto* dialog = new QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    dialog->setObjectName("afterDownloadsCountdown");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle("Zandrel");
    dialog->setMinimumWidth(countdownMinimumWidth);

    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(countdownText(action, countdownSeconds_), dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* now = new QPushButton(action == Shutdown ? tr("Şimdi Kapat") : tr("Şimdi Uyut"), dialog);
    now->setObjectName("actNow");
    // Without this, Enter would press this button whenever it had the focus; now it goes to the
    // default one.
    now->setAutoDefault(false);
    auto* cancel = new QPushButton(tr("İptal"), dialog);
    cancel->setObjectName("cancel");
    // A stray Enter cancels, as Esc and the close button do.
    cancel->setDefault(true);
    row->addWidget(now);
    row->addWidget(cancel);
    layout->addLayout(row);

    // The window outlives this object when the main window goes first: it holds the power itself.
    auto* timer = new QTimer(dialog);
    // Shared because the lambda's captures are const, while the count must change between ticks.
    // Starting from 3, the ticks show 2 and 1, and the third acts.
    auto remaining = std::make_shared<int>(countdownSeconds_);
    connect(timer, &QTimer::timeout, dialog,
            [power = power_, owner = QPointer(this), dialog, label, timer, remaining, action] {
                if (--*remaining > 0) {
                    label->setText(countdownText(action, *remaining));
                    return;
                }
                timer->stop();
                // Closing only schedules the deletion, so the captures stay valid for the call
                // below, which may block.
                dialog->close();
                perform(power.get(), action, owner);
            });
    connect(now, &QPushButton::clicked, dialog, [power = power_, owner = QPointer(this), dialog, timer, action] {
        timer->stop();
        dialog->close();
        perform(power.get(), action, owner);
    });
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Every way of closing the window ends here, so a cancelled countdown cannot reach zero while
    // the dialog awaits deletion.
    connect(dialog, &QDialog::finished, timer, &QTimer::stop);
    timer->start(1000);

    // It opens by itself: on top, but the keys stay where the user is typing (a Return meant for
    // another window must not cancel it).
    showOnTop(dialog, false);
    return dialog;
}

// Acts at once, with no countdown and no look at running downloads; a failure still arrives
// through powerActionFailed.
void AfterDownloads::performPowerAction(int action) { perform(power_.get(), action, this); }

}  // namespace zandrel::gui

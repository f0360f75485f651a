// Requests from the browser that open a window (a download to confirm, a playlist to pick from)
// wait in turn: a page that hands over thousands of links gets a few windows and a count, and past
// a bound an answer at once.
#include <QTimer>
#include <QWidget>

#include "engine/util/logger.h"
#include "gui/bridge/BrowserBridge.h"

namespace zandrel::gui {

int BrowserBridge::waitingRequests() const {
    return static_cast<int>(probes_.size() + confirmations_.size()) + probing_;
}

bool BrowserBridge::roomForAnotherRequest() {
    if (waitingRequests() == 0) refusingDownloads_ = false;  // the last burst is over
    if (waitingRequests() < limits_.waiting) return true;
    if (!refusingDownloads_) ZLOG_WRN("Browser bridge refuses downloads: {} wait for confirmation", waitingRequests());
    refusingDownloads_ = true;
    return false;
}

QString BrowserBridge::tooManyWaitingText() {
    return tr("Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.");
}

void BrowserBridge::confirm(OpenWindow open) {
    confirmations_.push_back(std::move(open));
    openConfirmations();
}

void BrowserBridge::openConfirmations() {
    while (windowsOpen_ < limits_.windows && !confirmations_.empty()) {
        const OpenWindow open = std::move(confirmations_.front());
        confirmations_.pop_front();
        QWidget* window = open();
        if (window == nullptr) continue;
        ++windowsOpen_;
        // Queued: the next window opens from the event loop, not inside the closing one's teardown.
        connect(
            window, &QObject::destroyed, this,
            [this] {
                --windowsOpen_;
                openConfirmations();
            },
            Qt::QueuedConnection);
    }
    if (ui_.showWaiting) ui_.showWaiting(static_cast<int>(confirmations_.size()));
}

}  // namespace zandrel::gui

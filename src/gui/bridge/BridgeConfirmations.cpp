// Downloads from the browser wait in turn for their confirmation window: a page that hands over
// thousands of links gets a few windows and a count, and past a bound an answer at once.
#include <QTimer>
#include <QWidget>

#include "engine/util/logger.h"
#include "gui/bridge/BrowserBridge.h"

namespace zandrel::gui {

int BrowserBridge::waitingDownloads() const {
    return static_cast<int>(probes_.size() + confirmations_.size()) + probing_;
}

bool BrowserBridge::roomForAnotherDownload() {
    if (waitingDownloads() == 0) refusingDownloads_ = false;  // the last burst is over
    if (waitingDownloads() < limits_.waiting) return true;
    if (!refusingDownloads_) ZLOG_WRN("Browser bridge refuses downloads: {} wait for confirmation", waitingDownloads());
    refusingDownloads_ = true;
    return false;
}

QString BrowserBridge::tooManyWaitingText() {
    return tr("Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.");
}

void BrowserBridge::confirm(Confirmation confirmation) {
    confirmations_.push_back(std::move(confirmation));
    openConfirmations();
}

void BrowserBridge::openConfirmations() {
    while (windowsOpen_ < limits_.windows && !confirmations_.empty()) {
        Confirmation next = std::move(confirmations_.front());
        confirmations_.pop_front();
        QWidget* window = ui_.confirmDownload
                              ? ui_.confirmDownload(std::move(next.info), next.isImage, next.options, next.format)
                              : nullptr;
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

#pragma once

#include <QJsonArray>
#include <QString>

#include <functional>

class QWidget;

#include "engine/record/download_info.h"

namespace zandrel::gui {

// What the bridge asks of the program's windows. The window hands it in, so that the bridge needs
// none of the dialogs; an empty entry shows nothing.
struct BridgeUi {
    // A download from the browser for the user to confirm: the probed record, whether it is an
    // image, and for media the qualities offered and the one chosen. The window it opened, which
    // the bridge watches until it is gone; none when nothing opened.
    std::function<QWidget*(engine::DownloadInfo info, bool isImage, const QJsonArray& options, const QString& format)>
        confirmDownload;
    // How many requests from the browser wait for a window of their own; 0 when none.
    std::function<void(int waiting)> showWaiting;
    // The videos of a playlist for the user to pick from, listed with the page's own headers; the
    // window it opened, as for confirmDownload.
    std::function<QWidget*(const QString& url, const QString& cookies, const QString& userAgent,
                           const QString& referer)>
        choosePlaylist;
    // Raises the open settings window; false when none is open.
    std::function<bool()> raiseSettings;
};

}  // namespace zandrel::gui

// The media formats of a page, listed by yt-dlp and ranked for the browser.
#include <QLocalSocket>

#include "gui/bridge/BrowserBridge.h"

namespace zandrel::gui {

QUrl BrowserBridge::mediaSourceUrl(const QJsonObject& request) {
    return QUrl(request.value("url").toString(), QUrl::TolerantMode);
}

QJsonObject BrowserBridge::buildFormatOptions(const QJsonObject&) { return {}; }

void BrowserBridge::getMediaFormats(QLocalSocket* socket, const QJsonObject&) {
    sendReply(socket, errorReply(QStringLiteral("get_media_formats is not available yet")));
}

void BrowserBridge::onFormatsProcessFinished(QProcess*, QPointer<QLocalSocket>, int) {}

void BrowserBridge::onFormatsProcessError(QProcess*, QPointer<QLocalSocket>, QProcess::ProcessError) {}

}  // namespace zandrel::gui

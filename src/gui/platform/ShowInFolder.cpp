#include "gui/platform/ShowInFolder.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace zandrel::gui {

namespace {
void openFolderOf(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
}  // namespace

void showInFolder(const QString& path, const QDBusConnection& bus) {
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Asynchronous: a file manager that is slow to answer must not freeze the window.
    const QDBusPendingCall pending = bus.asyncCall(call, 3000);
    if (pending.isFinished()) {
        // Without a bus the call fails at once, and a watcher would never hear of it.
        if (pending.isError()) openFolderOf(path);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(pending, QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [path](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (done->isError()) openFolderOf(path);
    });
}

}  // namespace zandrel::gui

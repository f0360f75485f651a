#pragma once

#include <QDBusConnection>
#include <QString>

namespace zandrel::gui {

// Shows the file selected in the user's file manager (freedesktop FileManager1 over D-Bus); opens
// its folder instead when no file manager answers. It never waits for the bus: the answer, or its
// absence for three seconds, is handled later in the event loop; without a bus the folder opens at
// once.
void showInFolder(const QString& path, const QDBusConnection& bus = QDBusConnection::sessionBus());

}  // namespace zandrel::gui

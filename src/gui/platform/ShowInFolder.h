#pragma once

#include <QString>

namespace zandrel::gui {

// Shows the file selected in the user's file manager (freedesktop FileManager1 over D-Bus); opens
// its folder instead when no file manager answers.
void showInFolder(const QString& path);

}  // namespace zandrel::gui

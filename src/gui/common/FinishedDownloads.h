#pragma once

#include <QString>

namespace zandrel::gui {

// Suffixes never opened directly after a download: their folder is shown with the file selected.
bool isNeverOpened(const QString& suffix);

// True when opening the finished download at `path` must show its folder instead: a program or a
// script never starts from a click, wherever that click was (list, progress window, browser).
bool opensFolderInstead(const QString& path);

}  // namespace zandrel::gui

/*
 * Decides from a file's suffix alone, without reading the file, whether a finished download is
 * opened or shown in its folder; the set's entries must be lower case to match.
 */
#include "gui/common/FinishedDownloads.h"

#include <QFileInfo>
#include <QSet>

namespace zandrel::gui {

bool isNeverOpened(const QString& suffix) {
    static const QSet<QString> never{"exe", "msi", "msix", "appx", "bat", "cmd", "com", "scr", "ps1", "vbs", "vbe",
                                     "js", "jse", "wsf", "wsh", "hta", "lnk", "pif", "cpl", "reg", "jar",
                                     // what runs on Linux when opened
                                     "sh", "bash", "zsh", "ksh", "csh", "run", "bin", "appimage", "desktop", "py", "pl",
                                     "rb", "deb", "rpm"};
    return never.contains(suffix.toLower());
}

// Only the part after the last dot counts, so "photo.jpg.exe" is judged as "exe".
bool opensFolderInstead(const QString& path) { return isNeverOpened(QFileInfo(path).suffix()); }

}  // namespace zandrel::gui

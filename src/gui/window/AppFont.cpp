/*
 * Sets the application-wide font from the stored family and size, holding the size between 8 and
 * 24 points whatever the settings contain.
 */
#include "gui/window/AppFont.h"

#include <QApplication>
#include <QFont>
#include <QSettings>

#include <algorithm>

#include "gui/settings/Settings.h"

namespace zandrel::gui {

void applyAppFont() {
    QSettings settings;
    const QString family = setting::fontFamily.get(settings);
    const int size = std::clamp(setting::fontSize.get(settings), 8, 24);
    QApplication::setFont(QFont(family, size));
}

}  // namespace zandrel::gui

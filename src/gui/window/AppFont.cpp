#include "gui/window/AppFont.h"

#include <QApplication>
#include <QFont>
#include <QSettings>

#include <algorithm>

#include "gui/SettingsKeys.h"

namespace zandrel::gui {

void applyAppFont() {
    QSettings settings;
    const QString family = settings.value(key::fontFamily, key::fontFamilyDefault).toString();
    const int size = std::clamp(settings.value(key::fontSize, key::fontSizeDefault).toInt(), 8, 24);
    QApplication::setFont(QFont(family, size));
}

}  // namespace zandrel::gui

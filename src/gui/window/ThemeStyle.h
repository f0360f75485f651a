#pragma once

#include <QProxyStyle>

namespace zandrel::gui {

// The program's widget style: Fusion, with the edge of check boxes drawn so that it shows on a
// dark palette too. Fusion draws that edge a shade darker than the window, which leaves an
// unchecked box on a dark window all but invisible.
class ThemeStyle : public QProxyStyle {
public:
    ThemeStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace zandrel::gui

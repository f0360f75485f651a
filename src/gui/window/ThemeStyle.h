#pragma once

#include <QProxyStyle>

namespace zandrel::gui {

// The program's widget style: Fusion, with the edge of check boxes drawn so that it shows on a
// dark palette too (Fusion draws that edge a shade darker than the window, which leaves an
// unchecked box on a dark window all but invisible), and disabled texts drawn flat in the
// palette's disabled colour (Fusion etches them with a light copy, which on a dark palette shines
// brighter than the enabled texts).
class ThemeStyle : public QProxyStyle {
public:
    ThemeStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // A header label too long for its section ends in an ellipsis instead of being clipped.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace zandrel::gui

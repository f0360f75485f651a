/*
 * Fusion style with a clearer outline for check boxes and radio buttons on dark palettes.
 * drawPrimitive() lets Fusion paint first, then strokes a translucent line in the text colour on
 * top; other elements and light windows keep Fusion's look.
 */
#include "gui/ThemeStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace zandrel::gui {

ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
    // Lightness runs from 0 to 255; exactly 128 still counts as dark.
    if (!indicator || option->palette.color(QPalette::Window).lightness() > 128) return;
    QColor edge = option->palette.color(QPalette::Text);
    edge.setAlpha(option->state & State_Enabled ? 150 : 70);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(edge, 1));
    const QRect rect = option->rect;
    if (element == PE_IndicatorRadioButton) {
        // Fusion's own circle: its centre and radius.
        const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
        // A rect 14 wide gives (14 + 1) / 2 - 1 = 6.5, one 13 wide gives 5.5.
        painter->drawEllipse(QPointF(rect.center()) + QPointF(1, 1), radius, radius);
    } else {
        // The half-pixel inset centres the 1-pixel pen on whole pixels; on the edge itself,
        // antialiasing would smear it over two.
        painter->drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter->restore();
}

}  // namespace zandrel::gui

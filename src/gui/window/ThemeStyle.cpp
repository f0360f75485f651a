#include "gui/window/ThemeStyle.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace zandrel::gui {

ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox || option->palette.color(QPalette::Window).lightness() > 128) return;
    QColor edge = option->palette.color(QPalette::Text);
    edge.setAlpha(option->state & State_Enabled ? 150 : 70);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(edge, 1));
    // Inset by half a pixel so that the one-pixel antialiased line covers whole pixels instead of
    // blurring across two.
    painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_HeaderLabel || header == nullptr)
        return QProxyStyle::drawControl(element, option, painter, widget);
    QStyleOptionHeader cut(*header);
    // The label is laid out in the whole section, the sort arrow drawn over its end: the label stops
    // where the arrow starts.
    const auto* view = qobject_cast<const QHeaderView*>(widget);
    if (view != nullptr && header->sortIndicator != QStyleOptionHeader::None && header->orientation == Qt::Horizontal) {
        QStyleOptionHeader section(*header);
        section.rect = QRect(view->sectionViewportPosition(header->section), 0, view->sectionSize(header->section),
                             view->viewport()->height());
        const QRect arrow = widget->style()->subElementRect(SE_HeaderArrow, &section, widget);
        constexpr int gap = 2;
        if (header->direction == Qt::RightToLeft) cut.rect.setLeft(std::max(cut.rect.left(), arrow.right() + 1 + gap));
        else
            cut.rect.setRight(std::min(cut.rect.right(), arrow.left() - 1 - gap));
    }
    const int iconRoom = header->icon.isNull() ? 0 : pixelMetric(PM_SmallIconSize, option, widget) + 4;
    cut.text = header->fontMetrics.elidedText(header->text, Qt::ElideRight, cut.rect.width() - iconRoom);
    QProxyStyle::drawControl(element, &cut, painter, widget);
}

int ThemeStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    if (hint == SH_EtchDisabledText) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace zandrel::gui

/*
 * Draws the cells of the download list, the status cell as a rounded bar with its text on top and
 * the others in the standard way. The state and percent roles of the index decide the bar's colour
 * and filled share. The text comes from initStyleOption, so the bar shows what a plain cell would.
 */
#include "gui/window/DownloadRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "engine/record/download_info.h"
#include "gui/window/DownloadListModel.h"

namespace zandrel::gui {
namespace {

using engine::DownloadState;

QColor stateColor(DownloadState state) {
    switch (state) {
        case DownloadState::Paused: return {214, 148, 40};
        case DownloadState::Completed: return {34, 160, 95};
        case DownloadState::Failed: return {214, 72, 72};
        case DownloadState::Cancelled: return {110, 114, 122};
        default: return {45, 118, 232};
    }
}

// Completed, failed and cancelled downloads get a full bar, told apart by colour. Otherwise 40
// percent gives 0.4, and values outside 0 to 100 are cut to the ends.
double barFraction(const QModelIndex& index, DownloadState state) {
    if (state == DownloadState::Completed || state == DownloadState::Failed || state == DownloadState::Cancelled)
        return 1;
    // max before min, in this order, so that a NaN percent gives an empty bar.
    return std::min(1.0, std::max(0.0, index.data(ListRole::Percent).toDouble() / 100));
}

}  // namespace

void DownloadRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == DownloadListModel::Description) option->features |= QStyleOptionViewItem::WrapText;
}

void DownloadRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.column() != DownloadListModel::Status) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // With the text taken out, the style draws just the cell's background and selection; otherwise
    // the text would also appear beneath the bar.
    opt.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const auto state = static_cast<DownloadState>(index.data(ListRole::State).toInt());
    const double fraction = barFraction(index, state);
    const QRectF r = QRectF(option.rect).adjusted(6, 5, -6, -5);
    QPainterPath track;
    track.addRoundedRect(r, 4, 4);
    const bool dark = QApplication::palette().color(QPalette::Window).lightness() <= 128;
    const QRectF bar(r.left(), r.top(), r.width() * fraction, r.height());
    // Begins where the bar ends. For a full bar it has no width, so the second text pass draws
    // nothing.
    const QRectF rest(bar.right(), r.top(), r.right() - bar.right(), r.height());

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(track, dark ? QColor(52, 55, 62) : QColor(222, 226, 233));
    // Clipping to the track gives the square-cornered bar the track's rounded corners.
    painter->setClipPath(track, Qt::ReplaceClip);
    painter->fillRect(bar, stateColor(state));
    // The text is drawn twice, each clipped to its side, so it changes tone where the bar ends.
    painter->setClipRect(bar, Qt::ReplaceClip);
    painter->setPen(Qt::white);
    painter->drawText(r, Qt::AlignCenter, text);
    painter->setClipRect(rest, Qt::ReplaceClip);
    painter->setPen(dark ? QColor(Qt::white) : QColor(33, 38, 46));
    painter->drawText(r, Qt::AlignCenter, text);
    painter->restore();
}

}  // namespace zandrel::gui

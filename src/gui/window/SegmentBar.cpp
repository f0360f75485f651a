#include "gui/window/SegmentBar.h"

#include <QPainter>

namespace zandrel::gui {

SegmentBar::SegmentBar(QWidget* parent) : QWidget(parent) {}

void SegmentBar::setSegments(std::vector<engine::SegmentSnapshot> segments, int64_t totalSize) {
    segments_ = std::move(segments);
    totalSize_ = totalSize;
    update();
}

QSize SegmentBar::sizeHint() const { return {440, 18}; }

void SegmentBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // One pixel less at the right and bottom, so that the outline stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0, 0, -1, -1);
    painter.fillRect(r, palette().base());
    if (totalSize_ > 0) {
        const double scale = r.width() / static_cast<double>(totalSize_);
        // Right to left the file starts at the right, where a progress bar starts filling.
        const bool mirrored = layoutDirection() == Qt::RightToLeft;
        for (const engine::SegmentSnapshot& s : segments_) {
            const double from = static_cast<double>(s.start) * scale;
            QRectF received(r.left() + from, r.top(), static_cast<double>(s.downloaded) * scale, r.height());
            QRectF mark(r.left() + from, r.top(), 2, r.height());
            if (mirrored) {
                received.moveRight(r.right() - from);
                mark.moveRight(r.right() - from);
            }
            painter.fillRect(received, palette().color(QPalette::Highlight));
            painter.fillRect(mark, palette().text());
        }
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(r);
}

}  // namespace zandrel::gui

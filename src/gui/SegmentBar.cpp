/*
 * Draws a download's segments as one bar. setSegments() stores the list and the total and asks for
 * a repaint; paintEvent() then maps byte offsets to pixels from those stored values alone.
 */
#include "gui/SegmentBar.h"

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
    // Guards the division below: with a total of 0 or less, only the background and outline
    // appear.
    if (totalSize_ > 0) {
        const double scale = r.width() / static_cast<double>(totalSize_);
        for (const engine::SegmentSnapshot& s : segments_) {
            // With 400 usable pixels and 1000 bytes, a segment starting at 500 with 250 downloaded
            // fills 100 pixels from x = 200.
            const double x = r.left() + static_cast<double>(s.start) * scale;
            painter.fillRect(QRectF(x, r.top(), static_cast<double>(s.downloaded) * scale, r.height()),
                             palette().color(QPalette::Highlight));
            // Drawn after the segment's fill, which would otherwise cover it.
            painter.fillRect(QRectF(x, r.top(), 2, r.height()), palette().text());
        }
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(r);
}

}  // namespace zandrel::gui

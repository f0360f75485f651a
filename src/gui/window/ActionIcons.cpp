/*
 * Paints the action icons with QPainter on a 48 by 48 pixel canvas; only the logo can come from an
 * image file. actionIcon() keeps a cache and, on a miss, calls drawActionIcon, which prepares the
 * painter and combines the shared glyphs with strokes of its own. The glyphs use fixed coordinates
 * on that canvas and set their own pen, but take the brush as they find it, so a caller who wants
 * outlines must leave it empty.
 */
#include "gui/window/ActionIcons.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zandrel::gui {
namespace {

const QColor kGreen(74, 200, 150);
const QColor kGrey(200, 205, 212);
const QColor kRed(235, 90, 90);
const QColor kBlue(84, 150, 245);
const QColor kPurple(150, 130, 235);
const QColor kOrange(235, 170, 80);
const QColor kLogoBlue(37, 99, 235);

// Replaces the painter's whole pen. Each glyph calls this first, so its colour stays in force
// afterwards, and strokes in another colour need a new call.
void setStroke(QPainter* painter, QColor color, qreal width = 3) {
    painter->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawRing(QPainter* painter, QColor color) {
    setStroke(painter, color);
    // Spans 5 to 43 on both axes around the centre (24, 24); the pen adds 1.5 on each side, which
    // still fits the 48 pixels.
    painter->drawEllipse(QRectF(5, 5, 38, 38));
}

// N is deduced from the braced list at the call, so the count cannot drift from the points.
template <std::size_t N>
void drawPolyline(QPainter* painter, const QPointF (&points)[N]) {
    painter->drawPolyline(points, static_cast<int>(N));
}

void drawGear(QPainter* painter) {
    constexpr int kPoints = 32;
    QPainterPath outline;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = i * 2 * 3.14159265 / kPoints;
        // Bit 1 of i flips after every two points: 0 and 1 lie on radius 20, 2 and 3 on 15.5, 4
        // and 5 on 20 again. Four points make one tooth, so 32 points make 8.
        const double radius = (i & 2) ? 15.5 : 20;
        const QPointF point(24 + std::cos(angle) * radius, 24 + std::sin(angle) * radius);
        if (i == 0) outline.moveTo(point);
        else
            outline.lineTo(point);
    }
    // The loop ends at point 31; closing draws the last edge back to point 0 and joins the corner
    // there.
    outline.closeSubpath();
    setStroke(painter, kPurple);
    painter->drawPath(outline);
    painter->drawEllipse(QRectF(17, 17, 14, 14));
}

}  // namespace

void drawTrashGlyph(QPainter* painter, QColor color) {
    setStroke(painter, color);
    painter->drawLine(QPointF(11, 13), QPointF(37, 13));
    drawPolyline(painter, {QPointF(19, 13), QPointF(19, 7), QPointF(29, 7), QPointF(29, 13)});
    // The body is left open at the top, where the lid line at y = 13 closes it.
    drawPolyline(painter, {QPointF(14, 13), QPointF(16, 42), QPointF(32, 42), QPointF(34, 13)});
    painter->drawLine(QPointF(21, 20), QPointF(21, 35));
    painter->drawLine(QPointF(27, 20), QPointF(27, 35));
}

void drawClockGlyph(QPainter* painter, QColor color) {
    setStroke(painter, color);
    painter->drawEllipse(QRectF(8, 10, 32, 32));
    // Both hands are one line bent at (24, 26), the centre of the face.
    drawPolyline(painter, {QPointF(24, 17), QPointF(24, 26), QPointF(30, 30)});
    painter->drawLine(QPointF(8, 11), QPointF(13, 6));
    painter->drawLine(QPointF(40, 11), QPointF(35, 6));
}

// Reaches from 16 to 32 across and 13 to 33 down, so it fits inside both the ring of Resume and
// the disc of Logo.
void drawArrowGlyph(QPainter* painter, QColor color) {
    setStroke(painter, color);
    painter->drawLine(QPointF(24, 13), QPointF(24, 33));
    drawPolyline(painter, {QPointF(16, 25), QPointF(24, 33), QPointF(32, 25)});
}

void drawClipboardGlyph(QPainter* painter, QColor color) {
    setStroke(painter, color);
    // The rear sheet's outline stops just short of the front sheet. With an empty brush the front
    // sheet hides nothing, so a full outline would show through it.
    drawPolyline(painter, {QPointF(13, 34), QPointF(7, 34), QPointF(7, 7), QPointF(31, 7), QPointF(31, 12)});
    painter->drawRoundedRect(QRectF(14, 13, 27, 28), 2, 2);
}

QPixmap drawActionIcon(ActionIcon kind) {
    QPixmap pixmap(48, 48);
    // A new QPixmap has undefined content, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPainter* p = &painter;
    switch (kind) {
        case ActionIcon::AddUrl:
            setStroke(p, kGreen, 6);
            p->drawLine(QPointF(24, 8), QPointF(24, 40));
            p->drawLine(QPointF(8, 24), QPointF(40, 24));
            break;
        case ActionIcon::Resume:
            drawRing(p, kGreen);
            drawArrowGlyph(p, kGreen);
            break;
        case ActionIcon::Pause:
            drawRing(p, kOrange);
            p->drawRoundedRect(QRectF(17, 17, 14, 14), 2, 2);
            break;
        case ActionIcon::StopAll:
            drawRing(p, kRed);
            p->drawLine(QPointF(19, 16), QPointF(19, 32));
            p->drawLine(QPointF(29, 16), QPointF(29, 32));
            break;
        case ActionIcon::Remove: drawTrashGlyph(p, kGrey); break;
        case ActionIcon::ClearCompleted:
            drawTrashGlyph(p, kRed);
            // The trash glyph has left a red pen behind, so the check mark sets its own.
            setStroke(p, kGreen);
            drawPolyline(p, {QPointF(18, 27), QPointF(23, 32), QPointF(31, 22)});
            break;
        case ActionIcon::Settings: drawGear(p); break;
        case ActionIcon::Scheduler: drawClockGlyph(p, kOrange); break;
        case ActionIcon::QueueStart:
            drawClipboardGlyph(p, kBlue);
            setStroke(p, kGreen);
            // The first point is repeated at the end because a polyline does not close itself into
            // a triangle.
            drawPolyline(p, {QPointF(23, 20), QPointF(33, 27), QPointF(23, 34), QPointF(23, 20)});
            break;
        case ActionIcon::QueueStop:
            drawClipboardGlyph(p, kBlue);
            setStroke(p, kRed);
            p->drawRect(QRectF(22, 21, 11, 12));
            break;
        case ActionIcon::Logo:
            // The disc is filled without an edge, then the brush is emptied again before the arrow
            // glyph sets a pen of its own.
            p->setPen(Qt::NoPen);
            p->setBrush(kLogoBlue);
            p->drawEllipse(QRectF(3, 3, 42, 42));
            p->setBrush(Qt::NoBrush);
            drawArrowGlyph(p, Qt::white);
            break;
        // A kind without a case gives a fully transparent pixmap.
        default: break;
    }
    return pixmap;
}

QIcon actionIcon(ActionIcon kind) {
    // Never freed: icons must not outlive the application object in a static destructor.
    static auto* const cache = new QHash<int, QIcon>;
    if (const auto found = cache->constFind(static_cast<int>(kind)); found != cache->constEnd()) return *found;
    QIcon icon;
    if (kind == ActionIcon::Logo) {
        QPixmap logo;
        // A logo file that is missing or unreadable leaves icon null, and the drawn logo below
        // takes its place. Either result is cached, so a file added later shows only after a
        // restart.
        if (logo.load(QCoreApplication::applicationDirPath() + "/zandrel-logo.png")) icon = QIcon(logo);
    }
    if (icon.isNull()) icon = QIcon(drawActionIcon(kind));
    cache->insert(static_cast<int>(kind), icon);
    return icon;
}

}  // namespace zandrel::gui

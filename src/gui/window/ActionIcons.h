#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPainter;

namespace zandrel::gui {

// The program's own icons, drawn in code (kinds 0 to 10); cached per kind.
QIcon actionIcon(int kind);
// One 48 x 48 drawing of `kind`.
QPixmap drawActionIcon(int kind);

// Glyphs shared by several kinds, stroked in `color` on the 48 x 48 square.
void drawTrashGlyph(QPainter* painter, QColor color);
void drawClockGlyph(QPainter* painter, QColor color);
void drawArrowGlyph(QPainter* painter, QColor color);
void drawClipboardGlyph(QPainter* painter, QColor color);

}  // namespace zandrel::gui

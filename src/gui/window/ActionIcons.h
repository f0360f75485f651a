#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPainter;

namespace zandrel::gui {

// The program's own icons, drawn in code, by the action they stand for.
enum class ActionIcon : int {
    AddUrl = 0,
    Resume = 1,
    Pause = 2,
    StopAll = 3,
    Remove = 4,
    ClearCompleted = 5,
    Settings = 6,
    Scheduler = 7,
    QueueStart = 8,
    QueueStop = 9,
    Logo = 10,  // the window's and the tray's, replaced by zandrel-logo.png beside the program
};

// Cached per kind.
QIcon actionIcon(ActionIcon kind);
// One 48 x 48 drawing of `kind`; a value outside the enum draws nothing.
QPixmap drawActionIcon(ActionIcon kind);

// Glyphs shared by several kinds, stroked in `color` on the 48 x 48 square.
void drawTrashGlyph(QPainter* painter, QColor color);
void drawClockGlyph(QPainter* painter, QColor color);
void drawArrowGlyph(QPainter* painter, QColor color);
void drawClipboardGlyph(QPainter* painter, QColor color);

}  // namespace zandrel::gui

#pragma once

#include <QJsonObject>
#include <QString>

class QAbstractSpinBox;
class QLabel;
class QPushButton;
class QWidget;

namespace zandrel::gui {

// Raises the window above all others, now and once more after 150 ms.
void bringToFront(QWidget* widget);

// Shows the window above the others. With `takeKeyboard` it takes the keys as well, else they stay
// in the window where the user is typing.
void showOnTop(QWidget* widget, bool takeKeyboard);

// Return presses `button` (the window's OK) whichever other button was clicked last: it becomes the
// default, and another push button of its window takes Return only while it has a focus that the
// keyboard (Tab) gave it. Call once the window holds all its buttons.
void returnPresses(QPushButton* button);

// The folder downloads go to unless the user picks another.
QString defaultDownloadFolder();

// The address of one entry of a flat playlist listing, or empty.
QString playlistEntryUrl(const QJsonObject& entry);

// True for a video-site link that names a playlist.
bool isYoutubePlaylistUrl(const QString& text);

// Times and numbers read left to right in every language: mirrored, 23:00 would read 00:23.
// Every time, date and number editor of the program goes through here when it is made.
void keepLeftToRight(QAbstractSpinBox* editor);

// The greyed, smaller note under a "smart speed" checkbox.
QLabel* smartSpeedNote(QWidget* parent);

// A playlist title made usable as a folder name; may be empty.
QString sanitizeFolderName(const QString& name);

}  // namespace zandrel::gui

#pragma once

#include <QString>

namespace zandrel::gui {

// The subfolders the default folder sorts downloads into, one entry per kind in the user's
// language ("Musik (Music)" where the folder's name differs), joined as the language joins a list.
QString fileKindFolderList();

}  // namespace zandrel::gui

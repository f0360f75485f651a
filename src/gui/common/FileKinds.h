#pragma once

#include <QString>

#include <string_view>

namespace zandrel::gui {

// The subfolders the default folder sorts downloads into, one entry per kind in the user's
// language ("Musik (Music)" where the folder's name differs), joined as the language joins a list.
QString fileKindFolderList();

// The name of the kind whose folder the engine calls `folder`, in the user's language.
QString fileKindName(std::string_view folder);

}  // namespace zandrel::gui

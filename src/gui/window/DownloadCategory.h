#pragma once

#include <string_view>

#include "engine/record/download_info.h"

namespace zandrel::gui {

// The category dock's entries; the numbers are the ones its items carry. The file kinds are the
// engine's category folders of a download's name.
enum class Category : int {
    All = 0,
    Compressed = 1,
    Documents = 2,
    Music = 3,
    Programs = 4,
    Videos = 5,
    Unfinished = 6,
    Finished = 7,
};

// True when a download of this name and state is listed under `category`; an unknown category
// lists everything.
bool inCategory(Category category, std::string_view fileName, engine::DownloadState state);

}  // namespace zandrel::gui

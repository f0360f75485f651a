/*
 * Decides whether a download belongs under one entry of the dock: the file kinds compare the
 * engine's folder for the name, the two progress entries compare the state, and the rest accept
 * everything.
 */
#include "gui/window/DownloadCategory.h"

#include "engine/util/file_kinds.h"

namespace zandrel::gui {

bool inCategory(Category category, std::string_view fileName, engine::DownloadState state) {
    // Called only from the file kind cases, so the other entries do not depend on the name.
    const auto inFolder = [&](std::string_view folder) { return engine::category_folder(fileName) == folder; };
    switch (category) {
        case Category::Compressed: return inFolder("Compressed");
        case Category::Documents: return inFolder("Documents");
        case Category::Music: return inFolder("Music");
        case Category::Programs: return inFolder("Programs");
        case Category::Videos: return inFolder("Videos");
        case Category::Unfinished: return state != engine::DownloadState::Completed;
        case Category::Finished: return state == engine::DownloadState::Completed;
        case Category::All: break;
    }
    return true;
}

}  // namespace zandrel::gui

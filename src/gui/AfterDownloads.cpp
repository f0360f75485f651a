#include "gui/AfterDownloads.h"

#include "engine/downloads/download_manager.h"

namespace zandrel::gui {

// Placeholder until the countdown and the power action are built: it only keeps the choice.
AfterDownloads::AfterDownloads(std::shared_ptr<engine::DownloadManager> manager, QObject* parent)
    : QObject(parent), manager_(std::move(manager)) {}

AfterDownloads::~AfterDownloads() = default;

void AfterDownloads::setAction(int action) {
    if (action == action_) return;
    action_ = action;
    emit actionChanged(static_cast<Action>(action));
}

bool AfterDownloads::hasActiveDownloads() const { return false; }

}  // namespace zandrel::gui

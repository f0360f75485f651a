#include "gui/dialogs/DownloadProgressDialog.h"

#include "engine/downloads/download_manager.h"

namespace zandrel::gui {

// Placeholder until the window itself is built: it only keeps the download's id.
DownloadProgressDialog::DownloadProgressDialog(std::shared_ptr<engine::DownloadManager> manager, std::string taskId,
                                               QWidget* parent)
    : QDialog(parent), manager_(std::move(manager)), taskId_(std::move(taskId)) {}

DownloadProgressDialog::~DownloadProgressDialog() = default;

}  // namespace zandrel::gui

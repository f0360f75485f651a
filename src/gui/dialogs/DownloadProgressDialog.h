#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

// The window of one started download: its progress, connections and own speed limit, then its
// completion page.
class DownloadProgressDialog : public QDialog {
    Q_OBJECT
public:
    DownloadProgressDialog(std::shared_ptr<engine::DownloadManager> manager, std::string taskId,
                           QWidget* parent = nullptr);
    ~DownloadProgressDialog() override;

private:
    std::shared_ptr<engine::DownloadManager> manager_;
    std::string taskId_;
};

}  // namespace zandrel::gui

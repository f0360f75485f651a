#pragma once

#include <QTableView>

#include <array>
#include <memory>

#include "gui/window/DownloadCategory.h"
#include "gui/window/DownloadListModel.h"

class QTimer;

namespace zandrel::engine {
class DownloadManager;
class DownloadDatabase;
}  // namespace zandrel::engine

namespace zandrel::gui {

class DownloadFilterModel;

// What the selected rows of the list are, read from their state role in column 0.
struct SelectionStates {
    bool any = false, downloading = false, paused = false, completed = false, failedOrCancelled = false;
};
SelectionStates selectionStates(const QModelIndexList& selected);

// The table of all downloads, filtered by category and search; its model reads the manager again
// every second.
class DownloadListWidget : public QTableView {
    Q_OBJECT
public:
    using enum DownloadListModel::Column;

    DownloadListWidget(std::shared_ptr<engine::DownloadManager> manager,
                       std::shared_ptr<engine::DownloadDatabase> database, QWidget* parent = nullptr);

    QString selectedTaskId() const;
    DownloadListModel* sourceModel() const { return model_; }

public slots:
    void refresh();
    void setCategory(Category category);
    void setSearchText(const QString& text);
    void cancelSelected();
    void pauseSelected();
    void resumeSelected();
    void retrySelected();
    void removeSelected();
    void openSelectedFile();
    void openSelectedFolder();
    void showProperties();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStringList selectedIds() const;
    // The width a cell needs for the widest of `samples`.
    int cellWidth(const QStringList& samples) const;
    // What each column needs in the current language: `least` for its common values, `wanted` for
    // its header text and its widest value too.
    struct Widths {
        std::array<int, ColumnCount> least{}, wanted{};
    };
    Widths neededWidths() const;
    // At the first show: every column as wide as it wants where the view has room for that, the
    // name and the description sharing the rest; short of room, headers and rare long values are cut
    // (their tool tips keep them whole) before the view scrolls sideways. The room leaves space for
    // a vertical scroll bar to come.
    void fitColumns();
    void widenColumnsToNeeds();

    std::shared_ptr<engine::DownloadManager> manager_;
    std::shared_ptr<engine::DownloadDatabase> database_;
    DownloadListModel* model_ = nullptr;
    DownloadFilterModel* proxy_ = nullptr;
    QTimer* timer_ = nullptr;
    bool fitted_ = false;
};

}  // namespace zandrel::gui

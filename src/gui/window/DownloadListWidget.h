#pragma once

#include <QHash>
#include <QIcon>
#include <QLocale>
#include <QTableView>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QStandardItemModel;
class QSortFilterProxyModel;
class QTimer;

namespace zandrel::engine {
class DownloadManager;
class DownloadDatabase;
}  // namespace zandrel::engine

namespace zandrel::gui {

// Roles of the list's items.
namespace ListRole {
inline constexpr int Id = Qt::UserRole + 1;
inline constexpr int State = Qt::UserRole + 2;
inline constexpr int Percent = Qt::UserRole + 3;
inline constexpr int Url = Qt::UserRole + 8;
inline constexpr int OutputPath = Qt::UserRole + 9;
inline constexpr int IconSuffix = Qt::UserRole + 11;
}  // namespace ListRole

// The default locale for the numbers on screen, without group separators.
QLocale numberLocale();
// "1.5 KB": bytes in steps of 1024 up to PB, with `decimals` decimals, in the user's language.
QString formatBytes(uint64_t bytes, int decimals);
// "1.5 KB/s": a speed in the same steps.
QString formatSpeed(uint64_t bytesPerSecond, int decimals);
// "%37.66" in Turkish, "37.66%" in English: two decimals, the sign where the language puts it.
QString percentText(double percent);

// What the selected rows of the list are, read from their state role in column 0.
struct SelectionStates {
    bool any = false, downloading = false, paused = false, completed = false, failedOrCancelled = false;
};
SelectionStates selectionStates(const QModelIndexList& selected);

// The remaining-time cell: "mm:ss", or "hh:mm:ss" from one hour on, in the language's digits.
QString remainingTimeText(int64_t ms);

// The table of all downloads: filtered by category and search, rewritten in place every second.
class DownloadListWidget : public QTableView {
    Q_OBJECT
public:
    enum Column { Name, QueueMark, Size, Status, Remaining, Rate, LastTry, Description, ColumnCount };

    DownloadListWidget(std::shared_ptr<engine::DownloadManager> manager,
                       std::shared_ptr<engine::DownloadDatabase> database, QWidget* parent = nullptr);

    QString selectedTaskId() const;
    QIcon iconForFile(const QString& fileName);
    QStandardItemModel* sourceModel() const { return model_; }

public slots:
    void refresh();
    void setCategory(int id);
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
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupModel();
    QStringList selectedIds() const;
    bool matchesCategory(const std::string& name, int state) const;
    void widenColumnsToHeaders();
    int lastTryWidth() const;

    std::shared_ptr<engine::DownloadManager> manager_;
    std::shared_ptr<engine::DownloadDatabase> database_;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    int category_ = 0;
    QString searchText_;
    QHash<QString, QIcon> iconCache_;
    // What each row shows, so that an unchanged row costs a comparison instead of ~40 item writes.
    struct RowValues {
        std::string id, name, url, output, description, contentType;
        int state = -1;
        int64_t total = 0, downloaded = 0, speed = 0, eta = 0, when = 0;
        bool dark = false;
        bool operator==(const RowValues&) const = default;
    };
    std::vector<RowValues> shown_;
    QTimer* timer_ = nullptr;
};

}  // namespace zandrel::gui

#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/record/download_info.h"

namespace zandrel::engine {
class DownloadManager;
class DownloadTask;
}  // namespace zandrel::engine

namespace zandrel::gui {

// Roles of the list's cells beyond Qt's own.
namespace ListRole {
inline constexpr int Id = Qt::UserRole + 1;           // every column
inline constexpr int State = Qt::UserRole + 2;        // every column: the engine's state number
inline constexpr int Percent = Qt::UserRole + 3;      // the status column
inline constexpr int Url = Qt::UserRole + 8;          // the name column
inline constexpr int OutputPath = Qt::UserRole + 9;   // the name column
inline constexpr int IconSuffix = Qt::UserRole + 11;  // the name column: the suffix its icon is for
// Every column: what the column is sorted by (bytes, bytes per second, milliseconds, time, a
// rank of progress, a text); no value where the cell shows nothing known.
inline constexpr int SortKey = Qt::UserRole + 12;
}  // namespace ListRole

// The status column's text of a download in `state` at `percent`.
QString downloadStatusText(engine::DownloadState state, double percent);

// Every download of the manager as one row, in the order of adding. Each row keeps what it
// shows, made from the task's snapshot; refresh() reads the manager again and reports only the
// rows and columns whose values changed, inserting and removing rows as downloads come and go.
class DownloadListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, QueueMark, Size, Status, Remaining, Rate, LastTry, Description, ColumnCount };

    // What a row shows, as the snapshot gave it: equal values show the same row.
    struct Values {
        std::string id, name, url, output;
        core::Error reason;
        std::string contentType;
        engine::DownloadState state = engine::DownloadState::Pending;
        int64_t total = 0, downloaded = 0, speed = 0, eta = 0, when = 0;
        bool operator==(const Values&) const = default;
    };

    explicit DownloadListModel(std::shared_ptr<engine::DownloadManager> manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const Values& valuesAt(int row) const { return rows_[static_cast<size_t>(row)].values; }
    // The name and address as the search reads them.
    const QString& nameAt(int row) const { return rows_[static_cast<size_t>(row)].name; }
    const QString& urlAt(int row) const { return rows_[static_cast<size_t>(row)].url; }

public slots:
    void refresh();

signals:
    // A listed download became Completed since the last refresh.
    void downloadFinished(const QString& id);

private:
    // The task's numbers that move without a new snapshot being needed to see it: while they
    // stay, a download that is not running shows what it showed.
    struct Watch {
        engine::DownloadState state = engine::DownloadState::Pending;
        int64_t downloaded = 0, speed = 0;
        uint64_t runs = 0;
        bool operator==(const Watch&) const = default;
    };
    struct Row {
        // Names the task across refreshes (by its owner, which no other task can share while the
        // row exists); held weakly, so that a removed task goes at once.
        std::weak_ptr<engine::DownloadTask> task;
        Watch watch;
        Values values;
        std::array<QString, ColumnCount> cells;
        QString id, name, url, output, reason, suffix;
        QIcon icon;
        double percent = 0;
    };

    static Watch watchOf(const engine::DownloadTask& task);
    static QVariant sortKey(const Row& row, int column);
    Values valuesOf(const engine::DownloadTask& task) const;
    // Fills the row's texts from `values`; returns the first and last column that changed, or
    // {-1, -1}.
    std::pair<int, int> show(Row& row, Values values);
    QIcon iconFor(const QString& fileName);

    std::shared_ptr<engine::DownloadManager> manager_;
    std::vector<Row> rows_;
    QHash<QString, QIcon> iconCache_;
};

}  // namespace zandrel::gui

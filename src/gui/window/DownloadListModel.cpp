/*
 * Mirrors the manager's downloads as table rows and answers the view from texts prepared
 * beforehand. refresh() walks the rows and the manager's task list side by side: it removes rows
 * whose task is gone, rebuilds those whose numbers moved and appends the new ones. For a rebuild,
 * valuesOf() collects the task's values and show() turns them into cells, an icon and the span of
 * changed columns, which refresh() announces. data() and sortKey() then read only the stored row,
 * so what the view paints and sorts by is as fresh as the last refresh().
 */
#include "gui/window/DownloadListModel.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QPalette>
#include <QStyle>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

#include "engine/downloads/download_manager.h"
#include "engine/util/clock.h"
#include "engine/util/file_names.h"
#include "gui/common/Formatting.h"
#include "gui/language/Languages.h"

namespace zandrel::gui {

namespace {

using engine::DownloadState;

// The list's texts keep the catalogue entries they had when the list widget wrote them.
QString listText(const char* text) { return QCoreApplication::translate("zandrel::gui::DownloadListWidget", text); }

}  // namespace

// Only Downloading and Paused use `percent`; the other states have a fixed text. A value outside
// the enum gives an empty string.
QString downloadStatusText(DownloadState state, double percent) {
    switch (state) {
        case DownloadState::Pending: return QCoreApplication::translate("zandrel::gui::DownloadListWidget", "Bekliyor");
        case DownloadState::Connecting:
        case DownloadState::Detecting:
            return QCoreApplication::translate("zandrel::gui::DownloadListWidget", "Bağlanıyor");
        case DownloadState::Downloading: return percentText(percent);
        case DownloadState::Paused:
            return percentText(percent) + " " +
                   QCoreApplication::translate("zandrel::gui::DownloadListWidget", "Durduruldu");
        case DownloadState::Completed:
            return QCoreApplication::translate("zandrel::gui::DownloadListWidget", "Tamamlandı");
        case DownloadState::Failed: return QCoreApplication::translate("zandrel::gui::DownloadListWidget", "Hata");
        case DownloadState::Cancelled:
            return QCoreApplication::translate("zandrel::gui::DownloadListWidget", "İptal edildi");
        case DownloadState::Queued: return QCoreApplication::translate("zandrel::gui::DownloadListWidget", "Kuyrukta");
        case DownloadState::Retrying:
            return QCoreApplication::translate("zandrel::gui::DownloadListWidget", "Yeniden denenecek");
    }
    return {};
}

namespace {

// A download that failed before the server named its file: the last part of its address, as the
// engine would have cleaned it into a file name, else the address itself.
QString nameFromUrl(const QString& url) {
    // The query is not part of the file name and percent escapes are decoded: an address ending in
    // "/a%20b.zip?x=1" gives "a b.zip" before cleaning. An address ending in a slash has no last
    // part, so it is returned whole.
    const QString last = QUrl(url).fileName(QUrl::FullyDecoded);
    return last.isEmpty() ? url : QString::fromStdString(engine::sanitize_filename(last.toStdString()));
}

// Lightness runs from 0 to 255, so a window colour in the lower half counts as dark.
bool paletteIsDark() { return QApplication::palette().color(QPalette::Window).lightness() <= 128; }

bool rightAligned(int column) {
    return column == DownloadListModel::Size || column == DownloadListModel::Remaining ||
           column == DownloadListModel::Rate;
}

// Vertical centring has to be named too, because the role's value replaces the view's whole
// default alignment.
constexpr int rightAlignment = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

DownloadListModel::DownloadListModel(std::shared_ptr<engine::DownloadManager> manager, QObject* parent)
    : QAbstractTableModel(parent), manager_(std::move(manager)) {}

int DownloadListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DownloadListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// The rows only show the manager's downloads: typing must never rename one.
Qt::ItemFlags DownloadListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant DownloadListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::TextAlignmentRole && rightAligned(section)) return rightAlignment;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    // Indexed by section, so the order must follow the Column enum. The macro only marks the
    // literals for the translation tools; listText() translates them on each request, so no title
    // is kept in an old language.
    static constexpr const char* titles[] = {
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "Dosya Adı"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "K"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "Boyut"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "Durum"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "Kalan süre"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "Aktarım oranı"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "Son Deneme"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "Açıklama"),
    };
    // The tool tip names a column whose header is a letter, and gives every other one whole where
    // a narrow column cuts it short.
    if (role == Qt::ToolTipRole && section == QueueMark) {
        return QCoreApplication::translate("zandrel::gui::DownloadListWidget",
                                           "Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir")
            .arg(listText(titles[section]));
    }
    return listText(titles[section]);
}

QVariant DownloadListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    const int column = index.column();
    const DownloadState state = row.values.state;
    switch (role) {
        // The roles handled in this switch are answered for every column; those that belong to a
        // single column come after it.
        case Qt::DisplayRole: return row.cells[static_cast<size_t>(column)];
        case ListRole::Id: return row.id;
        case ListRole::State: return static_cast<int>(state);
        case ListRole::SortKey: return sortKey(row, column);
        case Qt::BackgroundRole:
            return state == DownloadState::Downloading ? QVariant(QBrush(QColor(45, 118, 232, 28))) : QVariant();
        case Qt::TextAlignmentRole: return rightAligned(column) ? QVariant(rightAlignment) : QVariant();
        case Qt::ForegroundRole: {
            // Read at paint time, so that a change of theme needs no new texts.
            const bool dark = paletteIsDark();
            // Rate and a failed row's Description must be tested before the general rule below,
            // which covers every column but the name and would grey them. The name itself gets no
            // brush and keeps the view's own text colour.
            if (column == Rate) return QBrush(dark ? QColor(80, 200, 140) : QColor(20, 135, 80));
            if (column == Description && state == DownloadState::Failed)
                return QBrush(dark ? QColor(240, 120, 120) : QColor(196, 43, 43));
            if (column > Name) return QBrush(dark ? QColor(168, 174, 184) : QColor(88, 96, 110));
            return {};
        }
        default: break;
    }
    if (column == Name) {
        switch (role) {
            case Qt::DecorationRole: return row.icon;
            case Qt::ToolTipRole: return row.url;
            case ListRole::Url: return row.url;
            case ListRole::OutputPath: return row.output;
            case ListRole::IconSuffix: return row.suffix;
            default: return {};
        }
    }
    if (column == Status) {
        // The reason of a failure or of the next try, where the eye goes.
        if (role == Qt::ToolTipRole) {
            if (row.reason.isEmpty()) return {};
            // A tool tip that looks like markup is read as markup: a path is shown as it is written.
            return Qt::mightBeRichText(row.reason) ? "<p>" + row.reason.toHtmlEscaped() + "</p>" : row.reason;
        }
        if (role == ListRole::Percent) return row.percent;
    }
    return {};
}

namespace {

// Progress sorts running downloads first and finished ones last; within a state, by percent.
int progressRank(DownloadState state) {
    switch (state) {
        case DownloadState::Downloading: return 0;
        case DownloadState::Connecting:
        case DownloadState::Detecting: return 1;
        case DownloadState::Retrying: return 2;
        case DownloadState::Queued: return 3;
        case DownloadState::Pending: return 4;
        case DownloadState::Paused: return 5;
        case DownloadState::Failed: return 6;
        case DownloadState::Cancelled: return 7;
        case DownloadState::Completed: return 8;
    }
    return 9;
}

}  // namespace

QVariant DownloadListModel::sortKey(const Row& row, int column) {
    const Values& v = row.values;
    // A number only where the cell shows one: an empty cell sorts as unknown.
    const auto shown = [&](int64_t value) {
        return row.cells[static_cast<size_t>(column)].isEmpty() ? QVariant() : QVariant(qlonglong(value));
    };
    switch (column) {
        case Size: return shown(v.total);
        // The state's rank takes the thousands and the percent stays below them, so no percent can
        // carry a row into the next state. A paused download at 42.5 percent gets 5 * 1000 + 42.5
        // = 5042.5, and a running one at 80 gets 80.
        case Status: return progressRank(v.state) * 1000.0 + std::clamp(row.percent, 0.0, 999.0);
        case Remaining: return shown(v.eta);
        case Rate: return shown(v.speed);
        case LastTry: return shown(v.when);
        // Name, queue mark and description sort by their text. The filter model recognises a
        // string key by its type and compares it with its collator.
        default: {
            const QString& text = row.cells[static_cast<size_t>(column)];
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
    }
}

// Reads four numbers without taking a snapshot. The count from runs_started() is among them so
// that a row is rebuilt when that count moved, even if state, bytes and speed read the same as
// before.
DownloadListModel::Watch DownloadListModel::watchOf(const engine::DownloadTask& task) {
    return {task.state(), task.downloaded(), task.speed(), task.runs_started()};
}

DownloadListModel::Values DownloadListModel::valuesOf(const engine::DownloadTask& task) const {
    // One copy serves all the choices below, so the state and the error shown for it come from the
    // same snapshot. Speed and remaining time are asked of the task itself.
    const engine::DownloadInfo info = task.snapshot();
    const DownloadState state = info.state;
    // In any other state the error is left out, so an error still held by the record neither shows
    // nor makes the row count as changed.
    const bool failedOrRetrying = state == DownloadState::Failed || state == DownloadState::Retrying;
    return {info.id,
            info.suggested_filename,
            info.url,
            info.output_path,
            failedOrRetrying ? info.error : core::Error(),
            info.content_type,
            state,
            info.total_size,
            info.downloaded,
            task.speed(),
            task.eta_ms(),
            info.completed_at != 0 ? info.completed_at.load() : info.started_at.load()};
}

// `row` still holds the old contents until the end of the method, and the comparisons depend on
// that. The returned span may include unchanged columns: if only Size and Remaining differ, it is
// {2, 4} and takes Status with it.
std::pair<int, int> DownloadListModel::show(Row& row, Values values) {
    const Values& v = values;
    const bool failed = v.state == DownloadState::Failed;
    const bool downloading = v.state == DownloadState::Downloading;
    const QString name = QString::fromStdString(v.name);
    const QString url = QString::fromStdString(v.url);
    // Without a name, only a failed download gets one derived from its address; in any other state
    // the address stands in whole.
    const QString shownName = !name.isEmpty() ? name : failed ? nameFromUrl(url) : url;
    const qsizetype dot = shownName.lastIndexOf('.');
    // An address shown as the name has no suffix, since its last dot may belong to the host.
    // "Clip.MP4" gives "mp4".
    const QString suffix = dot < 0 || shownName == url ? QString() : shownName.mid(dot + 1).toLower();
    // An unknown total counts as 0 percent, which also keeps the division away from zero.
    const double percent = v.total > 0 ? static_cast<double>(v.downloaded) / static_cast<double>(v.total) * 100.0 : 0.0;
    const QString reason = v.reason.empty() ? QString() : translateEngineError(v.reason);

    std::array<QString, ColumnCount> cells;
    cells[Name] = shownName;
    // The same catalogue entry as the column's title, so the header's tool tip quotes the mark the
    // cells really show.
    cells[QueueMark] = v.state == DownloadState::Queued ? listText("K") : QString();
    cells[Size] = v.total >= 1 ? formatBytes(static_cast<uint64_t>(v.total), 1) : QString();
    cells[Status] = downloadStatusText(v.state, percent);
    // A waiting retry's remaining time is its wait.
    const bool counting = downloading || v.state == DownloadState::Retrying;
    cells[Remaining] = counting && v.eta > 0 ? remainingTimeText(v.eta) : QString();
    cells[Rate] = downloading && v.speed > 0 ? formatSpeed(static_cast<uint64_t>(v.speed), 1) : QString();
    cells[LastTry] = v.when != 0 ? shortDateTimeText(QDateTime::fromSecsSinceEpoch(engine::ticks_to_seconds(v.when)))
                                 : QString();
    // A waiting retry shows its content type here; its reason appears only in the status column's
    // tool tip.
    cells[Description] = failed ? reason : QString::fromStdString(v.contentType);

    // A new state recolours and re-marks the whole row; otherwise only what reads differently.
    const bool everything = v.state != row.values.state || v.id != row.values.id;
    // -1 means that nothing has changed yet; changed() then widens the span to take in each
    // reported column.
    int first = everything ? 0 : -1, last = everything ? ColumnCount - 1 : -1;
    const auto changed = [&](int column) {
        if (first < 0) first = column;
        first = std::min(first, column);
        last = std::max(last, column);
    };
    for (int c = 0; c < ColumnCount; ++c) {
        if (cells[static_cast<size_t>(c)] != row.cells[static_cast<size_t>(c)]) changed(c);
    }
    // These are served through the name column's other roles, so they can change while its text
    // stays the same.
    if (v.url != row.values.url || v.output != row.values.output || suffix != row.suffix || row.icon.isNull())
        changed(Name);
    // Likewise for the status column: "connecting" reads the same at any percent, yet the Percent
    // role and the tool tip have new contents.
    if (percent != row.percent || reason != row.reason) changed(Status);

    // Must run before row.suffix is overwritten below, or a changed suffix would go unnoticed and
    // the old icon would stay. A new row has a null icon and so gets one here whatever its suffix.
    if (suffix != row.suffix || row.icon.isNull()) row.icon = iconFor(shownName == url ? QString() : shownName);
    row.cells = std::move(cells);
    row.id = QString::fromStdString(v.id);
    row.name = name;
    row.url = url;
    row.output = QString::fromStdString(v.output);
    row.reason = reason;
    row.suffix = suffix;
    row.percent = percent;
    // Last, because `v` refers to `values` and is empty-handed after the move.
    row.values = std::move(values);
    return {first, last};
}

void DownloadListModel::refresh() {
    // The shared pointers keep every listed task alive for the whole pass, even if the manager
    // drops one meanwhile.
    const std::vector<std::shared_ptr<engine::DownloadTask>> tasks = manager_->list_tasks();
    // Neither owner ordering before the other means the same owner. This needs no lock() and also
    // gives an answer for a task that no longer exists.
    const auto same = [](const Row& row, const std::shared_ptr<engine::DownloadTask>& task) {
        return !row.task.owner_before(task) && !task.owner_before(row.task);
    };
    // The manager keeps the order of adding and adds at the end: a row that is not the next
    // task's is a removed download.
    size_t next = 0;
    int r = 0;
    while (r < rowCount()) {
        // Collects a run of removed rows so that they go in one step. With rows A B C D and tasks
        // A D E, the walk stops at r = 1, removes rows 1 to 2, then matches D and leaves E to be
        // appended. Once the tasks are used up, all remaining rows count as removed.
        int gone = r;
        while (gone < rowCount() && (next >= tasks.size() || !same(rows_[static_cast<size_t>(gone)], tasks[next])))
            ++gone;
        if (gone > r) {
            // The model's last row is inclusive while erase() takes an exclusive end, hence the -
            // 1 here only.
            beginRemoveRows({}, r, gone - 1);
            rows_.erase(rows_.begin() + r, rows_.begin() + gone);
            endRemoveRows();
            // `r` stays, because the next surviving row has moved into its place, or the list has
            // ended.
            continue;
        }
        Row& row = rows_[static_cast<size_t>(r)];
        const engine::DownloadTask& task = *tasks[next];
        // The numbers first: whatever changes after them shows in the snapshot or the next time.
        const Watch watch = watchOf(task);
        // An active download is read every time, since its remaining time and other values can
        // move without the watch. An inactive one with equal numbers is skipped without the cost
        // of a snapshot.
        if (watch != row.watch || engine::is_active(watch.state)) {
            row.watch = watch;
            Values values = valuesOf(task);
            if (!(values == row.values)) {
                // Decided before show(), which overwrites the old state. Rows inserted further
                // down never pass here, so a download that is already complete when first listed
                // is not announced as finished.
                const bool finished = values.state == DownloadState::Completed &&
                                      row.values.state != DownloadState::Completed;
                const auto [first, last] = show(row, std::move(values));
                // Sent before downloadFinished(), so that a listener finds the row already up to
                // date.
                if (first >= 0) emit dataChanged(index(r, first), index(r, last));
                if (finished) emit downloadFinished(row.id);
            }
        }
        ++r;
        ++next;
    }
    if (next < tasks.size()) {
        // Here `r` equals the row count, so the new rows go at the end: with 5 rows and 2 new
        // tasks the range is 5 to 6.
        beginInsertRows({}, r, r + static_cast<int>(tasks.size() - next) - 1);
        for (; next < tasks.size(); ++next) {
            Row row;
            row.task = tasks[next];
            row.watch = watchOf(*tasks[next]);
            // The returned span is not needed, because the insertion announces the whole row.
            show(row, valuesOf(*tasks[next]));
            rows_.push_back(std::move(row));
        }
        endInsertRows();
    }
}

// Returns the system's icon for a file type, found through an empty temporary file with that
// suffix, which is deleted when the method returns. The cache limits this to once per suffix, so
// "a.zip" and "B.ZIP" share one lookup.
QIcon DownloadListModel::iconFor(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (const auto it = iconCache_.constFind(suffix); it != iconCache_.constEnd()) return *it;
    QTemporaryFile file(QDir::tempPath() + "/zandrelXXXXXX." + (suffix.isEmpty() ? QStringLiteral("bin") : suffix));
    QIcon icon;
    if (file.open()) icon = QFileIconProvider().icon(QFileInfo(file.fileName()));
    // Covers both a temporary file that could not be created and a type without an icon. The
    // fallback is cached like any other icon, so the lookup is not tried again for that suffix.
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    iconCache_.insert(suffix, icon);
    return icon;
}

}  // namespace zandrel::gui

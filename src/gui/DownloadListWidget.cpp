/*
 * Shows the manager's downloads as a table that a one-second timer keeps up to date. Each refresh
 * walks the task list, leaves out what the chosen category or search text excludes, and writes
 * every other task into the next row, skipping rows whose values equal those kept in shown_. The
 * view reads the model through a sorting and filtering proxy, so the actions find a download by
 * the id stored in its cells and never by row number. They pass that id to the manager, and the
 * table shows the effect at a later refresh. shown_ and model_ describe the same rows and must
 * stay in step.
 */
#include "gui/DownloadListWidget.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include "engine/util/clock.h"
#include "engine/util/file_kinds.h"
#include "engine/util/file_names.h"
#include "engine/downloads/download_manager.h"
#include "engine/util/logger.h"
#include "engine/store/queue_manager.h"
#include "gui/DownloadRowDelegate.h"
#include "gui/FinishedDownloads.h"
#include "gui/Languages.h"
#include "gui/platform/ShowInFolder.h"

namespace zandrel::gui {

namespace {

using engine::DownloadState;

// The category dock's file-type entries (ids 1 to 5) by the engine's category folder of the name.
bool inFileCategory(int category, const std::string& name) {
    // The order follows the category ids, shifted by one: id 3 reads folders[2], "Music". An id
    // outside 1 to 5 would read beyond the array, so matchesCategory calls this only for those
    // five.
    static constexpr const char* folders[] = {"Compressed", "Documents", "Music", "Programs", "Videos"};
    return engine::category_folder(name) == folders[category - 1];
}

// The percentage appears only while downloading or paused. A number that is no DownloadState
// leaves the switch and gives an empty text.
QString statusText(int state, double percent) {
    const QString pct = percentText(percent);
    switch (static_cast<DownloadState>(state)) {
        case DownloadState::Pending: return DownloadListWidget::tr("Bekliyor");
        case DownloadState::Connecting:
        case DownloadState::Detecting: return DownloadListWidget::tr("Bağlanıyor");
        case DownloadState::Downloading: return pct;
        case DownloadState::Paused: return pct + " " + DownloadListWidget::tr("Durduruldu");
        case DownloadState::Completed: return DownloadListWidget::tr("Tamamlandı");
        case DownloadState::Failed: return DownloadListWidget::tr("Hata");
        case DownloadState::Cancelled: return DownloadListWidget::tr("İptal edildi");
        case DownloadState::Queued: return DownloadListWidget::tr("Kuyrukta");
        case DownloadState::Retrying: return DownloadListWidget::tr("Yeniden denenecek");
    }
    return {};
}

// A download that failed before the server named its file: the last part of its address, as the
// engine would have cleaned it into a file name, else the address itself.
QString nameFromUrl(const QString& url) {
    // FullyDecoded turns percent escapes into characters, so a last part "a%20b.zip" becomes "a
    // b.zip" before it is cleaned. An address ending in a slash has no last part and is shown
    // whole.
    const QString last = QUrl(url).fileName(QUrl::FullyDecoded);
    return last.isEmpty() ? url : QString::fromStdString(engine::sanitize_filename(last.toStdString()));
}

}  // namespace

// Collects which states occur in a selection, so that the menu can enable its actions. The flags
// add up over the rows: one paused and one failed download set both paused and failedOrCancelled.
SelectionStates selectionStates(const QModelIndexList& selected) {
    SelectionStates s;
    for (const QModelIndex& index : selected) {
        // A selected row contributes one index per column; only its first cell is counted.
        if (index.column() != 0) continue;
        s.any = true;
        switch (static_cast<DownloadState>(index.data(ListRole::State).toInt())) {
            case DownloadState::Downloading: s.downloading = true; break;
            case DownloadState::Paused: s.paused = true; break;
            case DownloadState::Completed: s.completed = true; break;
            case DownloadState::Failed:
            case DownloadState::Cancelled: s.failedOrCancelled = true; break;
            // Waiting, connecting, queued and retrying downloads set nothing but any.
            default: break;
        }
    }
    return s;
}

// arg() replaces "%1" and leaves the percent sign before it, so in the source language 42.5 reads
// "%42.50", with the decimal mark of the locale.
QString percentText(double percent) {
    //: Where the percent sign goes; %1 is the number with two decimals.
    return DownloadListWidget::tr("%%1").arg(numberLocale().toString(percent, 'f', 2));
}

// Whole seconds only, the rest is cut off. 3,725,000 ms are 3725 s: h = 1, m = 125 / 60 = 2, sec =
// 5, giving "01:02:05". Below one hour the hours are left out, so 59,999 ms read "00:59".
QString remainingTimeText(int64_t ms) {
    const int64_t s = ms / 1000;
    const int64_t h = s / 3600;
    const int64_t m = (s - h * 3600) / 60;
    const int64_t sec = s % 60;
    const QLocale locale = numberLocale();
    const auto two = [&](int64_t n) {
        // Pads with the locale's own zero, so that a language with other digits does not get a
        // Latin 0 beside them. Padding never shortens: 100 hours keep three digits.
        return locale.toString(static_cast<qlonglong>(n)).rightJustified(2, locale.zeroDigit().front());
    };
    return h > 0 ? two(h) + ':' + two(m) + ':' + two(sec) : two(m) + ':' + two(sec);
}

namespace {

// Lightness runs from 0 to 255; exactly 128 still counts as dark.
bool paletteIsDark() { return QApplication::palette().color(QPalette::Window).lightness() <= 128; }

constexpr int rightAligned = Qt::AlignRight | Qt::AlignVCenter;  // 130

}  // namespace

// The application's default locale without thousands separators. Amounts up to 1023 occur in every
// unit, and they read "1023.5" rather than "1,023.5".
QLocale numberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString formatBytes(uint64_t bytes, int decimals) {
    // QT_TRANSLATE_NOOP only marks these texts; tr() below translates the chosen one at run time.
    // The context written here has to be the one DownloadListWidget::tr uses, or the lookup finds
    // nothing.
    static constexpr const char* units[] = {
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 B"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 KB"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 MB"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 GB"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 TB"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 PB"),
    };
    double v = static_cast<double>(bytes);
    int unit = 0;
    // Divides until the value fits its unit: 1536 bytes become 1.5 with unit 1, "1.5 KB" at one
    // decimal. The bound of 5 keeps the index inside the array, so larger amounts simply stay in
    // PB.
    while (v >= 1024.0 && unit < 5) {
        v /= 1024.0;
        ++unit;
    }
    return DownloadListWidget::tr(units[unit]).arg(numberLocale().toString(v, 'f', decimals));
}

// Scaling by 1/1024 and dividing by 1024 give the same doubles, so the byte text serves here.
QString formatSpeed(uint64_t bytesPerSecond, int decimals) {
    //: A speed: %1 is an amount of bytes such as "1.5 KB"
    return DownloadListWidget::tr("%1/s").arg(formatBytes(bytesPerSecond, decimals));
}

DownloadListWidget::DownloadListWidget(std::shared_ptr<engine::DownloadManager> manager,
                                       std::shared_ptr<engine::QueueManager> database, QWidget* parent)
    : QTableView(parent), manager_(std::move(manager)), database_(std::move(database)) {
    // Comes first: the column widths and the sort indicator set below need a model that already
    // has its columns.
    setupModel();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Unsorted until the user clicks a header: the rows keep the order of adding.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the header's current indicator, so the indicator must
    // already be cleared by then.
    setSortingEnabled(true);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setIconSize(QSize(18, 18));
    setWordWrap(false);
    setItemDelegate(new DownloadRowDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(32);
    QHeaderView* header = horizontalHeader();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsMovable(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int widths[] = {220, 26, 80, 165, 80, 100, 100};
    // Seven widths for eight columns: the last section stretches over the space that is left.
    for (int c = 0; c < 7; ++c) setColumnWidth(c, widths[c]);
    connect(this, &QAbstractItemView::doubleClicked, this, &DownloadListWidget::openSelectedFile);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // With the custom policy Qt emits a signal instead of calling contextMenuEvent, so the
        // event is built by hand here. The position is in viewport coordinates, hence the mapping
        // through viewport() and not through the table itself.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport()->mapToGlobal(pos));
        contextMenuEvent(&event);
    });
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &DownloadListWidget::refresh);
    // The timer belongs to the widget and ends with it. The first rows appear at its first tick,
    // or earlier when setCategory refreshes.
    timer_->start();
    ZLOG_DBG("DownloadListWidget initialized");
}

// Sets up the chain that the rest relies on: refresh() writes to model_, proxy_ sorts and filters
// it, and the view and its selection see only proxy_.
void DownloadListWidget::setupModel() {
    model_ = new QStandardItemModel(0, ColumnCount, this);
    model_->setHorizontalHeaderLabels({tr("Dosya Adı"), tr("K"), tr("Boyut"), tr("Durum"), tr("Kalan süre"),
                                       tr("Aktarım oranı"), tr("Son Deneme"), tr("Açıklama")});
    for (int c : {Size, Remaining, Rate})
        model_->horizontalHeaderItem(c)->setTextAlignment(Qt::Alignment(rightAligned));
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 makes the filter look at the text of all columns.
    proxy_->setFilterKeyColumn(-1);
    setModel(proxy_);
}

// Ids 1 to 5 go by file name, 6 and 7 by state. Under 6 everything not completed counts, failed
// and cancelled downloads included; an id without a case shows every download.
bool DownloadListWidget::matchesCategory(const std::string& name, int state) const {
    switch (category_) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: return inFileCategory(category_, name);
        case 6: return state != static_cast<int>(DownloadState::Completed);
        case 7: return state == static_cast<int>(DownloadState::Completed);
        default: return true;
    }
}

// Fills the rows by position: r is the next free row, and it advances only for tasks that pass the
// filters. When a task disappears, those behind it move up a row and are written anew. Runs on
// each timer tick, so an unchanged row must stay cheap.
void DownloadListWidget::refresh() {
    const bool dark = paletteIsDark();
    const QColor dim = dark ? QColor(168, 174, 184) : QColor(88, 96, 110);
    const QColor speedColour = dark ? QColor(80, 200, 140) : QColor(20, 135, 80);
    const QColor errorColour = dark ? QColor(240, 120, 120) : QColor(196, 43, 43);
    const QBrush downloadingBrush(QColor(45, 118, 232, 28));

    int r = 0;
    for (const auto& task : manager_->list_tasks()) {
        // The row is drawn from this one snapshot; only speed and remaining time are asked of the
        // task itself.
        const engine::DownloadInfo info = task->snapshot();
        const int state = static_cast<int>(info.state.load());
        const QString name = QString::fromStdString(info.suggested_filename);
        const QString url = QString::fromStdString(info.url);
        if (!matchesCategory(info.suggested_filename, state)) continue;
        if (!searchText_.isEmpty() && !name.contains(searchText_, Qt::CaseInsensitive) &&
            !url.contains(searchText_, Qt::CaseInsensitive))
            continue;

        const int64_t speed = task->speed();
        const int64_t eta = task->eta_ms();
        const bool failed = state == static_cast<int>(DownloadState::Failed);
        const bool failedOrRetrying = failed || state == static_cast<int>(DownloadState::Retrying);
        // Gathers the task values and the palette that the cells below are drawn from. A cell that
        // starts to use a further value needs it here too, or a change in that value alone would
        // never reach the screen. The dark flag is part of it so that a palette change rewrites
        // every row.
        RowValues values{info.id,
                         info.suggested_filename,
                         info.url,
                         info.output_path,
                         failedOrRetrying ? info.error_message : std::string(),
                         info.content_type,
                         state,
                         info.total_size.load(),
                         info.downloaded.load(),
                         speed,
                         eta,
                         info.completed_at != 0 ? info.completed_at.load() : info.started_at.load(),
                         dark};
        // The two size tests guard the access to shown_[r]. A row equal to the last time is left
        // alone, so the view receives no change signals for it.
        if (r < static_cast<int>(shown_.size()) && r < model_->rowCount() && shown_[r] == values) {
            ++r;
            continue;
        }

        // Since r grows by one at a time, at most one row is added here.
        while (model_->rowCount() <= r) {
            QList<QStandardItem*> row;
            for (int c = 0; c < ColumnCount; ++c) {
                // The rows only show the manager's downloads: typing must never rename one.
                auto* item = new QStandardItem;
                item->setEditable(false);
                row << item;
            }
            model_->appendRow(row);
        }
        QStandardItem* cells[ColumnCount];
        // Items come from the source model, so r means the manager's order, whatever order the
        // proxy displays.
        for (int c = 0; c < ColumnCount; ++c) cells[c] = model_->item(r, c);

        QStandardItem* first = cells[Name];
        // Without a name a failed download shows the last part of its address, and one in another
        // state the full address, as the server may still name the file.
        const QString shownName = !name.isEmpty() ? name : failed ? nameFromUrl(url) : url;
        const qsizetype dot = shownName.lastIndexOf('.');
        // "archive.tar.gz" gives "gz". A name that is really the whole address gets no suffix,
        // since its last dot may belong to the host or the path.
        const QString suffix = dot < 0 || shownName == url ? QString() : shownName.mid(dot + 1).toLower();
        first->setText(shownName);
        first->setToolTip(url);
        first->setData(url, ListRole::Url);
        first->setData(QString::fromStdString(info.output_path), ListRole::OutputPath);
        // The icon is set again only when the suffix changes. The validity test tells a new cell
        // from one whose stored suffix is empty, as both read as an empty string.
        if (first->data(ListRole::IconSuffix).toString() != suffix || first->icon().isNull() ||
            !first->data(ListRole::IconSuffix).isValid()) {
            first->setIcon(iconForFile(shownName == url ? QString() : shownName));
            first->setData(suffix, ListRole::IconSuffix);
        }

        const int64_t total = info.total_size;
        // An unknown or zero size gives 0 percent and avoids a division by zero; 300 of 1200 bytes
        // give 25.
        const double percent =
            total > 0 ? static_cast<double>(info.downloaded.load()) / static_cast<double>(total) * 100.0 : 0.0;
        const bool downloading = state == static_cast<int>(DownloadState::Downloading);
        // Only a queued download carries the mark.
        cells[QueueMark]->setText(state == static_cast<int>(DownloadState::Queued) ? tr("K") : QString());
        cells[Size]->setText(total >= 1 ? formatBytes(static_cast<uint64_t>(total), 1) : QString());
        cells[Status]->setText(statusText(state, percent));
        cells[Status]->setData(percent, ListRole::Percent);
        // The reason of a failure or of the next try, where the eye goes.
        const QString reason = failedOrRetrying ? translateEngineMessage(info.error_message) : QString();
        cells[Status]->setToolTip(reason);
        cells[Remaining]->setText(downloading && eta > 0 ? remainingTimeText(eta) : QString());
        cells[Rate]->setText(downloading && speed > 0 ? formatSpeed(static_cast<uint64_t>(speed), 1) : QString());
        // The time of completion wins over the time of starting; 0 stands for not set, and with
        // neither the cell stays empty.
        const int64_t when = info.completed_at != 0 ? info.completed_at.load() : info.started_at.load();
        cells[LastTry]->setText(
            when != 0 ? QLocale().toString(QDateTime::fromSecsSinceEpoch(engine::ticks_to_seconds(when)), "d MMM HH:mm")
                      : QString());
        // A retrying download keeps its content type here, and its reason is only in the tooltip
        // of the status cell.
        cells[Description]->setText(failed ? reason : QString::fromStdString(info.content_type));

        // Id and state go into every cell of the row, so an index from any column can answer for
        // its download.
        const QVariant id(QString::fromStdString(info.id));
        const QVariant stateValue(state);
        // The empty brush takes the tint away again once a download leaves the Downloading state.
        const QBrush background = downloading ? downloadingBrush : QBrush();
        for (int c = 0; c < ColumnCount; ++c) {
            QStandardItem* item = cells[c];
            item->setData(id, ListRole::Id);
            item->setData(stateValue, ListRole::State);
            item->setBackground(background);
            // Each cell gets its final colour in one step: an unchanged value signals no change.
            if (c == Rate) {
                item->setForeground(speedColour);
            } else if (c == Description && failed) {
                item->setForeground(errorColour);
            } else if (c > 0) {
                // The name column is left in the view's normal text colour.
                item->setForeground(dim);
            }
        }
        for (int c : {Size, Remaining, Rate}) cells[c]->setTextAlignment(Qt::Alignment(rightAligned));
        if (r >= static_cast<int>(shown_.size())) shown_.resize(r + 1);
        // Remembered only now that the cells show these values; values must not be used after the
        // move.
        shown_[r] = std::move(values);
        ++r;
    }
    while (model_->rowCount() > r) model_->removeRow(model_->rowCount() - 1);
    // Surplus rows were just cut from the end, and the cache gets the same length.
    if (static_cast<int>(shown_.size()) > r) shown_.resize(r);
}

void DownloadListWidget::setCategory(int id) {
    category_ = id;
    // Refreshes at once, so that the new category does not wait for the next tick.
    refresh();
}

// The text reaches two filters. The proxy applies it immediately to the rows already in the model,
// and refresh() reads searchText_ at the next tick to decide which tasks get a row at all, so a
// row has to pass both.
void DownloadListWidget::setSearchText(const QString& text) {
    searchText_ = text;
    proxy_->setFilterFixedString(text);
}

// Whole rows are selected, so taking column 0 yields each download once. The ids come through the
// proxy's data and stay right under any sorting. The order is that of the selection, not
// necessarily the one on screen.
QStringList DownloadListWidget::selectedIds() const {
    QStringList ids;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (index.column() == 0) ids << index.data(ListRole::Id).toString();
    }
    return ids;
}

// With several rows selected this is the first one the selection lists; with none it is an empty
// string, and callers then check the task they get for null.
QString DownloadListWidget::selectedTaskId() const {
    const QStringList ids = selectedIds();
    return ids.isEmpty() ? QString() : ids.first();
}

// The result of each call is dropped, so a download that refuses does not keep the others from
// being handled. The pause, resume and retry actions work alike.
void DownloadListWidget::cancelSelected() {
    for (const QString& id : selectedIds()) (void)manager_->cancel_task(id.toStdString());
}

void DownloadListWidget::pauseSelected() {
    for (const QString& id : selectedIds()) (void)manager_->pause_task(id.toStdString());
}

void DownloadListWidget::resumeSelected() {
    for (const QString& id : selectedIds()) (void)manager_->start_task(id.toStdString());
}

void DownloadListWidget::retrySelected() {
    for (const QString& id : selectedIds()) (void)manager_->retry_task(id.toStdString());
}

// A single download is asked about only while it is downloading and otherwise goes at once;
// several are asked about together, once, whatever their states.
void DownloadListWidget::removeSelected() {
    // The ids are taken before any question appears. The timer keeps refreshing behind the dialog
    // and may move rows, but the ids still name the downloads the user chose.
    const QStringList ids = selectedIds();
    if (ids.isEmpty()) return;
    if (ids.size() == 1) {
        const auto task = manager_->get_task(ids.first().toStdString());
        // A task that is already gone needs no question; the removal below still runs for its id.
        if (task && task->state() == DownloadState::Downloading &&
            QMessageBox::question(this, tr("İndirmeyi Sil"),
                                  tr("Bu indirme devam ediyor. Silmek istediğine emin misin?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes) {
            return;
        }
    } else if (QMessageBox::question(this, tr("İndirmeleri Sil"),
                                     tr("Seçili %n indirme silinsin mi?", nullptr, static_cast<int>(ids.size())),
                                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    for (const QString& id : ids) {
        (void)manager_->remove_task(id.toStdString());
        // The store may be absent; then only the manager is told.
        if (database_) (void)database_->remove(id.toStdString());
    }
    refresh();
}

// Serves both the double click and the menu. The state is checked here because a double click can
// hit a row in any state.
void DownloadListWidget::openSelectedFile() {
    const auto task = manager_->get_task(selectedTaskId().toStdString());
    if (!task || task->state() != DownloadState::Completed) return;
    const QString path = QString::fromStdString(task->snapshot().output_path);
    // Programs and scripts never run from a click: their folder opens instead.
    if (opensFolderInstead(path)) return showInFolder(path);
    // fromLocalFile escapes characters such as "#" and "?", which would otherwise cut the path
    // short as parts of an address.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DownloadListWidget::openSelectedFolder() {
    const auto task = manager_->get_task(selectedTaskId().toStdString());
    if (!task) return;
    // absolutePath is the folder part, without the file name.
    const QString folder = QFileInfo(QString::fromStdString(task->snapshot().output_path)).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void DownloadListWidget::showProperties() {
    const auto task = manager_->get_task(selectedTaskId().toStdString());
    if (!task) return;
    const engine::DownloadInfo info = task->snapshot();
    // A negative size would become enormous when cast to unsigned: -1 would read as 16384.0 PB. It
    // is shown as 0 instead.
    const int64_t size = std::max<int64_t>(info.total_size, 0);
    // All five values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls a "%20" in a file name or address could be taken for a marker by the next one.
    QString text = tr("Dosya: %1\nKonum: %2\nBoyut: %3\nAdres: %4\nBağlantı: %5")
                       .arg(QString::fromStdString(info.suggested_filename), QString::fromStdString(info.output_path),
                            formatBytes(static_cast<uint64_t>(size), 1), QString::fromStdString(info.url),
                            QString::number(info.segment_count.load()));
    if (info.state == DownloadState::Failed && !info.error_message.empty()) {
        text += '\n' + tr("Hata: %1").arg(translateEngineMessage(info.error_message));
    }
    QMessageBox::information(this, tr("Özellikler"), text, QMessageBox::Ok);
}

// Enter resumes the selected downloads and does not open them. Copy puts their addresses on the
// clipboard, one per line.
void DownloadListWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        removeSelected();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        resumeSelected();
    } else if (event->matches(QKeySequence::Copy)) {
        QStringList urls;
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
            if (index.column() == 0) urls << index.data(ListRole::Url).toString();
        }
        QApplication::clipboard()->setText(urls.join("\n"));
    } else {
        // Keys not used here go to the table, so arrows and select-all keep working.
        QTableView::keyPressEvent(event);
    }
}

// Builds the menu anew each time; exec() blocks until it closes, so the menu can live on the
// stack.
void DownloadListWidget::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* resume = menu.addAction(tr("Devam Et"), this, &DownloadListWidget::resumeSelected);
    QAction* pause = menu.addAction(tr("Durdur"), this, &DownloadListWidget::pauseSelected);
    QAction* cancel = menu.addAction(tr("İptal Et"), this, &DownloadListWidget::cancelSelected);
    menu.addSeparator();
    QAction* retry = menu.addAction(tr("Yeniden Dene"), this, &DownloadListWidget::retrySelected);
    QAction* remove = menu.addAction(tr("Sil"), this, &DownloadListWidget::removeSelected);
    menu.addSeparator();
    QAction* open = menu.addAction(tr("Aç"), this, &DownloadListWidget::openSelectedFile);
    QAction* folder = menu.addAction(tr("Klasörünü Aç"), this, &DownloadListWidget::openSelectedFolder);
    menu.addSeparator();
    QAction* properties = menu.addAction(tr("Özellikler"), this, &DownloadListWidget::showProperties);

    // Read once, before the menu opens. A download may change its state while the menu is up, so
    // the actions cannot rely on these flags.
    const SelectionStates s = selectionStates(selectionModel()->selectedIndexes());
    // Resuming is also offered for failed and cancelled downloads, beside retrying.
    resume->setEnabled(s.any && (s.paused || s.failedOrCancelled));
    pause->setEnabled(s.downloading);
    cancel->setEnabled(s.downloading || s.paused);
    retry->setEnabled(s.failedOrCancelled);
    remove->setEnabled(s.any);
    properties->setEnabled(s.any);
    open->setEnabled(s.completed);
    folder->setEnabled(s.completed);
    menu.exec(event->globalPos());
}

// The cell width the widest "Son Deneme" text of the current language needs: every month, on a
// two-digit day and hour, written as the rows write it.
int DownloadListWidget::lastTryWidth() const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Without this flag the style leaves the text out of its measure.
    option.features |= QStyleOptionViewItem::HasDisplay;
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        // Day 28 exists in every month, so all twelve dates are valid.
        option.text = QLocale().toString(QDateTime(QDate(2000, month, 28), QTime(23, 58)), "d MMM HH:mm");
        widest = std::max(widest, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this).width());
    }
    return widest;
}

// A column never starts narrower than its own header text: the themes' bold, padded headers
// would otherwise clip "Kalan süre" and "Aktarım oranı".
void DownloadListWidget::widenColumnsToHeaders() {
    QHeaderView* header = horizontalHeader();
    // Leaves out the last column, whose width comes from stretching.
    for (int c = 0; c < ColumnCount - 1; ++c) {
        const int needed = std::max(header->sectionSizeHint(c), c == LastTry ? lastTryWidth() : 0);
        // Only ever widens, so a column the user has made broader keeps its width.
        if (header->sectionSize(c) < needed) header->resizeSection(c, needed);
    }
}

void DownloadListWidget::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    // Measured at each show, since the fixed widths of the constructor take no account of font or
    // style.
    widenColumnsToHeaders();
}

void DownloadListWidget::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Both changes alter how much room the texts need.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) widenColumnsToHeaders();
}

// Asks the system for the icon of a short-lived empty file with the same suffix, so the download
// itself need not exist yet. The result is cached by lower-case suffix, so each suffix is looked
// up once.
QIcon DownloadListWidget::iconForFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (const auto it = iconCache_.constFind(suffix); it != iconCache_.constEnd()) return *it;
    // The X's are replaced by a unique part. A name without a suffix borrows "bin" for the lookup
    // but is cached under the empty key. The file is deleted when it goes out of scope.
    QTemporaryFile file(QDir::tempPath() + "/zandrelXXXXXX." + (suffix.isEmpty() ? QStringLiteral("bin") : suffix));
    QIcon icon;
    if (file.open()) {
        icon = QFileIconProvider().icon(QFileInfo(file.fileName()));
    }
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_FileIcon);
    // The fallback icon is cached too, so a failed lookup is not repeated.
    iconCache_.insert(suffix, icon);
    return icon;
}

}  // namespace zandrel::gui

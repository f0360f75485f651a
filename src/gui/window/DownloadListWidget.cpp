/*
 * Shows the downloads as a table and turns clicks, keys and menu choices into calls on the
 * download manager. A one-second timer has the list model read the manager again; a filter proxy
 * sits on that model, and the view shows the proxy. Commands run the other way and by task id: the
 * selection is reduced to the ids of its column 0 cells, and the manager's answer to each id goes
 * to showControlFailure. Column widths come from sample texts, fitted at the first show and only
 * raised by the code after that.
 */
#include "gui/window/DownloadListWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

#include "engine/downloads/download_manager.h"
#include "engine/store/download_database.h"
#include "engine/util/logger.h"
#include "gui/common/ControlFailure.h"
#include "gui/common/FinishedDownloads.h"
#include "gui/common/Formatting.h"
#include "gui/language/Languages.h"
#include "gui/platform/ShowInFolder.h"
#include "gui/window/DownloadFilterModel.h"
#include "gui/window/DownloadRowDelegate.h"

namespace zandrel::gui {

using engine::DownloadState;

// A selected row brings one index per column, so only column 0 is looked at. The flags add up over
// the rows: one paused and one completed row give any, paused and completed together.
SelectionStates selectionStates(const QModelIndexList& selected) {
    SelectionStates s;
    for (const QModelIndex& index : selected) {
        if (index.column() != 0) continue;
        s.any = true;
        switch (static_cast<DownloadState>(index.data(ListRole::State).toInt())) {
            case DownloadState::Downloading: s.downloading = true; break;
            case DownloadState::Paused: s.paused = true; break;
            case DownloadState::Completed: s.completed = true; break;
            case DownloadState::Failed:
            case DownloadState::Cancelled: s.failedOrCancelled = true; break;
            // A row in another state, Retrying for one, sets only `any`, so on its own it leaves
            // just removal and properties enabled in the context menu.
            default: break;
        }
    }
    return s;
}

// The model is built from the member manager_, not from the parameter, which has been moved from
// by then. This relies on manager_ being declared before model_, and model_ before proxy_, in the
// class.
DownloadListWidget::DownloadListWidget(std::shared_ptr<engine::DownloadManager> manager,
                                       std::shared_ptr<engine::DownloadDatabase> database, QWidget* parent)
    : QTableView(parent),
      manager_(std::move(manager)),
      database_(std::move(database)),
      model_(new DownloadListModel(manager_, this)),
      proxy_(new DownloadFilterModel(model_, this)) {
    setModel(proxy_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Unsorted until the user clicks a header: the rows keep the order of adding.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // The sort indicator has to be cleared before this call, because enabling sorting sorts at
    // once by the section the indicator points to.
    setSortingEnabled(true);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setIconSize(QSize(18, 18));
    setWordWrap(false);
    // Tab goes on to the next control, as in any list, instead of from cell to cell.
    setTabKeyNavigation(false);
    setItemDelegate(new DownloadRowDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(32);
    QHeaderView* header = horizontalHeader();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsMovable(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Only the weight: family and size follow the program's font.
    QFont headerFont;
    headerFont.setWeight(QFont::DemiBold);
    header->setFont(headerFont);
    // Until the first show fits them to the language and the window.
    const int widths[] = {220, 26, 80, 165, 80, 100, 100};
    for (int c = 0; c < 7; ++c) setColumnWidth(c, widths[c]);
    connect(this, &QAbstractItemView::doubleClicked, this, &DownloadListWidget::openSelectedFile);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport()->mapToGlobal(pos));
        // Under the custom policy the view emits a signal instead of calling contextMenuEvent, so
        // the handler is called by hand with an event built here. A scroll area reports the
        // position in viewport coordinates, hence the mapping through viewport().
        contextMenuEvent(&event);
    });
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &DownloadListWidget::refresh);
    timer_->start();
    ZLOG_DBG("DownloadListWidget initialized");
}

void DownloadListWidget::refresh() { model_->refresh(); }

// The model is read again first, so that the new filter works on current states and not on ones up
// to a second old.
void DownloadListWidget::setCategory(Category category) {
    refresh();
    proxy_->setCategory(category);
}

void DownloadListWidget::setSearchText(const QString& text) { proxy_->setSearchText(text); }

// The ids are copies, so a caller can go on looping over them while rows or the selection change.
// They come in the selection's order, which need not be the order on screen.
QStringList DownloadListWidget::selectedIds() const {
    QStringList ids;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (index.column() == 0) ids << index.data(ListRole::Id).toString();
    }
    return ids;
}

// With several rows selected this is the first id in the selection's order, so opening a file,
// opening its folder and showing properties act on one download only. With none selected it is an
// empty string.
QString DownloadListWidget::selectedTaskId() const {
    const QStringList ids = selectedIds();
    return ids.isEmpty() ? QString() : ids.first();
}

// The loop has no early exit: a failure on one id does not keep the next one from being tried. The
// pause, resume and retry slots work the same way.
void DownloadListWidget::cancelSelected() {
    for (const QString& id : selectedIds()) showControlFailure(this, manager_->cancel_task(id.toStdString()));
}

void DownloadListWidget::pauseSelected() {
    for (const QString& id : selectedIds()) showControlFailure(this, manager_->pause_task(id.toStdString()));
}

void DownloadListWidget::resumeSelected() {
    for (const QString& id : selectedIds()) showControlFailure(this, manager_->start_task(id.toStdString()));
}

void DownloadListWidget::retrySelected() {
    for (const QString& id : selectedIds()) showControlFailure(this, manager_->retry_task(id.toStdString()));
}

// The ids are taken once, before any question. A message box runs its own event loop, in which the
// timer keeps refreshing the rows, and the answer must apply to the downloads that were asked
// about.
void DownloadListWidget::removeSelected() {
    const QStringList ids = selectedIds();
    if (ids.isEmpty()) return;
    // A single download is asked about only while it is downloading; a paused or completed one
    // goes without a question. Two or more are asked about whatever their states.
    if (ids.size() == 1) {
        const auto task = manager_->get_task(ids.first().toStdString());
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
        showControlFailure(this, manager_->remove_task(id.toStdString()));
        if (database_) showControlFailure(this, database_->remove(id.toStdString()));
    }
    // Shows the removal at once instead of at the next tick of the timer.
    refresh();
}

// Also the slot for a double click, whose index is dropped: the selected row counts. Nothing
// happens unless the download is completed.
void DownloadListWidget::openSelectedFile() {
    const auto task = manager_->get_task(selectedTaskId().toStdString());
    if (!task || task->state() != DownloadState::Completed) return;
    const QString path = QString::fromStdString(task->snapshot().output_path);
    // Programs and scripts never run from a click: their folder opens instead.
    if (opensFolderInstead(path)) return showInFolder(path);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DownloadListWidget::openSelectedFolder() {
    const auto task = manager_->get_task(selectedTaskId().toStdString());
    if (!task) return;
    const engine::DownloadInfo info = task->snapshot();
    const QString path = QString::fromStdString(info.output_path);
    // A download that is itself a folder opens as it is; for a file, its parent opens, so /d/a.zip
    // gives /d.
    const QString folder = info.output_is_folder ? path : QFileInfo(path).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void DownloadListWidget::showProperties() {
    const auto task = manager_->get_task(selectedTaskId().toStdString());
    if (!task) return;
    const engine::DownloadInfo info = task->snapshot();
    // A negative size must not reach the unsigned cast below, where -1 would become an enormous
    // number; it is shown as 0.
    const int64_t size = std::max<int64_t>(info.total_size, 0);
    // All values go into one arg() call, which fills the placeholders in a single pass. With
    // chained calls, a "%20" in the address or a "%1" in a file name could be taken for a
    // placeholder.
    QString text = tr("Dosya: %1\nKonum: %2\nBoyut: %3\nAdres: %4\nBağlantı: %5")
                       .arg(QString::fromStdString(info.suggested_filename), QString::fromStdString(info.output_path),
                            formatBytes(static_cast<uint64_t>(size), 1), QString::fromStdString(info.url),
                            QString::number(info.segment_count.load()));
    if (info.state == DownloadState::Failed && !info.error.empty()) {
        text += '\n' + tr("Hata: %1").arg(translateEngineError(info.error));
    }
    QMessageBox::information(this, tr("Özellikler"), text, QMessageBox::Ok);
}

void DownloadListWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        removeSelected();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        resumeSelected();
    } else if (event->matches(QKeySequence::Copy)) {
        // Takes the place of the view's own copy, which would take the current cell's text: here
        // the addresses of the selected rows are copied, one per line.
        QStringList urls;
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
            if (index.column() == 0) urls << index.data(ListRole::Url).toString();
        }
        QApplication::clipboard()->setText(urls.join("\n"));
    } else {
        QTableView::keyPressEvent(event);
    }
}

// The rows are what the keys walk: Home and End, with Ctrl or without, go to the first and the last
// row and keep the column, so the view never jumps sideways.
QModelIndex DownloadListWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = model()->rowCount();
    if ((action != MoveHome && action != MoveEnd) || rows == 0) return QTableView::moveCursor(action, modifiers);
    // Without a current cell the column shown first is used. The user can move sections, so that
    // need not be logical column 0.
    const int column = currentIndex().isValid() ? currentIndex().column() : horizontalHeader()->logicalIndex(0);
    return model()->index(action == MoveHome ? 0 : rows - 1, column);
}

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

    // An action is enabled as soon as one selected row fits it, yet its slot passes on every
    // selected id. With a paused and a completed row, resuming is enabled and start_task is called
    // for both.
    const SelectionStates s = selectionStates(selectionModel()->selectedIndexes());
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

// Asks the style for the size, so the result includes the cell's margins as well as the text in
// the view's font. An empty list gives 0.
int DownloadListWidget::cellWidth(const QStringList& samples) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The style leaves the text out of the size unless this feature is set.
    option.features |= QStyleOptionViewItem::HasDisplay;
    int widest = 0;
    for (const QString& text : samples) {
        option.text = text;
        widest = std::max(widest, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this).width());
    }
    return widest;
}

// Measures fixed sample texts instead of the rows, so the result depends on language, font and
// style but not on what the list holds. Description keeps 0 in both arrays, as it takes the
// remaining room.
DownloadListWidget::Widths DownloadListWidget::neededWidths() const {
    constexpr uint64_t mb = 1024 * 1024;
    QStringList statuses, dates;
    // Covers the states numbered below Retrying, which is measured apart further down. A state
    // added after Retrying in the enum would not be measured here.
    for (int state = 0; state < static_cast<int>(DownloadState::Retrying); ++state)
        statuses << downloadStatusText(static_cast<DownloadState>(state), 100.0);
    // Every month, on a two-digit day and hour, as the rows write it.
    for (int month = 1; month <= 12; ++month)
        dates << shortDateTimeText(QDateTime(QDate(2000, month, 28), QTime(23, 58)));
    // Has to match the horizontal inset of 6 that DownloadRowDelegate::paint gives the bar.
    const int barMargins = 2 * 6;  // the status bar's inset on both sides
    Widths w;
    auto& least = w.least;
    least[Name] = 110;
    least[QueueMark] = cellWidth({model_->headerData(QueueMark, Qt::Horizontal).toString()});
    least[Size] = cellWidth({formatBytes(1023 * mb + 900 * 1024, 1)});
    least[Status] = cellWidth(statuses) + barMargins;
    // 99 hours, 59 minutes and 59 seconds are 359999 seconds, passed as 359999000 milliseconds.
    least[Remaining] = cellWidth({remainingTimeText((99 * 3600 + 59 * 60 + 59) * 1000LL)});
    least[Rate] = cellWidth({formatSpeed(1023 * mb + 900 * 1024, 1)});
    least[LastTry] = cellWidth(dates);
    // Starting from a copy and only raising it keeps `wanted` at or above `least` in each column.
    // The clamp and the shares in fitColumns depend on that.
    w.wanted = least;
    // Waiting to retry is the one long state, and it passes.
    w.wanted[Status] = std::max(least[Status],
                                cellWidth({downloadStatusText(DownloadState::Retrying, 0)}) + barMargins);
    // A header's own text, without the room of a sort arrow that only the sorted column shows.
    QHeaderView* header = horizontalHeader();
    const bool arrows = header->isSortIndicatorShown();
    header->setSortIndicatorShown(false);
    for (int c = 0; c < Description; ++c) w.wanted[c] = std::max(w.wanted[c], header->sectionSizeHint(c));
    header->setSortIndicatorShown(arrows);
    return w;
}

void DownloadListWidget::fitColumns() {
    const Widths w = neededWidths();
    constexpr int descriptionRoom = 170;  // a failure's reason reads there, on two lines
    const int view = viewport()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int least = 0, wanted = 0;
    for (int c = QueueMark; c < Description; ++c) {
        least += w.least[c];
        wanted += w.wanted[c];
    }
    // What the columns between the name and the description may take, shared out by what each
    // wants beyond its least.
    constexpr int nameRoom = 150;
    const int budget = view - nameRoom - descriptionRoom;
    // With a view of 870, the budget is 870 - 150 - 170 = 550. If the columns need 500 at least
    // and want 600, extra is 50, half of the wish. A view of 1000 has a budget of 680 and grants
    // the full 100; a budget below 500 grants 0.
    const int extra = std::clamp(budget - least, 0, wanted - least);
    int given = 0;
    for (int c = QueueMark; c < Description; ++c) {
        // The test avoids a division by zero when no column wants more than its least. A column
        // with least 80 and wanted 100 gets 20 * 50 / 100 = 10 more. Division rounds down, so
        // `given` adds up the real widths and the lost pixels stay in what is left.
        const int more = wanted == least ? 0 : (w.wanted[c] - w.least[c]) * extra / (wanted - least);
        setColumnWidth(c, w.least[c] + more);
        given += w.least[c] + more;
    }
    // The name takes up to half of what is left, short of room less, so that the description keeps
    // its room.
    const int left = view - given;
    // In the example 870 - 550 leaves 320: half is 160, but the description's 170 allows only 150,
    // which the name gets. With 900 left the cap of 300 applies. With 200 left the name still gets
    // its least, and the description loses room.
    setColumnWidth(Name, std::clamp(std::min(left / 2, left - descriptionRoom), w.least[Name], 300));
}

// A column never stays narrower than its common values ask for, also after the font or the style
// changed.
void DownloadListWidget::widenColumnsToNeeds() {
    const Widths w = neededWidths();
    // A column the user made wider keeps its width, and the description is left out because it has
    // no least width.
    for (int c = 0; c < Description; ++c) {
        if (columnWidth(c) < w.least[c]) setColumnWidth(c, w.least[c]);
    }
}

void DownloadListWidget::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    // The exchange returns the old value and sets the flag, so the full fit happens once, when the
    // viewport has its size. A later show, such as a return from the tray, keeps the user's widths
    // unless they are too narrow.
    if (!std::exchange(fitted_, true)) fitColumns();
    else
        widenColumnsToNeeds();
}

void DownloadListWidget::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Leaves fitted_ alone, so a change that arrives before the first show does not replace the
    // full fit.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) widenColumnsToNeeds();
}

}  // namespace zandrel::gui

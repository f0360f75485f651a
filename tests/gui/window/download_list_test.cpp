#include "gui/window/DownloadListWidget.h"

#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

#include <set>

#include "engine/util/clock.h"
#include "gui/common/Formatting.h"
#include "gui/gui_fixture.h"
#include "gui/window/MainWindow.h"

namespace zandrel::test {
namespace {

using engine::DownloadState;
using gui::Category;
using gui::DownloadListWidget;
namespace ListRole = gui::ListRole;

// Units step by 1024: 1023 is still written in bytes, and 1536 is 1.5 KB. PB is the largest unit,
// so 2^60 bytes become 1024.0 PB instead of moving up once more. The second number is the count of
// decimals, and 0 drops the point too, as in "5 TB".
TEST(ByteTexts, FormatBytesAndSpeed) {
    const std::tuple<uint64_t, int, QString> bytes[] = {
        {0, 1, "0.0 B"},         {1023, 1, "1023.0 B"},        {1536, 1, "1.5 KB"},
        {1048576, 2, "1.00 MB"}, {1ULL << 60, 1, "1024.0 PB"}, {5ULL << 40, 0, "5 TB"},
    };
    for (const auto& [n, d, text] : bytes) EXPECT_EQ(gui::formatBytes(n, d), text);
    const std::pair<uint64_t, QString> speeds[] = {
        {0, "0.0 B/s"}, {1023, "1023.0 B/s"}, {1536, "1.5 KB/s"}, {1048576, "1.0 MB/s"}};
    for (const auto& [n, text] : speeds) EXPECT_EQ(gui::formatSpeed(n, 1), text);
    // Milliseconds are cut down to whole seconds, not rounded, so 59'999 stays at 00:59. The hours
    // part appears only once there is a full hour: 61'000 gives 01:01, 3'600'000 gives 01:00:00.
    const std::pair<int64_t, QString> remaining[] = {{59'999, "00:59"}, {3'600'000, "01:00:00"}, {61'000, "01:01"}};
    for (const auto& [ms, text] : remaining) EXPECT_EQ(gui::remainingTimeText(ms), text);
}

// The same four values are written in six languages, which differ in the decimal sign, the place
// of the percent sign, the unit names and, for Arabic, the digits themselves.
TEST(ByteTexts, NumbersPercentsAndUnitsFollowTheLanguage) {
    struct Case {
        QString lang, percent, bytes, speed, remaining, seconds;
    };
    // The no-break space, which looks like a plain space in a failure message but does not compare
    // equal to one. German, French and Russian put it before the percent sign, and French also
    // before the unit.
    const QString nb = QString(QChar(0xa0));
    const Case cases[] = {
        {"tr", "%37,66", "1,5 KB", "1,5 KB/s", "01:05", "1 dk 5 sn"},
        {"en", "37.66%", "1.5 KB", "1.5 KB/s", "01:05", "1 min 5 s"},
        {"de", "37,66" + nb + "%", "1,5 KB", "1,5 KB/s", "01:05", "1 Min. 5 Sek."},
        {"fr", "37,66" + nb + "%", "1,5" + nb + "Ko", "1,5" + nb + "Ko/s", "01:05", "1 min 5 s"},
        {"ru", "37,66" + nb + "%", "1,5 КБ", "1,5 КБ/с", "01:05", "1 мин 5 с"},
        {"ar", "٣٧٫٦٦٪", "١٫٥ ك.ب", "١٫٥ ك.ب/ث", "٠١:٠٥", "١ د ٥ ث"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang.toStdString());
        WithLanguage with(c.lang);
        EXPECT_EQ(gui::percentText(37.66).toStdString(), c.percent.toStdString());
        EXPECT_EQ(gui::formatBytes(1536, 1).toStdString(), c.bytes.toStdString());
        EXPECT_EQ(gui::formatSpeed(1536, 1).toStdString(), c.speed.toStdString());
        // 65'000 ms is one minute and five seconds. remainingTimeText() writes it as a clock,
        // 01:05, and formatRemainingTime() writes it with units.
        EXPECT_EQ(gui::remainingTimeText(65'000).toStdString(), c.remaining.toStdString());
        EXPECT_EQ(gui::formatRemainingTime(65'000).toStdString(), c.seconds.toStdString());
    }
    // 1023 is the largest whole number below a unit step, so it is the case with four digits where
    // English number formatting could put in a comma.
    WithLanguage with("en");
    EXPECT_EQ(gui::formatBytes(1023, 1).toStdString(), "1023.0 B");  // no group separator
}

// Helpers that find rows by download id, so a test does not depend on where a row stands. rowOf(),
// at(), cell() and foreground() read the source model, where filtering hides nothing; shownIds(),
// selectedIds() and select() work with what the view shows.
class DownloadList : public ManagerFixture {
protected:
    gui::DownloadListModel* model(DownloadListWidget& list) { return list.sourceModel(); }
    // Returns the row in the source model, or -1 when the id is not listed. The number is not
    // valid for list.model(), which may filter and reorder.
    int rowOf(DownloadListWidget& list, const std::string& id) {
        for (int r = 0; r < model(list)->rowCount(); ++r) {
            if (model(list)->index(r, 0).data(ListRole::Id).toString().toStdString() == id) return r;
        }
        return -1;
    }
    QModelIndex at(DownloadListWidget& list, const std::string& id, int column) {
        return model(list)->index(rowOf(list, id), column);
    }
    // A download without a row gives "<missing>" and not an empty text, so a check that a cell is
    // empty cannot pass just because the row is gone.
    QString cell(DownloadListWidget& list, const std::string& id, int column) {
        const int r = rowOf(list, id);
        return r < 0 ? QString("<missing>") : at(list, id, column).data().toString();
    }
    QColor foreground(DownloadListWidget& list, const std::string& id, int column) {
        return at(list, id, column).data(Qt::ForegroundRole).value<QBrush>().color();
    }
    // The ids of the rows the user sees, top to bottom.
    std::vector<std::string> shownIds(DownloadListWidget& list) {
        std::vector<std::string> ids;
        // list.model() is the proxy, so these rows come after the category and search filters, in
        // the order on screen.
        for (int r = 0; r < list.model()->rowCount(); ++r)
            ids.push_back(list.model()->index(r, 0).data(ListRole::Id).toString().toStdString());
        return ids;
    }
    // selectedRows() counts a row only when it is selected across its columns, which is why
    // select() uses the Rows flag. The order of the result need not be the order on screen, so the
    // tests compare it with a single id.
    std::vector<std::string> selectedIds(DownloadListWidget& list) {
        std::vector<std::string> ids;
        for (const QModelIndex& index : list.selectionModel()->selectedRows())
            ids.push_back(index.data(ListRole::Id).toString().toStdString());
        return ids;
    }
    // Replaces the selection with the given ids. Each one is looked up in the source model and
    // mapped to the proxy, because the selection model belongs to the view and takes only indexes
    // of the view's model. An id that the filter hides maps to an invalid index and adds nothing.
    void select(DownloadListWidget& list, const std::vector<std::string>& ids) {
        list.clearSelection();
        for (const auto& id : ids) {
            const QModelIndex source = model(list)->index(rowOf(list, id), 0);
            const QModelIndex index = qobject_cast<QSortFilterProxyModel*>(list.model())->mapFromSource(source);
            list.selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
};

TEST_F(DownloadList, RowsShowEveryStateFromARealManager) {
    serve("/done.zip", 2000, {{"headers", {{"Content-Type", "application/zip"}}}});
    serve("/slow.mp4", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    const std::string done = download("/done.zip", DownloadState::Completed);
    const std::string running = download("/slow.mp4", DownloadState::Downloading);
    const std::string failed = download("/missing.pdf", DownloadState::Failed);
    const std::string pending = *manager->add_download(record("/later"));  // no name yet: its URL shows
    const std::string paused = download("/slow.mp4", DownloadState::Downloading);
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(paused)->snapshot().downloaded > 0; }));
    ASSERT_TRUE(manager->pause_task(paused));
    manager->max_concurrent = 1;  // keeps the queued one waiting behind the running one
    ASSERT_TRUE(manager->queue_task(pending));
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(running)->speed() > 0; }));

    DownloadListWidget list(manager, database);
    list.refresh();
    ASSERT_EQ(model(list)->rowCount(), 5);
    EXPECT_EQ(cell(list, done, 0), "done.zip");
    EXPECT_EQ(cell(list, done, 2), "2.0 KB");
    EXPECT_EQ(cell(list, done, 3), "Tamamlandı");
    EXPECT_EQ(cell(list, done, 7), "application/zip");
    EXPECT_FALSE(cell(list, done, 6).isEmpty());
    EXPECT_TRUE(cell(list, running, 3).startsWith("%"));
    EXPECT_TRUE(cell(list, running, 5).endsWith("/s"));
    EXPECT_EQ(cell(list, failed, 3), "Hata");
    EXPECT_EQ(cell(list, failed, 0), "missing.pdf");
    EXPECT_EQ(cell(list, failed, 7), "The server has no such file (HTTP 404)");
    EXPECT_TRUE(cell(list, paused, 3).endsWith(" Durduruldu"));
    EXPECT_TRUE(cell(list, paused, 4).isEmpty());
    EXPECT_TRUE(cell(list, paused, 5).isEmpty());
    EXPECT_EQ(cell(list, pending, 0), QString::fromStdString(server.url("/later")));
    EXPECT_EQ(cell(list, pending, 1), "K");
    EXPECT_EQ(cell(list, pending, 3), "Kuyrukta");
    EXPECT_TRUE(cell(list, pending, 2).isEmpty());
    EXPECT_TRUE(cell(list, pending, 6).isEmpty());

    const int r = rowOf(list, running);
    for (int c = 0; c < DownloadListWidget::ColumnCount; ++c) {
        const QModelIndex index = model(list)->index(r, c);
        EXPECT_EQ(index.data(ListRole::Id).toString().toStdString(), running);
        EXPECT_EQ(index.data(ListRole::State).toInt(), static_cast<int>(DownloadState::Downloading));
        EXPECT_EQ(index.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(45, 118, 232, 28));
    }
    EXPECT_GT(model(list)->index(r, 3).data(ListRole::Percent).toDouble(), 0.0);
    EXPECT_EQ(at(list, done, 0).data(ListRole::IconSuffix).toString(), "zip");
    EXPECT_EQ(Qt::Alignment(at(list, done, 2).data(Qt::TextAlignmentRole).toInt()),
              Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(at(list, done, 0).data(Qt::BackgroundRole).value<QBrush>().style(), Qt::NoBrush);

    // Light palette colours (the fixture's palette is Fusion's light one).
    QApplication::setPalette(QPalette(QColor(243, 245, 248)));
    list.refresh();
    EXPECT_EQ(foreground(list, failed, 7), QColor(196, 43, 43));
    EXPECT_EQ(foreground(list, running, 5), QColor(20, 135, 80));
    EXPECT_EQ(foreground(list, done, 3), QColor(88, 96, 110));
    QApplication::setPalette(QPalette(QColor(21, 24, 30)));
    list.refresh();
    EXPECT_EQ(foreground(list, failed, 7), QColor(240, 120, 120));
    EXPECT_EQ(foreground(list, done, 3), QColor(168, 174, 184));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// The dock's file-type entries and the engine's category folders are one table: a type the
// engine files under a folder is listed under the matching entry.
// A failure reads as a sentence of the user's language where the eye goes: the status cell's tool
// tip, the description, the properties box; the row carries the file's name from its address.
TEST_F(DownloadList, FailureReasonsReadAsSentencesWhereTheEyeGoes) {
    WithLanguage with("de");
    server.route("/busy/archive.zip", {{"status", 503}});
    const std::string failed = download("/files/Quartals%20bericht.pdf", DownloadState::Failed);
    // A folder nothing can be written into: the sentence names the file it could not make.
    serve("/file01.bin", 100);
    engine::DownloadInfo unwritable = record("/file01.bin");
    unwritable.output_path = "/proc/x";
    const std::string noTemp = *manager->add_download(unwritable);
    ASSERT_TRUE(manager->start_task(noTemp));
    // A folder's name is shown as it is written, whatever markup it looks like.
    unwritable.output_path = "/proc/<b>x</b>/";
    const std::string marked = *manager->add_download(unwritable);
    ASSERT_TRUE(manager->start_task(marked));
    ASSERT_TRUE(waitUntil([&] {
        return manager->get_task(noTemp)->state() == DownloadState::Failed &&
               manager->get_task(marked)->state() == DownloadState::Failed;
    }));
    engine::NetworkConfig config;
    config.max_retries = 1;
    config.retry_delay = 600;  // stays in its wait while the list is read
    engine::set_network_config(config);
    const std::string retrying = download("/busy/archive.zip", DownloadState::Retrying);

    DownloadListWidget list(manager, database);
    list.refresh();
    const QString missing = QString::fromUtf8("Der Server hat diese Datei nicht (HTTP 404)");
    EXPECT_EQ(cell(list, failed, 0), "Quartals bericht.pdf");
    EXPECT_EQ(at(list, failed, 0).data(ListRole::IconSuffix).toString(), "pdf");
    EXPECT_EQ(cell(list, failed, 3), "Fehler");
    EXPECT_EQ(at(list, failed, 3).data(Qt::ToolTipRole).toString(), missing);
    EXPECT_EQ(cell(list, failed, 7), missing);
    EXPECT_EQ(at(list, retrying, 3).data(Qt::ToolTipRole).toString(),
              QString::fromUtf8("Der Server ist ausgelastet oder gestört (HTTP 503)"));
    EXPECT_TRUE(cell(list, retrying, 7).isEmpty());
    EXPECT_EQ(cell(list, noTemp, 7),
              QString::fromUtf8("Temporäre Datei kann nicht angelegt werden: /proc/x/file01.bin.zandrelpart"));
    EXPECT_EQ(shownText(at(list, marked, 3).data(Qt::ToolTipRole).toString()),
              QString::fromUtf8("Temporäre Datei kann nicht angelegt werden: /proc/<b>x</b>/file01.bin.zandrelpart"));

    select(list, {failed});
    auto box = answerNextMessageBox(QMessageBox::Ok);
    list.showProperties();
    ASSERT_TRUE(box->seen);
    EXPECT_TRUE(box->text.endsWith("\nFehler: " + missing)) << box->text.toStdString();
    EXPECT_FALSE(box->text.contains("read_file_info")) << box->text.toStdString();
}

// There is one file for each category, so after setCategory() exactly one row may remain, and its
// name must be that of the path. A second row would mean that a type is listed under two entries.
TEST_F(DownloadList, FileCategoriesFollowTheEnginesFolders) {
    const std::pair<const char*, Category> cases[] = {{"/backup.tgz", Category::Compressed},
                                                      {"/letter.odt", Category::Documents},
                                                      {"/voice.opus", Category::Music},
                                                      {"/store.msix", Category::Programs},
                                                      {"/phone.3gp", Category::Videos}};
    for (const auto& [path, category] : cases) {
        serve(path, 100);
        download(path, DownloadState::Completed);
    }
    DownloadListWidget list(manager, database);
    for (const auto& [path, category] : cases) {
        list.setCategory(category);
        ASSERT_EQ(list.model()->rowCount(), 1) << path;
        EXPECT_EQ("/" + list.model()->index(0, 0).data().toString(), path);
    }
}

// Six finished files and one unfinished download make 7 rows. The file without an extension,
// /page, belongs to none of the five type categories and is counted only under All and Finished.
// The upper-case extensions show that case does not matter, and a value outside the enum (42)
// filters nothing, like All.
TEST_F(DownloadList, CategoriesAndSearchFilterTheRows) {
    const char* names[] = {"/a.TAR.GZ", "/notes.TXT", "/song.mp3", "/setup.exe", "/clip.mkv", "/page"};
    std::vector<std::string> ids;
    for (const char* n : names) {
        serve(n, 100);
        ids.push_back(download(n, DownloadState::Completed));
    }
    const std::string unfinished = *manager->add_download(record("/x.zip"));  // not probed: no name
    DownloadListWidget list(manager, database);
    struct Case {
        Category category;
        int rows;
    };
    const Case cases[] = {{Category::All, 7},        {Category::Compressed, 1}, {Category::Documents, 1},
                          {Category::Music, 1},      {Category::Programs, 1},   {Category::Videos, 1},
                          {Category::Unfinished, 1}, {Category::Finished, 6},   {static_cast<Category>(42), 7}};
    for (const auto& c : cases) {
        list.setCategory(c.category);
        EXPECT_EQ(list.model()->rowCount(), c.rows) << static_cast<int>(c.category);
    }
    list.setCategory(Category::Compressed);
    // Only one row and not two: x.zip has no file name yet, and the ending of its URL does not
    // count as a type.
    EXPECT_EQ(shownIds(list), std::vector<std::string>{ids[0]});
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), "a.TAR.GZ");
    list.setCategory(Category::Unfinished);
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), QString::fromStdString(server.url("/x.zip")));

    // The search needs both the task filter and a cell of the row to match.
    list.setCategory(Category::All);
    list.setSearchText("SONG");
    list.refresh();
    EXPECT_EQ(shownIds(list), std::vector<std::string>{ids[2]});
    list.setSearchText("x.zip");  // the unnamed task shows its URL in column 0
    list.refresh();
    EXPECT_EQ(list.model()->rowCount(), 1);
    list.setSearchText("127.0.0.1");  // every URL has it, but named rows show no URL cell
    list.refresh();
    EXPECT_EQ(model(list)->rowCount(), 7);
    EXPECT_EQ(list.model()->rowCount(), 1);
    list.setSearchText("");
}

// Each column sorts by what it shows, not by its text ("20.0 KB" before "3.0 MB" before "900.0 B"),
// with the rows that show nothing there last, whichever way.
TEST_F(DownloadList, ColumnsSortByTheirValuesWithUnknownLast) {
    serve("/small.bin", 900);
    serve("/mid.bin", 20 * 1024);
    serve("/big.bin", 3 * 1024 * 1024);
    serve("/slow.bin", 6 * 1024 * 1024, {{"rate", 32 * 1024}});
    serve("/fast.bin", 5 * 1024 * 1024, {{"rate", 512 * 1024}});
    const std::string small = download("/small.bin", DownloadState::Completed);
    const std::string mid = download("/mid.bin", DownloadState::Completed);
    const std::string big = download("/big.bin", DownloadState::Completed);
    const std::string none = *manager->add_download(record("/never.bin"));
    const std::string slow = download("/slow.bin", DownloadState::Downloading);
    const std::string fast = download("/fast.bin", DownloadState::Downloading);
    ASSERT_TRUE(waitUntil([&] {
        const auto s = manager->get_task(slow), f = manager->get_task(fast);
        return s->speed() > 0 && f->speed() > 4 * s->speed() && s->eta_ms() > f->eta_ms() && f->eta_ms() > 0;
    }));
    DownloadListWidget list(manager, database);
    list.refresh();
    struct Case {
        int column;
        Qt::SortOrder order;
        std::vector<std::string> first;  // the rows on top, in this order
        std::set<std::string> last;      // the rows at the bottom, in any order
    };
    using enum gui::DownloadListModel::Column;
    const Case cases[] = {
        {Size, Qt::AscendingOrder, {small, mid, big, fast, slow}, {none}},
        {Size, Qt::DescendingOrder, {slow, fast, big, mid, small}, {none}},
        {Rate, Qt::AscendingOrder, {slow, fast}, {none}},
        {Rate, Qt::DescendingOrder, {fast, slow}, {none}},
        {Remaining, Qt::AscendingOrder, {fast, slow}, {none}},
        {Remaining, Qt::DescendingOrder, {slow, fast}, {none}},
        {LastTry, Qt::AscendingOrder, {small, mid, big, slow, fast}, {none}},
        {LastTry, Qt::DescendingOrder, {fast, slow, big, mid, small}, {none}},
        {Status, Qt::AscendingOrder, {slow, fast, none}, {small, mid, big}},  // running, waiting, then finished
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " order " << c.order);
        list.sortByColumn(c.column, c.order);
        const std::vector<std::string> shown = shownIds(list);
        ASSERT_EQ(shown.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(c.first.size())), c.first);
        EXPECT_EQ(std::set<std::string>(shown.end() - static_cast<long>(c.last.size()), shown.end()), c.last);
    }
    // Names in the order of the user's language, numbers within them by value.
    list.sortByColumn(Name, Qt::AscendingOrder);
    EXPECT_EQ(list.model()->index(0, Name).data().toString(), "big.bin");
}

// A tick reports only what changed: the running download's progress cells, never the rows that
// stand still, and the selection stays on its download.
TEST_F(DownloadList, RefreshReportsOnlyTheCellsThatChanged) {
    serve("/slow.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    serve("/small.bin", 100);
    const std::string before = download("/small.bin", DownloadState::Completed);
    const std::string running = download("/slow.bin", DownloadState::Downloading);
    const std::string after = download("/small.bin", DownloadState::Completed);
    DownloadListWidget list(manager, database);
    list.refresh();
    select(list, {after});
    QSignalSpy changed(model(list), &QAbstractItemModel::dataChanged);
    QSignalSpy structure(model(list), &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(model(list), &QAbstractItemModel::modelReset);

    const int64_t shown = manager->get_task(running)->downloaded();
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(running)->downloaded() > shown; }));
    list.refresh();
    ASSERT_FALSE(changed.isEmpty());
    for (const QList<QVariant>& signal : changed) {
        const auto first = signal[0].value<QModelIndex>(), last = signal[1].value<QModelIndex>();
        EXPECT_EQ(first.row(), rowOf(list, running));
        EXPECT_EQ(last.row(), first.row());
        EXPECT_GE(first.column(), DownloadListWidget::Status);
        EXPECT_LE(last.column(), DownloadListWidget::Rate);
    }
    EXPECT_EQ(selectedIds(list), std::vector<std::string>{after});

    // Paused, the row is recoloured once; then nothing moves and nothing is reported. The pause
    // does not wait for the run, whose last bytes and speed may still land: it is waited for here.
    ASSERT_TRUE(manager->pause_task(running));
    manager->get_task(running)->join_thread();
    list.refresh();
    changed.clear();
    list.refresh();
    list.refresh();
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(structure.isEmpty());
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_EQ(cell(list, before, 3), "Tamamlandı");
    EXPECT_EQ(selectedIds(list), std::vector<std::string>{after});
}

// Downloads that come and go insert and remove their own rows; the others keep theirs, their
// order and the selection.
TEST_F(DownloadList, AddedAndRemovedDownloadsInsertAndRemoveTheirRows) {
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(*manager->add_download(record("/file-" + std::to_string(i))));
    DownloadListWidget list(manager, database);
    QSignalSpy inserted(model(list), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model(list), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model(list), &QAbstractItemModel::modelReset);
    list.refresh();
    // Three new downloads arrive as one block, rows 0 to 2, in a single signal. Its arguments
    // after the parent are the first and the last row.
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 2);

    select(list, {ids[2]});
    ids.push_back(*manager->add_download(record("/file-3")));
    ids.push_back(*manager->add_download(record("/file-4")));
    ASSERT_TRUE(manager->remove_task(ids[1]));
    // One refresh handles both changes, the removal first. Row 1 goes, which leaves ids[0] and
    // ids[2] in rows 0 and 1, and the two new downloads then go in as rows 2 to 3. Inserted before
    // the removal they would have been rows 3 to 4.
    list.refresh();
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 1);
    ASSERT_EQ(inserted.size(), 2);
    EXPECT_EQ(inserted[1][1].toInt(), 2);
    EXPECT_EQ(inserted[1][2].toInt(), 3);
    EXPECT_EQ(shownIds(list), (std::vector<std::string>{ids[0], ids[2], ids[3], ids[4]}));
    EXPECT_EQ(cell(list, ids[3], 0), QString::fromStdString(server.url("/file-3")));
    EXPECT_EQ(selectedIds(list), std::vector<std::string>{ids[2]});

    // ids[1] is already gone from the manager, so the result is ignored here.
    for (const std::string& id : ids) (void)manager->remove_task(id);
    list.refresh();
    EXPECT_EQ(model(list)->rowCount(), 0);
    // A model reset would make the view drop its selection, so even emptying the list has to go
    // through row removals.
    EXPECT_TRUE(reset.isEmpty());
}

// A download that finishes while listed is reported once; one finished before it was first
// listed is not (the window opens finished files from this).
TEST_F(DownloadList, FinishingIsReportedOnceForADownloadSeenBefore) {
    serve("/small.bin", 100);
    const std::string earlier = download("/small.bin", DownloadState::Completed);
    const std::string later = *manager->add_download(record("/small.bin"));
    DownloadListWidget list(manager, database);
    QSignalSpy finished(model(list), &gui::DownloadListModel::downloadFinished);
    // This refresh must come before the start: it lets the list see the download unfinished.
    // Listed first when already complete, it would count as finished earlier, like the other one,
    // and not be reported.
    list.refresh();
    ASSERT_TRUE(manager->start_task(later));
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(later)->state() == DownloadState::Completed; }));
    list.refresh();
    // The second refresh finds the same completed state and must not report it again.
    list.refresh();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].toString().toStdString(), later);
}

// Removing asks first for a running download and for several at once, but not for a single paused
// one. Answering No must leave the download in the manager.
TEST_F(DownloadList, RemovingAsksOnlyWhenItShould) {
    serve("/slow.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    serve("/small.bin", 100);
    const std::string running = download("/slow.bin", DownloadState::Downloading);
    const std::string a = download("/small.bin", DownloadState::Completed);
    const std::string b = download("/small.bin", DownloadState::Completed);
    const std::string c = download("/small.bin", DownloadState::Completed);
    ASSERT_TRUE(database->exec("INSERT INTO downloads (id, url, added_at) VALUES ('" + a + "', 'u', 1);"));
    DownloadListWidget list(manager, database);
    list.refresh();

    select(list, {running});
    auto no = answerNextMessageBox(QMessageBox::No);
    list.removeSelected();
    EXPECT_TRUE(no->seen);
    EXPECT_EQ(no->title, "İndirmeyi Sil");
    EXPECT_TRUE(manager->get_task(running));

    select(list, {a, b, c});
    auto yes = answerNextMessageBox(QMessageBox::Yes);
    list.removeSelected();
    EXPECT_EQ(yes->text, "Seçili 3 indirme silinsin mi?");
    EXPECT_FALSE(manager->get_task(a));
    // The rows are counted without a refresh in between, so removeSelected() has to bring the list
    // up to date itself.
    EXPECT_EQ(model(list)->rowCount(), 1);

    ASSERT_TRUE(manager->pause_task(running));
    list.refresh();
    select(list, {running});
    list.removeSelected();  // paused: no question
    EXPECT_FALSE(manager->get_task(running));
    EXPECT_EQ(model(list)->rowCount(), 0);
}

TEST_F(DownloadList, KeysOnASelectedRowEditNothing) {
    serve("/one.bin", 10);
    const std::string id = download("/one.bin", DownloadState::Completed);
    DownloadListWidget list(manager, database);
    list.refresh();
    list.show();
    // A letter key and F2 are two usual ways to open an editor in an item view.
    for (Qt::Key key : {Qt::Key_X, Qt::Key_F2}) {
        select(list, {id});
        // Editing keys act on the current cell, and select() sets only the selection, so the
        // current cell is set as well.
        list.setCurrentIndex(list.selectionModel()->selectedIndexes().first());
        QTest::keyClick(&list, key);
        // If an editor does open, a new name is typed and confirmed, so that the check of the cell
        // below would show the change. If none opens, the name is simply unchanged.
        if (auto* editor = list.viewport()->findChild<QLineEdit*>()) {
            QTest::keyClicks(editor, "renamed");
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();  // the delegate commits in a queued call
        }
        list.refresh();
        EXPECT_EQ(cell(list, id, 0), "one.bin") << key;
    }
    for (int c = 0; c < DownloadListWidget::ColumnCount; ++c) {
        EXPECT_FALSE(model(list)->index(0, c).flags().testFlag(Qt::ItemIsEditable)) << c;
    }
}

// The keys walk rows: Home and End (also with Ctrl) go to the first and last row without scrolling
// sideways, and Tab leaves the list for the next control.
TEST_F(DownloadList, KeysWalkRowsAndTabLeavesTheList) {
    serve("/one.bin", 10);
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(download("/one.bin", DownloadState::Completed));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new DownloadListWidget(manager, database);
    auto* next = new QLineEdit;
    layout->addWidget(list);
    layout->addWidget(next);
    window.resize(400, 300);  // narrower than the columns: a sideways jump would show
    list->refresh();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, 0));
    struct Step {
        QKeyCombination key;
        int row;
    };
    const Step steps[] = {{Qt::ControlModifier | Qt::Key_End, 2},
                          {Qt::ControlModifier | Qt::Key_Home, 0},
                          {QKeyCombination(Qt::Key_End), 2},
                          {QKeyCombination(Qt::Key_Home), 0}};
    for (const auto& step : steps) {
        QTest::keyClick(list, step.key.key(), step.key.keyboardModifiers());
        EXPECT_EQ(list->currentIndex().row(), step.row) << step.key.toCombined();
        EXPECT_EQ(list->currentIndex().column(), 0) << step.key.toCombined();
        EXPECT_EQ(list->horizontalScrollBar()->value(), 0) << step.key.toCombined();
    }
    EXPECT_EQ(selectedIds(*list), std::vector<std::string>{ids[0]});
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    QTest::keyClick(next, Qt::Key_Backtab);
    EXPECT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
}

// The copied text is the download's URL, not the name that the row shows. With nothing selected
// the clipboard must end up empty instead of keeping the URL copied before.
TEST_F(DownloadList, CopyPutsTheSelectedUrlsOnTheClipboard) {
    serve("/one.bin", 10);
    const std::string id = download("/one.bin", DownloadState::Completed);
    DownloadListWidget list(manager, database);
    list.refresh();
    select(list, {id});
    QTest::keySequence(&list, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(server.url("/one.bin")));
    list.clearSelection();
    QTest::keySequence(&list, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "");
}

// The "Son Deneme" column shows a date and time whole from the start, in every language and at
// a larger font, whatever the month.
TEST_F(DownloadList, LastTryColumnFitsADateAndTimeInEveryLanguage) {
    // One record for each month, because the width of a date text can change with the month. Day
    // 28 exists in all of them, and 23:58 has two digits in both parts.
    for (int month = 1; month <= 12; ++month) {
        engine::DownloadInfo info = record("/never.bin");
        info.completed_at =
            engine::seconds_to_ticks(QDateTime(QDate(2023, month, 28), QTime(23, 58)).toSecsSinceEpoch());
        ASSERT_TRUE(manager->add_download(info));
    }
    const QFont font = QApplication::font();
    for (const char* lang : {"tr", "en", "es", "pt_BR", "ru", "ar", "de", "fr", "id", "vi"}) {
        for (const int points : {9, 12}) {
            SCOPED_TRACE(testing::Message() << lang << " " << points << " pt");
            WithLanguage language(lang);
            // The font is set before the list is built, so the column's starting width is worked
            // out with the language and size under test.
            QApplication::setFont(QFont(font.family(), points));
            DownloadListWidget list(manager, database);
            // The width asked for by the texts is measured on rows that the view has laid out, so
            // the list gets enough height for twelve rows and is shown first.
            list.resize(1200, 900);
            list.refresh();
            list.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
            // What the cells' own texts ask for, as a double-click on the column's edge would size it.
            EXPECT_LE(static_cast<QAbstractItemView&>(list).sizeHintForColumn(DownloadListWidget::LastTry),
                      list.columnWidth(DownloadListWidget::LastTry));
        }
    }
    // The font is shared by the whole application, so the one saved before the loop is put back.
    QApplication::setFont(font);
}

}  // namespace
}  // namespace zandrel::test

/*
 * Drives real download progress windows with simulated clicks and checks what they show and what
 * they change in the manager, then paints the segment bar by itself and reads its pixels. The
 * fixture registers a download against a test server route, may start it, and opens a window on
 * its id; the window and the test then both look at the same task. Most routes are slowed so that
 * a download is still running while the test acts on it. Waits go through waitUntil, while checks
 * straight after a click demand that the window reacts without waiting for a poll. Expected texts
 * are mostly the Turkish ones, so a reworded translation has to be changed here too.
 */
#include "gui/dialogs/DownloadProgressDialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <map>

#include "engine/http/rate_limiter.h"
#include "gui/common/Formatting.h"
#include "gui/dialogs/SegmentBar.h"
#include "gui/gui_fixture.h"

namespace zandrel::test {
namespace {

using engine::DownloadState;
using gui::DownloadProgressDialog;

// Tracks one window at a time. Opening another does not delete the previous one, so tests that
// open several delete the old one first or check that it has deleted itself.
class ProgressWindow : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // Settings are shared by all tests here: one saves the choice to show the details and
        // another expects them hidden at first, so both ends of a test clear them.
        QSettings().clear();
    }
    void TearDown() override {
        // Harmless when the window has already deleted itself, since the pointer is null by then.
        // It comes before the base teardown because the window was built on the fixture's manager.
        delete window.data();
        QSettings().clear();
        ManagerFixture::TearDown();
    }

    // Opens the window as the download information dialog does, with the desktop replaced.
    void open(const std::string& id) {
        window = new DownloadProgressDialog(manager, id);
        // Records the URL and reports success, so a test can compare what would have been opened
        // without any application starting.
        window->setDesktopOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        window->setFolderShower([this](const QString& path) { shown << path; });
        window->show();
    }
    // Registers a download without starting it and returns its id. A limit of 0 means none. The
    // result is dereferenced unchecked, so the manager has to accept the record.
    std::string add(const std::string& path, uint32_t segments = 1, int64_t limit = 0) {
        engine::DownloadInfo info = record(path);
        info.segment_count = segments;
        info.speed_limit = limit;
        return *manager->add_download(info);
    }
    // Returns once the task is in exactly the given state. A short-lived state could pass between
    // two looks, which is why tests waiting for Downloading serve a slowed route.
    std::string start(const std::string& path, DownloadState state, uint32_t segments = 1) {
        const std::string id = add(path, segments);
        // EXPECT and not ASSERT: the fatal kind needs a function returning void. After a failure
        // the test therefore goes on with this id.
        EXPECT_TRUE(manager->start_task(id));
        EXPECT_TRUE(waitUntil([&] { return manager->get_task(id)->state() == state; })) << path;
        return id;
    }

    // The name has to belong to an existing label of a living window, as the result of the search
    // is dereferenced directly.
    QString label(const char* name) const { return window->findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
    template <typename T>
    T* child(const char* name) const {
        return window->findChild<T*>(name);
    }
    // On its box: the checkbox spans the tab, wider than the part that takes clicks.
    void clickLimitBox() const {
        auto* box = child<QCheckBox>("limitEnabled");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    QProgressBar* bar() const { return window->findChild<QProgressBar*>(); }
    // Page 1 is the completion page, which success and failure share.
    int page() const { return window->findChild<QStackedLayout*>()->currentIndex(); }
    bool shows(const char* name, const QString& text) const {
        return waitUntil([&] { return label(name) == text; }, std::chrono::seconds(30));
    }
    // Runs what is posted, deferred deletes and layouts included: a window still there afterwards
    // was not deleted.
    static void settle() {
        // Outside an event loop the first call can leave deferred deletes queued; naming their
        // type in the second delivers them. With the first call alone, a window waiting for its
        // deletion would look alive.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Turns null when the window is destroyed, whoever does it, so isNull() is how tests see that
    // a window has deleted itself.
    QPointer<DownloadProgressDialog> window;
    QList<QUrl> opened;
    QStringList shown;
};

TEST_F(ProgressWindow, RunningPausedAndResumedAsTheUserPressesTheButtons) {
    // 4 MiB at 64 KiB per second lasts about a minute, long enough for the clicks below to meet a
    // running download.
    serve("/movie.mkv", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    const std::string id = start("/movie.mkv", DownloadState::Downloading);
    open(id);
    EXPECT_GE(window->width(), 520);
    EXPECT_EQ(window->windowType(), Qt::Window);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Closing a running download has to leave the window alive, so Qt must not delete it on close.
    // The window sees to its own deletion once the download is over.
    EXPECT_FALSE(window->testAttribute(Qt::WA_DeleteOnClose));

    ASSERT_TRUE(shows("status", "İndiriliyor"));
    EXPECT_EQ(label("title"), "movie.mkv");
    EXPECT_EQ(label("resumable"), "Evet");
    EXPECT_TRUE(label("downloaded").endsWith(" / " + gui::formatBytes(4 * 1024 * 1024, 1)))
        << label("downloaded").toStdString();
    EXPECT_TRUE(waitUntil([&] { return label("speed").endsWith(" KB/sn"); })) << label("speed").toStdString();
    EXPECT_TRUE(waitUntil([&] { return label("remaining") != "-"; }));
    // The percentage comes first in the title with its sign before the number, in the Turkish way,
    // as in "%12 movie.mkv".
    EXPECT_TRUE(waitUntil([&] { return window->windowTitle().startsWith('%'); }));
    EXPECT_TRUE(window->windowTitle().endsWith(" movie.mkv")) << window->windowTitle().toStdString();
    EXPECT_EQ(bar()->maximum(), 1000);
    EXPECT_EQ(button("pauseButton")->text(), "Durdur");
    EXPECT_TRUE(button("pauseButton")->isEnabled());

    QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
    EXPECT_EQ(manager->get_task(id)->state(), DownloadState::Paused);
    EXPECT_EQ(label("status"), "Durduruldu");  // shown at once, not at the next poll
    EXPECT_EQ(label("speed"), "-");
    EXPECT_EQ(label("remaining"), "-");
    EXPECT_EQ(button("pauseButton")->text(), "Devam Et");

    // The state is Paused at once, but the task's thread may still be winding down. Waiting for it
    // keeps the resume below from racing with the old run.
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(id)->thread_done(); }));
    QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
    // Accepts any active state, since right after the click the task need not be receiving data
    // yet. The status text is then waited for.
    EXPECT_TRUE(engine::is_active(manager->get_task(id)->state()));
    ASSERT_TRUE(shows("status", "İndiriliyor"));
    EXPECT_EQ(button("pauseButton")->text(), "Durdur");
}

TEST_F(ProgressWindow, AnUnknownSizeShowsABusyBarAndANotResumableDownload) {
    // Two separate lacks: without a content length there is no total to show a share of, and with
    // ranges ignored a paused download cannot continue where it stopped.
    serve("/stream.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}, {"content_length", false}, {"ranges", "ignore"}});
    open(start("/stream.bin", DownloadState::Downloading));
    ASSERT_TRUE(shows("status", "İndiriliyor"));
    EXPECT_EQ(label("resumable"), "Hayır, durdurulursa baştan başlar");
    EXPECT_EQ(bar()->maximum(), 0);  // busy
    EXPECT_EQ(window->windowTitle(), "stream.bin");
    EXPECT_TRUE(waitUntil([&] { return label("downloaded").endsWith(" KB") || label("downloaded").endsWith(" MB"); }));
    // The slash would introduce the total, which is unknown here.
    EXPECT_FALSE(label("downloaded").contains('/')) << label("downloaded").toStdString();
}

// What the server sends per second, as the task counts it, over `span`.
double measuredRate(const engine::DownloadTask& task, std::chrono::milliseconds span) {
    const int64_t before = task.snapshot().downloaded;
    const auto began = std::chrono::steady_clock::now();
    // Keeps the event loop running, so the window goes on polling while the rate is measured.
    QTest::qWait(static_cast<int>(span.count()));
    // Divides by the time that really passed, as the wait may overrun: 3 MiB counted in 1.5 s is 2
    // MiB/s, even if the span asked for was 1 s.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return static_cast<double>(task.snapshot().downloaded - before) / seconds;
}

TEST_F(ProgressWindow, ItsLimitSlowsThisDownloadOnlyAndAtOnce) {
    serve("/big.iso", 48 * 1024 * 1024, {{"rate", 2 * 1024 * 1024}});
    const std::string other = start("/big.iso", DownloadState::Downloading);
    const std::string id = start("/big.iso", DownloadState::Downloading);
    open(id);
    auto task = manager->get_task(id);
    // Shows that the unlimited rate is well above both the 500 KB/s the box starts with and the
    // 256 KB/s bound used below. Without this a slow machine could pass the test with no limit
    // working.
    ASSERT_GT(measuredRate(*task, std::chrono::milliseconds(1000)), 600 * 1024.0);

    child<QTabWidget>("tabs")->setCurrentIndex(1);
    auto* limit = child<QSpinBox>("limit");
    EXPECT_FALSE(limit->isEnabled());
    clickLimitBox();
    ASSERT_TRUE(limit->isEnabled());
    // Ticking the box is enough: the value already in the field, 500 KB/s, becomes 512000 bytes
    // per second without a further confirmation.
    EXPECT_EQ(task->snapshot().speed_limit, 500 * 1024);
    limit->setValue(64);
    EXPECT_EQ(task->snapshot().speed_limit, 64 * 1024);
    // The limit stored with the download and the one in force are separate values. Checking both
    // catches a change that is saved but does not reach the running transfer.
    EXPECT_EQ(task->applied_speed_limit(), 64 * 1024);
    EXPECT_EQ(label("limitHint"), "Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.");
    // What was received before the limit still counts when its batch is written, which at the low
    // rate may be seconds later: the rate is measured once every running segment has written since.
    std::map<int64_t, int64_t> writtenAtLimit;  // by the segment's start
    for (const auto& s : task->segments_snapshot()) {
        if (!s.complete) writtenAtLimit[s.start] = s.downloaded;
    }
    ASSERT_TRUE(waitUntil([&] {
        // Holds back while a recorded, unfinished segment still has its old count. Completed
        // segments and those that were not in the map do not block, so the wait cannot hang on a
        // segment with nothing left to write.
        return std::ranges::none_of(task->segments_snapshot(), [&](const engine::SegmentSnapshot& s) {
            const auto at = writtenAtLimit.find(s.start);
            return !s.complete && at != writtenAtLimit.end() && s.downloaded == at->second;
        });
    }));
    // Four times the limit of 64 KB/s, which leaves room for uneven writes yet stays far below the
    // unlimited rate shown above.
    EXPECT_LT(measuredRate(*task, std::chrono::milliseconds(4000)), 256 * 1024.0);

    // The other download runs from the same route, so a limit applied per address or globally
    // would show up in one of these three values.
    const auto untouched = manager->get_task(other);
    EXPECT_EQ(untouched->snapshot().speed_limit, 0);
    EXPECT_EQ(untouched->applied_speed_limit(), 0);
    EXPECT_EQ(engine::global_rate_limiter().rate(), 0);

    clickLimitBox();
    EXPECT_EQ(task->snapshot().speed_limit, 0);
    EXPECT_EQ(task->applied_speed_limit(), 0);
    EXPECT_FALSE(limit->isEnabled());
}

TEST_F(ProgressWindow, ALimitTheDownloadHadIsShownInWholeKilobytes) {
    struct Case {
        int64_t stored;
        bool media;
        bool checked;
        int shown;
        int64_t applied;
    };
    // Stored and applied values are in bytes per second, the shown one in KB/s. 1500 / 1024 gives
    // 1, applied as 1024. 700 would give 0, which means no limit, so it is raised to 1. 2^40 is
    // 1,073,741,824 KB/s and is held at 1,000,000. For 0 the box stays unticked and 500 is merely
    // offered.
    const Case cases[] = {
        {0, false, false, 500, 0},
        {1500, false, true, 1, 1024},  // cut down to whole KB/s
        {700, false, true, 1, 1024},   // below 1 KB/s
        {2048 * 1024 + 5, false, true, 2048, 2048 * 1024},
        {int64_t{1} << 40, false, true, 1'000'000, 1'000'000 * 1024LL},
        {1500, true, true, 1, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::DownloadInfo info = record("/never-started.bin");
        info.speed_limit = c.stored;
        if (c.media) info.media_format = "bestvideo+bestaudio";
        const std::string id = *manager->add_download(info);
        // The task is not started, so a changed limit afterwards comes from opening the window:
        // what is shown and what is applied agree from the start.
        open(id);
        auto* checkbox = child<QCheckBox>("limitEnabled");
        EXPECT_EQ(checkbox->isChecked(), c.checked);
        EXPECT_EQ(child<QSpinBox>("limit")->value(), c.shown);
        EXPECT_EQ(manager->get_task(id)->snapshot().speed_limit, c.applied);
        EXPECT_EQ(manager->get_task(id)->applied_speed_limit(), c.applied);
        const QString immediate = "Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.";
        EXPECT_EQ(label("limitHint"),
                  c.media ? "Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur."
                          : immediate);
        // The media text goes with a set limit. Unticking the box brings the general text back,
        // for the media case too.
        if (c.checked) {
            checkbox->setChecked(false);
            EXPECT_EQ(label("limitHint"), immediate);
        }
        delete window.data();
    }
}

// Also in a larger font than the default, as the user may choose.
TEST_F(ProgressWindow, ColumnHeadersFitInEveryLanguage) {
    const std::string id = add("/never-started.bin");
    const QFont font = QApplication::font();
    QFont larger = font;
    // The font belongs to the whole application. The checks below are not fatal, so a failing
    // language still reaches the line that restores it.
    larger.setPointSize(12);
    QApplication::setFont(larger);
    for (const auto& [lang, name] : gui::availableLanguages()) {
        SCOPED_TRACE(lang.toStdString());
        const WithLanguage language(lang);
        open(id);
        QHeaderView* header = child<QTreeWidget>("connections")->header();
        // The size hint is the width the header needs for its text in the current font; a narrower
        // section would cut the text off.
        for (int column : {0, 1}) EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
        delete window.data();
    }
    QApplication::setFont(font);
}

// The columns of the start marks (the Text colour) along the middle of the bar.
int startMarks(gui::SegmentBar* bar) {
    // Paints into an image, so the count does not depend on what is on the screen.
    QImage image(bar->size(), QImage::Format_ARGB32);
    bar->render(&image);
    const QRgb text = bar->palette().color(QPalette::Text).rgb();
    int marks = 0;
    bool inMark = false;
    // Leaves out the first and last column, which belong to the frame.
    for (int x = 1; x < image.width() - 1; ++x) {
        const bool here = image.pixel(x, image.height() / 2) == text;
        if (here && !inMark) ++marks;
        // Counts changes into the mark colour and not its pixels, as a mark is wider than one
        // column: black, black, blue, black gives 2.
        inMark = here;
    }
    return marks;
}

TEST_F(ProgressWindow, OneSliceAndOneRowPerConnection) {
    serve("/parts.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    const std::string id = start("/parts.bin", DownloadState::Downloading, 4);
    open(id);
    auto* details = child<QWidget>("details");
    EXPECT_FALSE(details->isVisible());
    EXPECT_EQ(button("detailsButton")->text(), "Ayrıntılar >>");
    QTest::mouseClick(button("detailsButton"), Qt::LeftButton);
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(button("detailsButton")->text(), "<< Ayrıntıları gizle");
    EXPECT_TRUE(QSettings().value("progress/show_details").toBool());

    auto* table = child<QTreeWidget>("connections");
    // Waits for the text of the fourth row as well as the row count, because a row can exist
    // before its connection receives data.
    ASSERT_TRUE(waitUntil(
        [&] { return table->topLevelItemCount() == 4 && table->topLevelItem(3)->text(2) == "Veri alınıyor"; }));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(table->topLevelItem(i)->text(0), QString::number(i + 1));
    EXPECT_EQ(startMarks(window->findChild<gui::SegmentBar*>()), 4);

    QTest::mouseClick(button("pauseButton"), Qt::LeftButton);
    // Read without waiting: the click on pause has to refresh the table as well as the status.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(table->topLevelItem(i)->text(2), "Durduruldu");

    QTest::mouseClick(button("detailsButton"), Qt::LeftButton);
    EXPECT_FALSE(details->isVisible());
    EXPECT_FALSE(QSettings().value("progress/show_details").toBool());

    // The choice is the next window's start.
    QSettings().setValue("progress/show_details", true);
    // Deleted first so that the next window is built anew and has to take its state from the saved
    // setting.
    delete window.data();
    open(id);
    EXPECT_TRUE(child<QWidget>("details")->isVisible());
    // The download is paused and nothing is waited for, so the rows have to be filled in while the
    // window opens.
    EXPECT_EQ(child<QTreeWidget>("connections")->topLevelItemCount(), 4);
}

TEST_F(ProgressWindow, AHiddenWindowComesBackWithTheCompletionPage) {
    struct Case {
        const char* path;
        nlohmann::json route;
        QString title;
        bool success;
    };
    // Both routes last between one and two seconds, the first through its rate and the second
    // through its delay, so the window can be hidden before the end comes.
    const Case cases[] = {
        {"/report.pdf", {{"rate", 100 * 1024}}, "İndirme Tamamlandı", true},
        {"/missing.pdf", {{"status", 404}, {"delay_ms", 1500}}, "İndirme Başarısız", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        serve(c.path, 200 * 1000, c.route);
        const std::string id = add(c.path);
        ASSERT_TRUE(manager->start_task(id));
        open(id);
        QTest::mouseClick(button("hideButton"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
        // Checks the pointer first, since a window that deleted itself during the wait would
        // otherwise be dereferenced.
        ASSERT_TRUE(waitUntil([&] { return window && window->isVisible(); }));
        EXPECT_EQ(page(), 1);
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(label("completionTitle"), c.title);
        // Asks whether the button is shown within the window, whatever the state of the window
        // itself. After a failure there is no finished file to open or show.
        EXPECT_EQ(button("openButton")->isVisibleTo(window), c.success);
        EXPECT_EQ(button("openFolderButton")->isVisibleTo(window), c.success);
        const engine::DownloadInfo info = manager->get_task(id)->info_copy();
        if (c.success) {
            const QString path = QString::fromStdString(info.output_path);
            EXPECT_EQ(
                label("completionMessage"),
                QString("report.pdf\n%1\n%2").arg(QFileInfo(path).absolutePath(), gui::formatBytes(200 * 1000, 1)));
        } else {
            EXPECT_EQ(label("completionMessage"), gui::translateEngineError(info.error));
            EXPECT_TRUE(label("completionMessage").contains("404")) << label("completionMessage").toStdString();
        }
        // Once done, closing deletes the window.
        QTest::mouseClick(button("closeButton"), Qt::LeftButton);
        // The window deletes itself through a posted event, so it may still exist right after the
        // click.
        settle();
        EXPECT_TRUE(window.isNull());
    }
}

// A failure's path is shown as written, markup and markers included.
TEST_F(ProgressWindow, AFailuresPathIsShownAsWritten) {
    serve("/f.bin", 100);
    engine::DownloadInfo info = record("/f.bin");
    // A folder cannot be created under /proc, not even by root, so the failure is certain. The
    // markup would vanish if the label read it as rich text, and %2 would be replaced if a later
    // arg() call ran over the inserted path.
    info.output_path = "/proc/<b>%2</b>/";
    const std::string id = *manager->add_download(info);
    ASSERT_TRUE(manager->start_task(id));
    open(id);
    ASSERT_TRUE(waitUntil([&] { return page() == 1; }));
    auto* message = window->findChild<QLabel*>("completionMessage");
    EXPECT_EQ(shownText(message->text(), message->textFormat()),
              "Cannot create temp file: /proc/<b>%2</b>/f.bin.zandrelpart");
}

// The completion page takes its own size, also after the expanded details of a running download.
TEST_F(ProgressWindow, TheCompletionPageTakesItsOwnSize) {
    // Lasts about 1.5 s, so the window opens on the running download and has to change its size
    // when the page changes.
    serve("/slow.bin", 60 * 1024, {{"rate", 40 * 1024}});
    for (const bool details : {true, false}) {
        SCOPED_TRACE(details ? "details shown" : "details hidden");
        QSettings().setValue("progress/show_details", details);
        const std::string id = add("/slow.bin");
        ASSERT_TRUE(manager->start_task(id));
        delete window.data();
        open(id);
        auto* stack = window->findChild<QStackedLayout*>();
        ASSERT_TRUE(waitUntil([&] { return page() == 1; }));
        // The new size may come from posted layout events, which have to be delivered before it is
        // measured.
        settle();
        const QMargins margins = stack->contentsMargins();
        // The hint of the completion page alone is used, because a stacked layout's own hint
        // covers the largest of its pages and would let the height of the progress page pass.
        EXPECT_LE(window->height(), stack->widget(1)->sizeHint().height() + margins.top() + margins.bottom());
    }
}

TEST_F(ProgressWindow, OpeningGoesThroughTheDesktopButNeverRunsAProgram) {
    struct Case {
        const char* path;
        const char* button;
        bool viaDesktop;
    };
    // The script is the case that matters: its open button leads to the folder, as if the folder
    // button had been pressed, and nothing is handed to the desktop.
    const Case cases[] = {
        {"/report.pdf", "openButton", true},
        {"/report.pdf", "openFolderButton", false},
        {"/install.sh", "openButton", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.button);
        opened.clear();
        shown.clear();
        serve(c.path, 1000);
        const std::string id = start(c.path, DownloadState::Completed);
        open(id);
        // No wait is needed: a window opened on a completed download starts on the completion
        // page.
        ASSERT_EQ(page(), 1);
        const QString file = QString::fromStdString(manager->get_task(id)->info_copy().output_path);
        ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        QTest::mouseClick(button(c.button), Qt::LeftButton);
        // Each click fills one of the two lists with one entry and leaves the other empty. The
        // folder is shown by the path of the file itself, not of its directory.
        EXPECT_EQ(opened, c.viaDesktop ? QList<QUrl>{QUrl::fromLocalFile(file)} : QList<QUrl>{});
        EXPECT_EQ(shown, c.viaDesktop ? QStringList{} : QStringList{file});
        settle();
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(ProgressWindow, ClosingBeforeTheEndOnlyHidesAndCancellingEndsTheWindow) {
    serve("/slow.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    const std::string id = start("/slow.bin", DownloadState::Downloading);
    open(id);
    window->close();
    settle();
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    window->show();
    // Escape takes another way through a dialog than close(), so it is checked separately to hide
    // the window and keep it.
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    // Still polling while hidden.
    ASSERT_TRUE(manager->pause_task(id));
    EXPECT_TRUE(shows("status", "Durduruldu"));

    // The download can end through the window's own button, or from outside it, by cancelling or
    // by removing the task. The window has to go in all three cases.
    enum class End { Button, MainList, Removed };
    for (const End end : {End::Button, End::MainList, End::Removed}) {
        SCOPED_TRACE(static_cast<int>(end));
        const std::string running = start("/slow.bin", DownloadState::Downloading);
        // In the first round this removes the window of the paused download. Later the pointer is
        // normally null already, and the delete does nothing.
        delete window.data();
        open(running);
        if (end == End::Button) {
            QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
        } else {
            ASSERT_TRUE(end == End::MainList ? manager->cancel_task(running) : manager->remove_task(running));
        }
        EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
    }
}

TEST(SegmentBar, PaintsEachConnectionAtItsPlaceInTheFile) {
    gui::SegmentBar bar;
    QPalette palette;
    // Four distinct colours, so that a pixel tells by itself whether it is empty bar, received
    // data, start mark or frame.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::blue);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Mid, Qt::gray);
    bar.setPalette(palette);
    EXPECT_EQ(bar.sizeHint(), QSize(440, 18));
    bar.resize(641, 19);  // 640 pixels for the file: 20 per connection

    // 32 connections of 1000 bytes, in turn complete, half received, failed after a quarter, not started.
    constexpr int64_t length = 1000;
    std::vector<engine::SegmentSnapshot> segments;
    for (int i = 0; i < 32; ++i) {
        const int kind = i % 4;
        // In 20 pixels these amounts fill 20, 10, 5 and 0, the start mark being painted over the
        // first two.
        const int64_t got = kind == 0 ? length : kind == 1 ? length / 2 : kind == 2 ? length / 4 : 0;
        segments.push_back({i * length, length, got, kind == 0, kind == 2});
    }
    const auto paint = [&](int64_t total) {
        bar.setSegments(segments, total);
        QImage image(bar.size(), QImage::Format_ARGB32);
        bar.render(&image);
        return image;
    };
    struct Probe {
        int kind, offset;
        Qt::GlobalColor colour;
    };
    // Offsets count from the start of a connection. Half received gives blue at 6 and white at 14;
    // a quarter gives blue at 3 and white at 8, so a failed part looks like any other unfinished
    // one. The mark is there even where nothing has been received.
    const Probe probes[] = {
        {0, 0, Qt::black}, {0, 1, Qt::black},  {0, 10, Qt::blue},  {0, 18, Qt::blue}, {1, 1, Qt::black},
        {1, 6, Qt::blue},  {1, 14, Qt::white}, {1, 19, Qt::white}, {2, 1, Qt::black}, {2, 3, Qt::blue},
        {2, 8, Qt::white}, {2, 17, Qt::white}, {3, 1, Qt::black},  {3, 4, Qt::white}, {3, 15, Qt::white},
    };
    // Right to left, the file starts at the right, as a progress bar fills there.
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        bar.setLayoutDirection(direction);
        const QImage image = paint(32 * length);
        // The first and last connection are left out because the frame covers their outer pixels.
        for (int i = 1; i < 31; ++i) {
            for (const Probe& p : probes) {
                if (p.kind != i % 4) continue;
                const int ltr = i * 20 + p.offset;
                // Connection 1 at offset 6 is column 26 from the left, and 639 - 26 = 613 when
                // mirrored.
                const int x = direction == Qt::LeftToRight ? ltr : 639 - ltr;
                EXPECT_EQ(image.pixel(x, 9), QColor(p.colour).rgb()) << "connection " << i << " x " << x;
            }
        }
        // One point on each side: left, right, top and bottom. The left one lies where the first
        // start mark would be, so the frame has to win there.
        for (const QPoint frame : {QPoint(0, 9), QPoint(640, 9), QPoint(330, 0), QPoint(330, 18)}) {
            EXPECT_EQ(image.pixel(frame), QColor(Qt::gray).rgb()) << frame.x() << "," << frame.y();
        }
    }

    // Without a known size only the frame and the empty bar show.
    const QImage unknown = paint(0);
    // Steps of 7 reach every offset within a 20-pixel connection over the width, so leftover marks
    // or fill would be hit: column 1 already lies on the first mark.
    for (int x = 1; x < 640; x += 7) {
        ASSERT_EQ(unknown.pixel(x, 9), QColor(Qt::white).rgb()) << x;
    }
}

}  // namespace
}  // namespace zandrel::test

/*
 * Opens the scheduler dialog on a real ScheduleRunner and manager, works its buttons, table and
 * job editor as a user would, and compares the table's rows with the runner's jobs. The click that
 * opens the editor returns only once the editor is closed, so a polling timer from whenEditorOpens
 * has to be armed before it; the timer fires inside the editor's event loop, runs the test's
 * action there and raises a flag the test reads afterwards. Time comes from the fixture's `now`,
 * which the runner reads through a callback, so next runs and refusals come out the same on any
 * day.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimeEdit>

#include <functional>
#include <memory>
#include <vector>

#include "engine/downloads/download_manager.h"
#include "gui/common/Formatting.h"
#include "gui/dialogs/SchedulerDialog.h"
#include "gui/gui_fixture.h"
#include "gui/schedule/AfterDownloads.h"
#include "gui/schedule/ScheduleRunner.h"

namespace zandrel::gui {
namespace {

using test::friday10;

// The job editor, found and driven as a user would.
struct Editor {
    // Borrowed, and valid only while the editor is open. The accessors search it anew on each call
    // by Turkish label, so they need an editor whose texts are Turkish.
    QDialog* dialog;
    QComboBox* kind() const { return test::fieldOf<QComboBox>(dialog, "İşlem:"); }
    QTimeEdit* time() const { return test::fieldOf<QTimeEdit>(dialog, "Saat:"); }
    QComboBox* repeat() const { return test::fieldOf<QComboBox>(dialog, "Tekrar:"); }
    QDateEdit* date() const { return test::fieldOf<QDateEdit>(dialog, "Tarih:"); }
    // The boxes come in the order they were made, which the tests take as Monday first: index 0 is
    // "Pzt" and index 4 is "Cum".
    QList<QCheckBox*> days() const {
        QWidget* row = test::fieldOf<QWidget>(dialog, "Günler:");
        return row->findChildren<QCheckBox*>();
    }
    QComboBox* afterwards() const { return test::fieldOf<QComboBox>(dialog, "Kuyruk bitince:"); }
    QCheckBox* enabled() const {
        for (auto* box : dialog->findChildren<QCheckBox*>()) {
            if (box->text() == "Görev açık") return box;
        }
        return nullptr;
    }
    // A label that is not there reads the same as a hidden one. Visibility also depends on the
    // window, so this tells something only while the editor is showing.
    bool rowShown(const QString& label) const {
        for (auto* l : dialog->findChildren<QLabel*>()) {
            if (l->text() == label) return l->isVisible();
        }
        return false;
    }
    void ok() const { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
    void cancel() const { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); }
};

// Runs `act` on the job editor once it opens; `act` closes it. Gives up after a few seconds, so that
// an editor that never opened does not act in a later test.
std::shared_ptr<bool> whenEditorOpens(std::function<void(const Editor&)> act) {
    // Shared by the caller and the timer's callback, so it stays valid whichever of the two is
    // gone first. The tick counter is kept alive by the callback in the same way.
    auto seen = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, seen, act, ticks] {
        // 250 ticks of 20 ms are about five seconds. The timer has no parent, so it has to delete
        // itself here as well as on success.
        if (++*ticks > 250) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            // The scheduler dialog and message boxes are QDialogs too. Without these exclusions
            // the timer would act on the dialog under test, which is already visible when the
            // button is clicked.
            if (dialog == nullptr || !dialog->isVisible() || qobject_cast<SchedulerDialog*>(w) != nullptr ||
                qobject_cast<QMessageBox*>(w) != nullptr) {
                continue;
            }
            // Stopped before `act` runs: `act` may open a warning box with an event loop of its
            // own, and a timer still running would find the editor again there and call `act` a
            // second time.
            timer->stop();
            timer->deleteLater();
            *seen = true;
            act(Editor{dialog});
            return;
        }
    });
    timer->start();
    return seen;
}

class SchedulerDialogTest : public test::ManagerFixture {
protected:
    // Builds from the bottom up: the runner takes the manager and AfterDownloads, the dialog takes
    // the runner. Stored jobs are removed before the runner exists, so each test starts from an
    // empty schedule.
    void SetUp() override {
        ManagerFixture::SetUp();
        QSettings().remove("scheduler/jobs");
        afterDownloads = std::make_unique<AfterDownloads>(manager);
        // The callback reads the member at each call, so a test moves the runner's clock by
        // assigning `now`.
        runner = std::make_unique<ScheduleRunner>(manager, afterDownloads.get(), nullptr, [this] { return now; });
        dialog = std::make_unique<SchedulerDialog>(runner.get());
        dialog->show();
        // Owned by the dialog, so the pointer is good until TearDown resets it.
        table = dialog->findChild<QTableWidget*>();
    }
    // The reverse of SetUp: the dialog holds a plain pointer to the runner and the runner one to
    // AfterDownloads, so each user goes before what it uses.
    void TearDown() override {
        dialog.reset();
        runner.reset();
        afterDownloads.reset();
        QSettings().remove("scheduler/jobs");
        ManagerFixture::TearDown();
    }

    // Goes by the text the button was given when the dialog was made, and returns null if none
    // matches.
    QPushButton* button(const QString& text) const {
        for (auto* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == text) return b;
        }
        return nullptr;
    }
    // Needs an item in each cell of the row, since QTableWidget::item gives null for an empty one.
    QStringList row(int r) const {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c) texts << table->item(r, c)->text();
        return texts;
    }
    // Goes around the editor, straight to the runner. The job is read back from there because the
    // runner's copy carries the id and the next run, which the local one lacks.
    ScheduledJob addDaily(QTime time, int kind = ScheduledJob::Start) {
        ScheduledJob j;
        j.time = time;
        j.date = now.date();
        j.days = ScheduledJob::everyDay;
        j.kind = kind;
        runner->upsertJob(j);
        return runner->jobs().last();
    }
    // Adds a job through the dialog, letting `fill` set the editor.
    void addThroughDialog(const std::function<void(const Editor&)>& fill) {
        // The editor is filled and accepted from within the click below, so the flag is already
        // final when the click returns.
        const auto seen = whenEditorOpens([fill](const Editor& e) {
            fill(e);
            e.ok();
        });
        button("Görev Ekle")->click();
        EXPECT_TRUE(*seen);
    }

    // The row number when exactly one row is selected; -1 for no selection, for several ranges or
    // for a range of more than one row.
    int selectedRows() const {
        const auto ranges = table->selectedRanges();
        return ranges.size() == 1 && ranges[0].rowCount() == 1 ? ranges[0].topRow() : -1;
    }

    // Friday 13 March 2026, 10:00, until a test moves it.
    QDateTime now = friday10;
    std::unique_ptr<AfterDownloads> afterDownloads;
    std::unique_ptr<ScheduleRunner> runner;
    std::unique_ptr<SchedulerDialog> dialog;
    QTableWidget* table = nullptr;
};

TEST_F(SchedulerDialogTest, AddsJobsAsTheEditorSetsThem) {
    test::WithLanguage turkish("tr");
    struct Case {
        const char* name;
        std::function<void(const Editor&)> fill;
        // `days` is a bit mask with Monday as bit 0: Monday and Friday are 1 | 16 = 17, the whole
        // week is 127, and 0 means a single date.
        int kind, days, afterwards;
        bool enabled;
        QStringList shown;
    };
    // The clock stands at Friday 10:00, so a daily 02:00 job has missed today and runs next on the
    // 14th, while 23:15 on Fridays is still to come on the 13th. A job that is switched off has no
    // next run and shows "-". The cases add to one list, so each is checked in the last row.
    const std::vector<Case> cases = {
        {"defaults",
         [](const Editor&) {},
         0,
         127,
         0,
         true,
         {"02:00", "Her gün", "Kuyruğu başlat", "Açık", "14.03.2026 02:00"}},
        {"stop on Monday and Friday",
         [](const Editor& e) {
             e.kind()->setCurrentIndex(1);
             e.time()->setTime(QTime(23, 15));
             e.repeat()->setCurrentIndex(2);
             for (int d = 0; d < 7; ++d) e.days()[d]->setChecked(d == 0 || d == 4);
             e.afterwards()->setCurrentIndex(1);  // hidden for a stop job, so not taken
         },
         1,
         1 | 16,
         0,
         true,
         {"23:15", "Pzt, Cum", "Kuyruğu durdur", "Açık", "13.03.2026 23:15"}},
        {"once tomorrow, then sleep, switched off",
         [](const Editor& e) {
             e.repeat()->setCurrentIndex(0);
             e.date()->setDate(QDate(2026, 3, 14));
             e.afterwards()->setCurrentIndex(2);
             e.enabled()->setChecked(false);
         },
         0,
         0,
         2,
         false,
         {"02:00", "14.03.2026", "Kuyruğu başlat, bitince uyut", "Kapalı", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addThroughDialog(c.fill);
        ASSERT_EQ(table->rowCount(), runner->jobs().size());
        const ScheduledJob added = runner->jobs().last();
        EXPECT_EQ(added.kind, c.kind);
        EXPECT_EQ(added.days, c.days);
        EXPECT_EQ(added.afterwards, c.afterwards);
        EXPECT_EQ(added.enabled, c.enabled);
        EXPECT_EQ(row(table->rowCount() - 1), c.shown);
        // The first cell carries the job's id, which ties a row to its job whatever the texts say.
        EXPECT_EQ(table->item(table->rowCount() - 1, 0)->data(Qt::UserRole).toString(), added.id);
    }
}

// One way of writing times and dates, the language's: in the table, in the editor, in the speed
// limiter's editors and in the download list.
TEST_F(SchedulerDialogTest, TimesAndDatesReadAsTheLanguageWritesThem) {
    struct Case {
        QString language, time, next, date, day;
    };
    const Case cases[] = {
        {"en", "5:12 PM", "3/13/26 5:12 PM", "3/14/26", "Mon"},
        {"de", "17:12", "13.03.26 17:12", "14.03.26", "Mo."},
        {"ar", "٥:١٢ م", "١٣‏/٣‏/٢٠٢٦ ٥:١٢ م", "١٤‏/٣‏/٢٠٢٦", "الاثنين"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        test::WithLanguage with(c.language);
        QSettings().remove("scheduler/jobs");
        ScheduledJob once;
        once.time = QTime(2, 0);
        once.date = QDate(2026, 3, 14);
        once.days = 0;
        // Added before the daily job, so the one-off is row 0, with its date in column 1, and the
        // daily job is row 1, with its time in column 0 and its next run in column 4.
        runner->upsertJob(once);
        const ScheduledJob daily = addDaily(QTime(17, 12));
        EXPECT_EQ(row(0)[1], c.date);
        EXPECT_EQ(row(1)[0], c.time);
        EXPECT_EQ(row(1)[4], c.next);
        EXPECT_EQ(gui::shortDateTimeText(daily.next), c.next);  // as the download list writes it

        table->setCurrentCell(1, 0);  // selectRow finds no column under a mirrored, wider viewport
        ASSERT_EQ(selectedRows(), 1);
        // The editor's labels are in the language now: its widgets are found by kind.
        QString edited;
        QStringList boxes;
        const auto seen = whenEditorOpens([&](const Editor& e) {
            edited = e.dialog->findChild<QTimeEdit*>()->text();
            for (auto* box : e.dialog->findChildren<QCheckBox*>()) boxes << box->text();
            e.dialog->reject();
        });
        button("Düzenle")->click();  // the dialog was made before the language changed
        EXPECT_TRUE(*seen);
        EXPECT_EQ(edited, c.time);
        EXPECT_TRUE(boxes.contains(c.day)) << boxes.join(' ').toStdString();
        // Both jobs go, so that the next language finds its own two in rows 0 and 1 again.
        runner->removeJob(daily.id);
        runner->removeJob(runner->jobs().first().id);
    }
}

TEST_F(SchedulerDialogTest, EditorShowsOnlyTheRowsThatApply) {
    struct Case {
        // Kind 0 starts the queue and 1 stops it; repeat 0 is once, 1 daily and 2 on chosen days.
        // The date row belongs to repeat 0, the day row to repeat 2, and the row for what follows
        // the queue to start jobs.
        int kind, repeat;
        bool date, days, afterwards;
    };
    const auto seen = whenEditorOpens([](const Editor& e) {
        // One editor goes through all the cases, so a row hidden by one has to come back for a
        // later one: the date row goes after the first case and returns with the fourth.
        for (const Case c :
             {Case{0, 0, true, false, true}, Case{0, 1, false, false, true}, Case{0, 2, false, true, true},
              Case{1, 0, true, false, false}, Case{1, 2, false, true, false}}) {
            SCOPED_TRACE(testing::Message() << c.kind << "/" << c.repeat);
            e.kind()->setCurrentIndex(c.kind);
            e.repeat()->setCurrentIndex(c.repeat);
            EXPECT_EQ(e.rowShown("Tarih:"), c.date);
            EXPECT_EQ(e.rowShown("Günler:"), c.days);
            EXPECT_EQ(e.rowShown("Kuyruk bitince:"), c.afterwards);
        }
        EXPECT_EQ(e.dialog->windowTitle(), "Görev Ekle");
        EXPECT_EQ(e.date()->minimumDate(), friday10.date());
        e.cancel();
    });
    button("Görev Ekle")->click();
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(runner->jobs().isEmpty());
}

// Mirrored, a time reads backwards (23:00 as 00:23): the editor's time and date stay left to right.
TEST_F(SchedulerDialogTest, EditorTimeAndDateReadLeftToRightInAMirroredLayout) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto seen = whenEditorOpens([](const Editor& e) {
        EXPECT_EQ(e.dialog->layoutDirection(), Qt::RightToLeft);
        for (QAbstractSpinBox* editor : std::initializer_list<QAbstractSpinBox*>{e.time(), e.date()}) {
            EXPECT_EQ(editor->layoutDirection(), Qt::LeftToRight);
            // The text is drawn by the line edit inside the spin box, so its direction counts as
            // well as the outer widget's.
            EXPECT_EQ(editor->findChild<QLineEdit*>()->layoutDirection(), Qt::LeftToRight);
        }
        e.cancel();
    });
    button("Görev Ekle")->click();
    // The direction belongs to the whole application and is put back before the check, so that
    // later tests do not run mirrored.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_TRUE(*seen);
}

TEST_F(SchedulerDialogTest, EditorRefusesWhatCannotRunAndStaysOpen) {
    struct Case {
        const char* name;
        std::function<void(const Editor&)> set;
        QString warning;
    };
    const std::vector<Case> cases = {
        {"no day chosen",
         [](const Editor& e) {
             e.repeat()->setCurrentIndex(2);
             for (QCheckBox* day : e.days()) day->setChecked(false);
         },
         "En az bir gün seç."},
        {"once, earlier today",
         [](const Editor& e) {
             e.repeat()->setCurrentIndex(0);
             // The date is left as the editor offers it, which is today; one minute before the
             // clock's 10:00 is therefore past.
             e.time()->setTime(QTime(9, 59));
         },
         "Seçilen zaman geçmişte kaldı."},
        {"once, this very minute",
         [](const Editor& e) {
             e.repeat()->setCurrentIndex(0);
             // Equal to the clock counts as past: 10:00 is refused at 10:00, and 10:01 is the
             // first time accepted.
             e.time()->setTime(QTime(10, 0));
         },
         "Seçilen zaman geçmişte kaldı."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::BoxWatch boxes;
        bool stayedOpen = false;
        const auto seen = whenEditorOpens([&](const Editor& e) {
            c.set(e);
            e.ok();
            // Read between OK and Cancel, because Cancel closes the editor in either case.
            stayedOpen = e.dialog->isVisible();
            e.cancel();
        });
        button("Görev Ekle")->click();
        ASSERT_TRUE(*seen);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, "Zandrel");
        EXPECT_EQ(boxes.boxes[0].text, c.warning);
        EXPECT_EQ(boxes.boxes[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(runner->jobs().isEmpty());
    }
    // A minute later is accepted.
    addThroughDialog([](const Editor& e) {
        e.repeat()->setCurrentIndex(0);
        e.time()->setTime(QTime(10, 1));
    });
    EXPECT_EQ(runner->jobs().size(), 1);
}

TEST_F(SchedulerDialogTest, EditChangesTheSelectedJobAndCancelLeavesIt) {
    addDaily(QTime(1, 0));
    ScheduledJob second = addDaily(QTime(3, 0));
    // Gives the job a last run, which the edit further down must keep. The local copy is older
    // than that run, so it is fetched again.
    runner->runNow(second.id);
    second = runner->jobs().last();
    EXPECT_FALSE(button("Düzenle")->isEnabled());
    table->selectRow(1);
    ASSERT_TRUE(button("Düzenle")->isEnabled());

    auto seen = whenEditorOpens([](const Editor& e) {
        EXPECT_EQ(e.dialog->windowTitle(), "Görevi Düzenle");
        EXPECT_EQ(e.time()->time(), QTime(3, 0));
        EXPECT_EQ(e.repeat()->currentIndex(), 1);
        e.time()->setTime(QTime(8, 0));
        e.cancel();
    });
    button("Düzenle")->click();
    ASSERT_TRUE(*seen);
    EXPECT_EQ(runner->jobs().last().time, QTime(3, 0));

    seen = whenEditorOpens([](const Editor& e) {
        e.time()->setTime(QTime(8, 30));
        e.afterwards()->setCurrentIndex(1);
        e.ok();
    });
    const QPoint cell = table->visualItemRect(table->item(1, 2)).center();
    // A plain click comes first, as it does from a real mouse; the double click then opens the
    // editor and returns once it is closed.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(*seen);
    const ScheduledJob edited = runner->jobs().last();
    EXPECT_EQ(edited.id, second.id);
    EXPECT_EQ(edited.time, QTime(8, 30));
    EXPECT_EQ(edited.afterwards, 1);
    EXPECT_EQ(edited.lastRun, second.lastRun);
    EXPECT_EQ(runner->jobs().size(), 2);
    EXPECT_EQ(row(1)[2], "Kuyruğu başlat, bitince kapat");
    EXPECT_EQ(selectedRows(), 1);
}

TEST_F(SchedulerDialogTest, DeleteAsksFirst) {
    const ScheduledJob first = addDaily(QTime(1, 0));
    const ScheduledJob second = addDaily(QTime(3, 0));
    table->selectRow(0);
    // No comes first and must leave the job and its selection alone, or the button could not ask
    // again. Yes then removes one of the two jobs.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        const auto box = test::answerNextMessageBox(answer);
        button("Sil")->click();
        ASSERT_TRUE(box->seen);
        EXPECT_EQ(box->title, "Görevi Sil");
        EXPECT_EQ(box->text, "Bu zamanlanmış görev silinsin mi?");
    }
    ASSERT_EQ(runner->jobs().size(), 1);
    EXPECT_EQ(runner->jobs()[0].id, second.id);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_FALSE(button("Sil")->isEnabled());
    (void)first;
}

TEST_F(SchedulerDialogTest, RunNowRunsTheSelectedJob) {
    // A stop job in the other row: had it run instead, the queue would not be running and its last
    // run would be set.
    addDaily(QTime(1, 0), ScheduledJob::Stop);
    const ScheduledJob start = addDaily(QTime(3, 0));
    table->selectRow(1);
    button("Şimdi Çalıştır")->click();
    EXPECT_TRUE(manager->queue_running.load());
    EXPECT_EQ(runner->jobs()[1].lastRun, now);
    EXPECT_FALSE(runner->jobs()[0].lastRun.isValid());
    EXPECT_EQ(selectedRows(), 1);
    (void)start;
}

// The runner changes jobs by itself; the open dialog follows and keeps the selection.
TEST_F(SchedulerDialogTest, TableFollowsTheRunner) {
    addDaily(QTime(1, 0));
    addThroughDialog([](const Editor& e) {
        e.repeat()->setCurrentIndex(0);
        e.time()->setTime(QTime(10, 5));
    });
    table->selectRow(1);
    EXPECT_EQ(row(1)[3], "Açık");
    // Six minutes on, at 10:06, the one-off of 10:05 is due. The tick is called by hand, so
    // nothing waits for a timer; the job runs, starts the queue and is switched off.
    now = friday10.addSecs(6 * 60);
    runner->onTick();
    EXPECT_EQ(row(1)[3], "Kapalı");
    EXPECT_EQ(row(1)[4], "-");
    EXPECT_EQ(selectedRows(), 1);
    EXPECT_TRUE(manager->queue_running.load());
}

}  // namespace
}  // namespace zandrel::gui

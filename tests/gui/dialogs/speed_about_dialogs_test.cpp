/*
 * Drives the speed limit and about dialogs as a user would, finding widgets by their visible
 * texts, clicking them and checking what changed. The speed tests seed the settings store, build a
 * dialog on the fixture's manager, press a button, then compare the stored keys with the limit
 * held by the manager and by the process-wide rate limiter. Both of those outlive a dialog, and
 * the store and limiter outlive a test, so the fixture resets them around each one. The about
 * tests read label texts and links, and change the application version or working folder for a
 * while, putting them back afterwards. The last test inspects the build folder itself instead of a
 * dialog.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/version.h"
#include "engine/http/rate_limiter.h"
#include "gui/common/Formatting.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/SpeedLimitDialog.h"
#include "gui/gui_fixture.h"
#include "gui/settings/EngineSettings.h"
#include "support/test_files.h"

namespace zandrel::gui {
namespace {

using Store = std::map<QString, QVariant>;

// Copies the whole store into an ordered map, so that two states can be compared with a single ==.
// A key that was added, removed or changed makes the maps differ.
Store snapshot() {
    QSettings settings;
    Store values;
    for (const QString& key : settings.allKeys()) values[key] = settings.value(key);
    return values;
}

// Clearing first is what makes the store hold exactly `values`; without it, keys left by an
// earlier case would survive beside the new ones. An empty map leaves an empty store.
void replaceStore(const Store& values) {
    QSettings settings;
    settings.clear();
    for (const auto& [key, value] : values) settings.setValue(key, value);
}

// Every test starts from an empty store and puts the store and the engine's limit back.
class SpeedLimitDialogTest : public test::ManagerFixture {
protected:
    // The base class creates the manager, so it goes first. The snapshot has to be taken before
    // the store is emptied, or there would be nothing to restore later. The rate limiter is shared
    // by the whole process, so it is set to 0, no limit, in case something earlier in the run left
    // a rate behind.
    void SetUp() override {
        ManagerFixture::SetUp();
        saved_ = snapshot();
        replaceStore({});
        engine::global_rate_limiter().set_rate(0);
    }
    // Undoes SetUp in reverse: store and limiter first, then the base class shuts the manager
    // down. It also runs after a failed ASSERT in a test body, so a failure does not leak a limit
    // or settings into the next test.
    void TearDown() override {
        replaceStore(saved_);
        engine::global_rate_limiter().set_rate(0);
        ManagerFixture::TearDown();
    }

    // The dialog's widgets, found the way a user finds them: by group and row label.
    struct View {
        // The pointers belong to the dialog and are valid only as long as it lives. A null one
        // means that the widget was not found.
        QCheckBox* globalOn = nullptr;
        QSpinBox* globalLimit = nullptr;
        QCheckBox* windowOn = nullptr;
        QTimeEdit* from = nullptr;
        QTimeEdit* to = nullptr;
        QSpinBox* windowLimit = nullptr;
        QPushButton* ok = nullptr;
        QPushButton* cancel = nullptr;
    };

    // Walks the form's rows and returns the field beside the label whose text matches exactly. A
    // row without a label item, such as a check box spanning both columns, is skipped. Null comes
    // back for a missing group, a group whose layout is not a form, or an unknown label, so
    // callers can pass the result of group() straight in.
    static QWidget* row(QGroupBox* group, const QString& label) {
        auto* form = group == nullptr ? nullptr : qobject_cast<QFormLayout*>(group->layout());
        if (form == nullptr) return nullptr;
        for (int i = 0; i < form->rowCount(); ++i) {
            auto* labelItem = form->itemAt(i, QFormLayout::LabelRole);
            auto* text = labelItem == nullptr ? nullptr : qobject_cast<QLabel*>(labelItem->widget());
            if (text != nullptr && text->text() == label) return form->itemAt(i, QFormLayout::FieldRole)->widget();
        }
        return nullptr;
    }
    static QGroupBox* group(QDialog& dialog, const QString& title) {
        for (auto* box : dialog.findChildren<QGroupBox*>()) {
            if (box->title() == title) return box;
        }
        return nullptr;
    }
    // Compares the full text, so a reworded label or check box counts as not found. T can be any
    // widget class with a text() method.
    template <typename T>
    static T* withText(QWidget* parent, const QString& text) {
        for (auto* widget : parent->findChildren<T*>()) {
            if (widget->text() == text) return widget;
        }
        return nullptr;
    }
    // Both groups have a row called "Limit:", so each lookup starts from its own group and not
    // from the dialog. If either group is missing the view comes back with nothing but null
    // pointers.
    static View view(QDialog& dialog) {
        View v;
        auto* global = group(dialog, "Global Speed Limit");
        auto* window = group(dialog, "Scheduled Speed Limit");
        if (global == nullptr || window == nullptr) return v;
        v.globalOn = withText<QCheckBox>(global, "Enable global speed limit");
        v.globalLimit = qobject_cast<QSpinBox*>(row(global, "Limit:"));
        v.windowOn = withText<QCheckBox>(window, "Enable scheduled speed limit");
        v.from = qobject_cast<QTimeEdit*>(row(window, "From:"));
        v.to = qobject_cast<QTimeEdit*>(row(window, "To:"));
        v.windowLimit = qobject_cast<QSpinBox*>(row(window, "Limit:"));
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            v.ok = buttons->button(QDialogButtonBox::Ok);
            v.cancel = buttons->button(QDialogButtonBox::Cancel);
        }
        return v;
    }
    // Tests assert this before using a view, because they dereference its pointers without further
    // checks.
    static bool complete(const View& v) {
        return v.globalOn && v.globalLimit && v.windowOn && v.from && v.to && v.windowLimit && v.ok && v.cancel;
    }

    // As if an earlier limit had been applied, so that every outcome shows as a change.
    void applyEarlierLimit(int64_t bytesPerSecond) {
        // The manager's value and the limiter's rate are separate copies of the limit. Both are
        // set, so a dialog that updates just one of them is caught.
        manager->global_speed_limit.store(bytesPerSecond);
        engine::global_rate_limiter().set_rate(bytesPerSecond);
    }

private:
    // What the store held before the test, written back by TearDown.
    Store saved_;
};

TEST_F(SpeedLimitDialogTest, FreshStoreShowsDefaultsWithTheValuesDisabled) {
    SpeedLimitDialog dialog(manager);
    EXPECT_EQ(dialog.windowTitle(), "Speed Limiter");
    EXPECT_EQ(dialog.minimumWidth(), 460);
    EXPECT_TRUE(dialog.isModal());

    const View v = view(dialog);
    ASSERT_TRUE(complete(v));
    EXPECT_FALSE(v.globalOn->isChecked());
    EXPECT_EQ(v.globalLimit->value(), 1024);
    EXPECT_FALSE(v.windowOn->isChecked());
    EXPECT_EQ(v.from->time(), QTime(9, 0));
    EXPECT_EQ(v.to->time(), QTime(18, 0));
    EXPECT_EQ(v.windowLimit->value(), 512);
    // The element type is spelled out because spin boxes and time edits have no common type that a
    // braced list could deduce. The class name in the message tells which kind of widget failed.
    for (QWidget* value : std::vector<QWidget*>{v.globalLimit, v.from, v.to, v.windowLimit}) {
        EXPECT_FALSE(value->isEnabled()) << value->metaObject()->className();
    }
    for (QSpinBox* limit : {v.globalLimit, v.windowLimit}) {
        EXPECT_EQ(limit->minimum(), 1);
        EXPECT_EQ(limit->maximum(), 1'000'000);
        EXPECT_EQ(limit->suffix(), " KB/s");
    }
    // Times as everywhere else in the program.
    EXPECT_EQ(v.from->text(), gui::shortTimeText(QTime(9, 0)));
    EXPECT_EQ(v.to->text(), gui::shortTimeText(QTime(18, 0)));

    // The notes are looked up by their full text, so any change of wording in the dialog has to be
    // made here too. They are disabled labels, which draws them greyed, and they wrap to fit the
    // dialog's width.
    for (const QString& note :
         {QStringLiteral("Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, "
                         "örneğin 23:00 - 07:00."),
          QStringLiteral("Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden "
                         "ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam "
                         "ettirildiğinde geçerli olur.")}) {
        auto* label = withText<QLabel>(&dialog, note);
        ASSERT_NE(label, nullptr) << note.toStdString();
        EXPECT_FALSE(label->isEnabled());
        EXPECT_TRUE(label->wordWrap());
    }
}

TEST_F(SpeedLimitDialogTest, ShowsTheStoredValues) {
    // Each value differs from the default shown for an empty store, for example 300 against 1024
    // and 77 against 512, so a dialog that ignored a key would fail. The end time is earlier than
    // the start, which is a valid window across midnight.
    replaceStore({{"download/speed_limit_enabled", true},
                  {"download/global_speed_limit", 300},
                  {"speed/schedule_enabled", true},
                  {"speed/schedule_start", "23:00"},
                  {"speed/schedule_end", "07:30"},
                  {"speed/schedule_limit", 77}});
    SpeedLimitDialog dialog(manager);
    const View v = view(dialog);
    ASSERT_TRUE(complete(v));
    EXPECT_TRUE(v.globalOn->isChecked());
    EXPECT_EQ(v.globalLimit->value(), 300);
    EXPECT_TRUE(v.windowOn->isChecked());
    EXPECT_EQ(v.from->time(), QTime(23, 0));
    EXPECT_EQ(v.to->time(), QTime(7, 30));
    EXPECT_EQ(v.windowLimit->value(), 77);
    for (QWidget* value : std::vector<QWidget*>{v.globalLimit, v.from, v.to, v.windowLimit}) {
        EXPECT_TRUE(value->isEnabled()) << value->metaObject()->className();
    }
}

TEST_F(SpeedLimitDialogTest, EachCheckBoxEnablesItsOwnValues) {
    SpeedLimitDialog dialog(manager);
    dialog.show();
    const View v = view(dialog);
    ASSERT_TRUE(complete(v));
    struct Step {
        QCheckBox* click;
        bool globalEnabled, windowEnabled;
    };
    // The store is empty, so both boxes start unchecked. The four clicks then pass through every
    // combination: global alone, both, window alone, none. A box that also switched the other
    // group's fields would fail at one of the steps.
    const std::vector<Step> steps = {
        {v.globalOn, true, false},
        {v.windowOn, true, true},
        {v.globalOn, false, true},
        {v.windowOn, false, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].click->click();
        EXPECT_EQ(v.globalLimit->isEnabled(), steps[i].globalEnabled) << "step " << i;
        EXPECT_EQ(v.from->isEnabled(), steps[i].windowEnabled) << "step " << i;
        EXPECT_EQ(v.to->isEnabled(), steps[i].windowEnabled) << "step " << i;
        EXPECT_EQ(v.windowLimit->isEnabled(), steps[i].windowEnabled) << "step " << i;
    }
}

TEST_F(SpeedLimitDialogTest, OkStoresEveryKeyAndAppliesTheLimitInForce) {
    // Seconds are dropped because the times are stored as HH:mm. The windows built from this
    // minute start or end an hour or more away, so the clock moving on during the test does not
    // change the outcome. addSecs wraps at midnight: 23:30 plus 3600 seconds is 00:30, so such a
    // window may itself cross midnight.
    const QTime now = QTime::currentTime();
    const QTime thisMinute(now.hour(), now.minute());
    struct Case {
        const char* name;
        bool globalOn;
        int globalKb;
        bool windowOn;
        QTime from, to;
        int windowKb;
        // -1 marks a case with fixed window times, whose result depends on when the test runs. 0
        // is a real expectation and means no limit.
        int64_t appliedNow;                              // the manager's and the limiter's limit after OK
        std::vector<std::pair<QTime, int64_t>> atTimes;  // currentSpeedLimit at chosen times of day
    };
    // Limits are entered in KB/s and applied in bytes per second, times 1024: 300 becomes 307'200,
    // 64 becomes 65'536 and 200 becomes 204'800. A window includes its start and excludes its end:
    // from 23:00 to 07:00, 06:59 still gets 65'536 while 07:00 is back at 307'200. Outside the
    // window the global limit holds, or 0 if that is off.
    const std::vector<Case> cases = {
        {"everything off: values stored anyway, no limit",
         false,
         300,
         false,
         QTime(23, 0),
         QTime(7, 0),
         64,
         0,
         {{QTime(23, 30), 0}, {QTime(12, 0), 0}}},
        {"global limit only",
         true,
         300,
         false,
         QTime(9, 0),
         QTime(18, 0),
         512,
         307'200,
         {{QTime(12, 0), 307'200}, {QTime(3, 0), 307'200}}},
        {"window across midnight replaces the global limit inside it",
         true,
         300,
         true,
         QTime(23, 0),
         QTime(7, 0),
         64,
         -1,
         {{QTime(23, 30), 65'536}, {QTime(6, 59), 65'536}, {QTime(7, 0), 307'200}, {QTime(12, 0), 307'200}}},
        {"window without a global limit",
         false,
         300,
         true,
         QTime(9, 0),
         QTime(18, 0),
         64,
         -1,
         {{QTime(9, 0), 65'536}, {QTime(18, 0), 0}, {QTime(8, 59), 0}}},
        {"window around now applies at once",
         true,
         300,
         true,
         thisMinute.addSecs(-3600),
         thisMinute.addSecs(3600),
         64,
         65'536,
         {}},
        {"window away from now leaves the global limit",
         true,
         300,
         true,
         thisMinute.addSecs(3600),
         thisMinute.addSecs(7200),
         64,
         307'200,
         {}},
        {"equal times are fine while the window is off",
         true,
         200,
         false,
         QTime(8, 0),
         QTime(8, 0),
         64,
         204'800,
         {{QTime(8, 0), 204'800}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These two keys are not among the six that the dialog writes. They are planted so that
        // the checks below can show that OK removes them.
        replaceStore({{"speed/global_enabled", true}, {"speed/global_limit", 999}});
        // 12'345 is not the expected limit of any case, so a limit that OK failed to apply cannot
        // pass by chance.
        applyEarlierLimit(12'345);

        SpeedLimitDialog dialog(manager);
        dialog.show();
        const View v = view(dialog);
        ASSERT_TRUE(complete(v));
        // click() toggles, so it is used only when the box is not yet in the wanted state. The
        // limits and times can be set even while their fields are disabled, which is how the first
        // case checks that values of switched-off limits are stored too.
        if (v.globalOn->isChecked() != c.globalOn) v.globalOn->click();
        v.globalLimit->setValue(c.globalKb);
        if (v.windowOn->isChecked() != c.windowOn) v.windowOn->click();
        v.from->setTime(c.from);
        v.to->setTime(c.to);
        v.windowLimit->setValue(c.windowKb);
        v.ok->click();

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        const Store stored = snapshot();
        // The exact count catches a stray or leftover key that the checks by name would miss.
        EXPECT_EQ(stored.size(), 6u);
        QSettings settings;
        EXPECT_EQ(settings.value("download/speed_limit_enabled").toBool(), c.globalOn);
        EXPECT_EQ(settings.value("download/global_speed_limit").toInt(), c.globalKb);
        EXPECT_EQ(settings.value("speed/schedule_enabled").toBool(), c.windowOn);
        EXPECT_EQ(settings.value("speed/schedule_start").toString(), c.from.toString("HH:mm"));
        EXPECT_EQ(settings.value("speed/schedule_end").toString(), c.to.toString("HH:mm"));
        EXPECT_EQ(settings.value("speed/schedule_limit").toInt(), c.windowKb);
        EXPECT_FALSE(settings.contains("speed/global_enabled"));
        EXPECT_FALSE(settings.contains("speed/global_limit"));

        // Where the limit depends on the clock, the applied one is whatever holds now.
        const int64_t expected = c.appliedNow >= 0 ? c.appliedNow : currentSpeedLimit();
        EXPECT_EQ(manager->global_speed_limit.load(), expected);
        EXPECT_EQ(engine::global_rate_limiter().rate(), expected);
        // Asking for chosen times of day tests the window's edges without depending on the clock.
        // The cases built around the current time leave this list empty.
        for (const auto& [time, limit] : c.atTimes) {
            EXPECT_EQ(currentSpeedLimit(time), limit) << time.toString().toStdString();
        }
    }
}

TEST_F(SpeedLimitDialogTest, EqualTimesWithTheWindowOnAreRefusedAndTheDialogStaysOpen) {
    // The last key is one that a successful OK removes. Finding it still there shows that the
    // refusal came before anything was written.
    const Store before = {
        {"download/speed_limit_enabled", true}, {"download/global_speed_limit", 100}, {"speed/global_limit", 5}};
    replaceStore(before);
    applyEarlierLimit(12'345);

    SpeedLimitDialog dialog(manager);
    dialog.show();
    const View v = view(dialog);
    ASSERT_TRUE(complete(v));
    v.globalLimit->setValue(400);
    v.windowOn->click();
    v.from->setTime(QTime(8, 0));
    v.to->setTime(QTime(8, 0));

    // The answerer has to be armed before the click. Its timer polls every 20 ms and must fire
    // while click() is still running inside the message box, since `seen` is checked right after
    // click() returns.
    const auto answer = test::answerNextMessageBox(QMessageBox::Ok);
    v.ok->click();
    ASSERT_TRUE(answer->seen);
    EXPECT_EQ(answer->title, "Zandrel");
    EXPECT_EQ(answer->text, "Başlangıç ve bitiş saati aynı olamaz.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(manager->global_speed_limit.load(), 12'345);
    EXPECT_EQ(engine::global_rate_limiter().rate(), 12'345);

    // Once the times differ the same dialog saves.
    v.to->setTime(QTime(9, 0));
    v.ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QSettings settings;
    EXPECT_EQ(settings.value("speed/schedule_end").toString(), "09:00");
    EXPECT_EQ(settings.value("download/global_speed_limit").toInt(), 400);
    EXPECT_FALSE(settings.contains("speed/global_limit"));
}

TEST_F(SpeedLimitDialogTest, CancelStoresAndAppliesNothing) {
    // A stored limit that was never applied: Cancel must not apply it either.
    const Store before = {
        {"download/speed_limit_enabled", true}, {"download/global_speed_limit", 100}, {"speed/global_enabled", true}};
    replaceStore(before);

    SpeedLimitDialog dialog(manager);
    dialog.show();
    const View v = view(dialog);
    ASSERT_TRUE(complete(v));
    // Every field is changed, so that a single one stored by mistake would show in the comparison
    // with `before`.
    v.globalOn->click();
    v.globalLimit->setValue(50);
    v.windowOn->click();
    v.from->setTime(QTime(1, 0));
    v.to->setTime(QTime(2, 0));
    v.windowLimit->setValue(10);
    v.cancel->click();

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(snapshot(), before);
    // The fixture starts with no limit. Had the stored 100 KB/s been applied, this would read
    // 102'400.
    EXPECT_EQ(manager->global_speed_limit.load(), 0);
    EXPECT_EQ(engine::global_rate_limiter().rate(), 0);
}

// --- about -------------------------------------------------------------------------------------

class AboutDialogTest : public ::testing::Test {
protected:
    // The application version is global to the process and a test overwrites it, so it is
    // remembered here and put back in TearDown.
    void SetUp() override { version_ = QCoreApplication::applicationVersion(); }
    void TearDown() override { QCoreApplication::setApplicationVersion(version_); }

    // Recognises the label by its markup, as the first one whose text holds an anchor tag. Null
    // means that the dialog has no links.
    static QLabel* linksLabel(QDialog& dialog) {
        for (auto* label : dialog.findChildren<QLabel*>()) {
            if (label->text().contains("<a ")) return label;
        }
        return nullptr;
    }
    // The anchors of a rich text as (target, text), in order.
    static std::vector<std::pair<QString, QString>> anchors(const QString& html) {
        // Lets Qt parse the markup instead of searching the string, so entities are decoded and
        // attribute order does not matter. A fragment is a run of text with one format: a link in
        // uniform style gives one entry, while a link with a bold word inside would give several.
        QTextDocument document;
        document.setHtml(html);
        std::vector<std::pair<QString, QString>> found;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().isAnchor())
                    found.emplace_back(fragment.charFormat().anchorHref(), fragment.text());
            }
        }
        return found;
    }

private:
    QString version_;
};

TEST_F(AboutDialogTest, ShowsTheApplicationVersionInAFixedSizeWindow) {
    // The project's version is what start-up sets; a second version shows the label follows it.
    for (const QString& version : {QString::fromLatin1(core::version), QStringLiteral("7.3.0-beta")}) {
        // Set before the dialog is built, because the label texts are collected right after
        // construction.
        QCoreApplication::setApplicationVersion(version);
        AboutDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), "About Zandrel");
        EXPECT_TRUE(dialog.isModal());
        QStringList texts;
        for (auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.contains("Version " + version)) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains("Zandrel"));
        EXPECT_TRUE(
            texts.contains("A high-performance download manager with multi-threaded downloading, "
                           "pause/resume, speed limiting, and browser integration."));

        dialog.show();
        // Asks for more than the dialog allows. Qt clamps a resize to the minimum and maximum
        // size, and since these are equal the dialog stays at 400 by 350.
        dialog.resize(700, 600);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.size(), QSize(400, 350));
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    }
}

TEST_F(AboutDialogTest, LinksOpenTheFilesBesideTheProgramWhateverTheWorkingFolder) {
    test::TempDir elsewhere;
    const QString previous = QDir::currentPath();
    // The dialog is built while the working folder is somewhere else, so links made from a
    // relative path would point into the scratch folder and fail the comparisons below.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(elsewhere.path().string())));
    AboutDialog dialog;
    // Restored before the first check that could end the test early, so later tests do not run in
    // the scratch folder.
    QDir::setCurrent(previous);

    QLabel* links = linksLabel(dialog);
    ASSERT_NE(links, nullptr);
    EXPECT_TRUE(links->openExternalLinks());
    EXPECT_EQ(links->textFormat(), Qt::RichText);

    const QString programDir = QCoreApplication::applicationDirPath();
    const auto found = anchors(links->text());
    ASSERT_EQ(found.size(), 2u) << links->text().toStdString();
    EXPECT_EQ(found[0].first, QUrl::fromLocalFile(programDir + "/THIRD_PARTY_NOTICES.txt").toString());
    EXPECT_EQ(found[0].second, "Üçüncü Taraf Bildirimleri");
    EXPECT_EQ(found[1].first, QUrl::fromLocalFile(programDir + "/LICENSE.txt").toString());
    EXPECT_EQ(found[1].second, "Lisans Sözleşmesi");
    // Reading the link back as a URL must give the plain file path again, which is what opening it
    // relies on.
    EXPECT_EQ(QUrl(found[1].first).toLocalFile(), programDir + "/LICENSE.txt");
}

// A build without an update server says in the about box that it does not look for updates; this
// test build is one (no address configured).
TEST_F(AboutDialogTest, ABuildWithoutAnUpdateServerSaysItChecksForNone) {
    const QString notice = "Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.";
    struct Case {
        const char* name;
        // A factory rather than a finished dialog, so that each one is built inside the loop,
        // under its own trace message, and destroyed before the next.
        std::function<std::unique_ptr<AboutDialog>()> make;
        bool shown;
    };
    const Case cases[] = {
        {"this build", [] { return std::make_unique<AboutDialog>(); }, true},
        {"a build without a server", [] { return std::make_unique<AboutDialog>(false, nullptr); }, true},
        {"a build with a server", [] { return std::make_unique<AboutDialog>(true, nullptr); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = c.make();
        QStringList texts;
        for (auto* label : dialog->findChildren<QLabel*>()) texts << label->text();
        EXPECT_EQ(texts.contains(notice), c.shown) << texts.join(" | ").toStdString();
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->size(), QSize(400, 350));
        // The size is fixed, so an extra notice could push a label over the edge. Positions are
        // known only once the dialog has been shown and laid out, and hidden labels are skipped
        // because they take no space.
        for (auto* label : dialog->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            EXPECT_TRUE(dialog->rect().contains(label->geometry())) << label->text().toStdString();
        }
    }
}

TEST_F(AboutDialogTest, CloseEndsTheDialogAsAccepted) {
    AboutDialog dialog;
    // exec() blocks, so the click is queued and runs once the dialog's event loop has started.
    // Without a Close button the dialog is ended with -1, which fails the check instead of hanging
    // the test. Close has the reject role in Qt, so an accepted result means that the dialog
    // connects it to accepting on purpose.
    QTimer::singleShot(0, &dialog, [&dialog] {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        if (buttons != nullptr && buttons->button(QDialogButtonBox::Close) != nullptr) {
            buttons->button(QDialogButtonBox::Close)->click();
        } else {
            dialog.done(-1);
        }
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

// The program is built in the build folder, one level above this test program; the two linked
// files must be copied there from the source tree.
TEST_F(AboutDialogTest, BuildPutsTheLinkedFilesBesideTheProgram) {
    const QDir buildDir(QCoreApplication::applicationDirPath() + "/..");
    QFile cache(buildDir.filePath("CMakeCache.txt"));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly)) << buildDir.absolutePath().toStdString();
    QString sourceDir;
    // CMake records the source folder in its cache. A line ending in "INTERNAL=/src/app" gives
    // "/src/app": everything after the first '=', so a path that itself contains one stays whole.
    for (const QByteArray& line : cache.readAll().split('\n')) {
        if (line.startsWith("CMAKE_HOME_DIRECTORY:INTERNAL="))
            sourceDir = QString::fromUtf8(line.mid(line.indexOf('=') + 1));
    }
    ASSERT_FALSE(sourceDir.isEmpty());

    // An empty optional stands for a file that cannot be opened, which keeps it apart from an
    // empty file. A missing source file therefore compares unequal to the built copy and fails the
    // check.
    const auto read = [](const QString& path) -> std::optional<QString> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return QString::fromUtf8(file.readAll());
    };
    std::map<QString, QString> texts;
    for (const QString& name : {QStringLiteral("LICENSE.txt"), QStringLiteral("THIRD_PARTY_NOTICES.txt")}) {
        const auto built = read(buildDir.filePath(name));
        ASSERT_TRUE(built.has_value()) << name.toStdString();
        EXPECT_EQ(built, read(sourceDir + "/" + name)) << name.toStdString() << " is not the source's copy";
        texts[name] = *built;
    }
    EXPECT_TRUE(texts["LICENSE.txt"].startsWith("MIT License"));
    EXPECT_TRUE(texts["LICENSE.txt"].contains("Copyright (c) 2026 Zandrel developers"));

    // A name may appear twice when its entry has to mention two licences, as with FFmpeg. Both
    // rows search the same entry.
    const std::vector<std::pair<QString, QString>> dependencies = {
        {"Qt 6", "LGPL-3.0"},
        {"libcurl", "curl licence"},
        {"SQLite", "public domain"},
        {"OpenSSL 3", "Apache-2.0"},
        {"nlohmann/json", "MIT"},
        {"{fmt}", "MIT"},
        {"ONNX Runtime", "MIT"},
        {"yt-dlp", "Unlicense"},
        {"FFmpeg", "LGPL-2.1-or-later"},
        {"FFmpeg", "GPL-2.0-or-later"},
        {"@imgly/background-removal-node", "AGPL-3.0"},
        {"GoogleTest", "BSD-3-Clause"},
        {"Node.js", "MIT"},
    };
    const QString& notices = texts["THIRD_PARTY_NOTICES.txt"];
    for (const auto& [name, licence] : dependencies) {
        // Finds the first occurrence, with case respected, so a name has to turn up first in its
        // own entry and not in some earlier text. If it stands at 100 and the next blank line at
        // 260, the licence must lie within those 160 characters.
        const auto at = notices.indexOf(name);
        ASSERT_GE(at, 0) << name.toStdString();
        // The licence belongs to this entry: it comes before the next blank line that ends it.
        const auto end = notices.indexOf("\n\n", at);
        EXPECT_TRUE(notices.mid(at, end - at).contains(licence)) << name.toStdString() << ": " << licence.toStdString();
    }
}

}  // namespace
}  // namespace zandrel::gui

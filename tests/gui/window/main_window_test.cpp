#include "gui/window/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplashScreen>
#include <QStandardItemModel>
#include <QStyleOptionMenuItem>
#include <QTableWidget>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>

#include <map>
#include <set>
#include <vector>

#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/BatchDownloadDialog.h"
#include "gui/dialogs/NewDownloadDialog.h"
#include "gui/dialogs/SchedulerDialog.h"
#include "gui/dialogs/SettingsDialog.h"
#include "gui/dialogs/SpeedLimitDialog.h"
#include "gui/gui_fixture.h"
#include "gui/legibility.h"
#include "gui/schedule/AfterDownloads.h"
#include "gui/schedule/ScheduleRunner.h"
#include "gui/window/DownloadListWidget.h"
#include "gui/window/SystemTray.h"
#include "gui/window/ThemeStyle.h"

namespace zandrel::test {
namespace {

using engine::DownloadState;
using gui::MainWindow;

// The caller owns the result and wraps it in a unique_ptr. An empty list or text is left unset
// rather than stored empty, so the data does not claim a format it has nothing for.
QMimeData* mime(const QList<QUrl>& urls, const QString& text = {}) {
    auto* data = new QMimeData;
    if (!urls.isEmpty()) data->setUrls(urls);
    if (!text.isEmpty()) data->setText(text);
    return data;
}

TEST(LinkIntake, ExtractUrlsFromDropsAndText) {
    struct Case {
        QList<QUrl> urls;
        QString text;
        QStringList expected;
    };
    // The first case drops the ftp link and folds the repeated https link into one. In the second
    // the only dropped URL is a file, so the links come from the text, without repeats and in the
    // order first seen. Percent escapes stay as written, and a URL without a host yields nothing.
    const Case cases[] = {
        {{QUrl("https://a.test/x.zip"), QUrl("ftp://a.test/y"), QUrl("https://a.test/x.zip")},
         {},
         {"https://a.test/x.zip"}},
        {{QUrl("file:///tmp/x")},
         "see http://b.test/1 and https://c.test/2\nhttp://b.test/1",
         {"http://b.test/1", "https://c.test/2"}},
        {{}, "no links here, ftp://x.test/f", {}},
        {{}, "https://d.test/a%20b.bin", {"https://d.test/a%20b.bin"}},
        {{}, "http:///nohost", {}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QMimeData> data(mime(c.urls, c.text));
        EXPECT_EQ(gui::extractUrls(data.get()), c.expected) << c.text.toStdString();
    }
    // The number of links decides first: none gives Nothing and two give Batch. A single link is
    // then told apart by its form, a playlist address or a plain download.
    EXPECT_EQ(gui::dropIntake({}).kind, gui::DropIntake::Nothing);
    EXPECT_EQ(gui::dropIntake({"https://a.test/1", "https://a.test/2"}).kind, gui::DropIntake::Batch);
    EXPECT_EQ(gui::dropIntake({"https://www.youtube.com/playlist?list=PL"}).kind, gui::DropIntake::Playlist);
    EXPECT_EQ(gui::dropIntake({"https://a.test/1.zip"}).kind, gui::DropIntake::NewDownload);
}

TEST(LinkIntake, NeverOpenedKinds) {
    // The entries mix upper and lower case on purpose: "EXE" must match just as "msi" does.
    for (const char* s : {"EXE", "msi", "ps1", "jar", "sh", "AppImage", "desktop", "run"})
        EXPECT_TRUE(gui::isNeverOpened(s)) << s;
    for (const char* s : {"pdf", "mp4", "zip", "txt", ""}) EXPECT_FALSE(gui::isNeverOpened(s)) << s;
}

// Holds one window at a time on top of the manager and database of ManagerFixture. Nothing is
// built in SetUp, so that a test can store settings before the window reads them.
class Window : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        QSettings().clear();
    }
    void TearDown() override {
        // The window goes first because its destruction writes settings; clearing them before that
        // would leave its geometry and tool bar choice for the next test. It also has to go before
        // the base class takes down the manager it was built on.
        window.reset();
        QSettings().clear();
        // Themes change the palette and style sheet of the application, which outlive the window,
        // so both are reset here.
        QApplication::setPalette(QApplication::style()->standardPalette());
        qApp->setStyleSheet({});
        ManagerFixture::TearDown();
    }
    // The new window is constructed before the old one is released. A test that builds twice
    // therefore resets `window` first, or the second window would read the settings before the
    // first had saved them.
    void build() { window = std::make_unique<MainWindow>(manager, database); }
    // Looks the action up by object name at any depth. An unknown name gives null, and the tests
    // use the result without checking, so a renamed action crashes them instead of failing an
    // expectation.
    QAction* action(const char* name) { return window->findChild<QAction*>(name); }
    std::unique_ptr<MainWindow> window;
};

// Every action the menus hold, submenus included.
QList<QAction*> menuActions(QMenuBar* bar) {
    QList<QAction*> found;
    QList<QMenu*> menus;
    for (QAction* a : bar->actions()) menus << a->menu();
    while (!menus.isEmpty()) {
        for (QAction* a : menus.takeFirst()->actions()) {
            if (a->menu()) {
                menus << a->menu();
            } else if (!a->isSeparator()) {
                found << a;
            }
        }
    }
    return found;
}

// The tool bar's buttons are the menus' own actions, so that a button is enabled and disabled with
// its menu entry; no shortcut belongs to two actions (Qt then triggers neither); the categories
// each filter by their own kind; and the defaults of a first start.
TEST_F(Window, LayoutMenusAndDefaults) {
    build();
    EXPECT_EQ(window->windowTitle(), "Zandrel");
    EXPECT_EQ(window->minimumSize(), QSize(800, 500));
    const QList<QAction*> inMenus = menuActions(window->menuBar());
    auto* toolbar = window->findChild<QToolBar*>("mainToolBar");
    ASSERT_TRUE(toolbar);
    QStringList buttons;
    for (QAction* a : toolbar->actions()) {
        EXPECT_TRUE(inMenus.contains(a)) << a->iconText().toStdString();
        EXPECT_FALSE(a->icon().isNull()) << a->iconText().toStdString();
        buttons << a->objectName();
    }
    EXPECT_EQ(buttons, (QStringList{"actionAddUrl", "actionResume", "actionPause", "actionStopAll", "actionRemove",
                                    "actionClearCompleted", "actionSettings", "actionScheduler", "actionQueueStart",
                                    "actionQueueStop"}));
    std::map<QString, QString> shortcutOwners;
    for (QAction* a : inMenus) {
        if (a->shortcut().isEmpty()) continue;
        const auto [owner, first] = shortcutOwners.emplace(a->shortcut().toString(), a->objectName());
        EXPECT_TRUE(first) << a->objectName().toStdString() << " and " << owner->second.toStdString();
    }
    EXPECT_FALSE(toolbar->isMovable());
    EXPECT_TRUE(toolbar->isVisibleTo(window.get()));
    EXPECT_FALSE(action("actionToggleTray")->isChecked());
    EXPECT_EQ(manager->max_concurrent, 4);
    EXPECT_EQ(action("actionAddUrl")->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(action("actionSettings")->shortcut(), QKeySequence("Ctrl+,"));

    auto* dock = window->findChild<QDockWidget*>("categoryDock");
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->features(), QDockWidget::DockWidgetClosable);
    EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea);
    auto* tree = dock->findChild<QTreeWidget*>();
    using gui::Category;
    const auto categoryOf = [](const QTreeWidgetItem* item) {
        return static_cast<Category>(item->data(0, Qt::UserRole).toInt());
    };
    // All downloads, with the five kinds under it, then the unfinished and the finished ones.
    std::vector<std::vector<Category>> offered;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = tree->topLevelItem(i);
        offered.push_back({categoryOf(top)});
        for (int j = 0; j < top->childCount(); ++j) offered.back().push_back(categoryOf(top->child(j)));
    }
    EXPECT_EQ(offered, (std::vector<std::vector<Category>>{{Category::All, Category::Compressed, Category::Documents,
                                                            Category::Music, Category::Programs, Category::Videos},
                                                           {Category::Unfinished},
                                                           {Category::Finished}}));
    ASSERT_TRUE(tree->currentItem());
    EXPECT_EQ(categoryOf(tree->currentItem()), Category::All);

    window->updateGlobalStats();
    EXPECT_EQ(window->findChild<QLabel*>("speedLabel")->text(), "Hız: 0.0 B/s");
    EXPECT_EQ(window->findChild<QLabel*>("activeLabel")->text(), "Etkin: 0");
}

// Windows without a parent, such as those the browser opens, carry the program's icon.
TEST_F(Window, WindowsWithoutAParentCarryTheProgramsIcon) {
    build();
    QPointer<QDialog> countdown = window->afterDownloads()->showCountdown(gui::AfterDownloads::Shutdown);
    ASSERT_EQ(countdown->parentWidget(), nullptr);
    EXPECT_FALSE(countdown->windowIcon().isNull());
    // Equal cache keys mean the same icon data, which is stronger than having some icon of its
    // own.
    EXPECT_EQ(countdown->windowIcon().cacheKey(), window->windowIcon().cacheKey());
    countdown->reject();
}

TEST_F(Window, AScheduledStartArmsTheActionTheMenuShows) {
    build();
    auto* runner = window->findChild<gui::ScheduleRunner*>();
    ASSERT_TRUE(runner);
    gui::ScheduledJob job;
    job.id = "sleep-after";
    job.time = QTime(3, 0);
    job.days = gui::ScheduledJob::everyDay;
    job.afterwards = gui::AfterDownloads::Sleep;
    runner->upsertJob(job);
    // Runs the job at once; its time of 03:00 plays no part here.
    runner->runNow(job.id);
    EXPECT_EQ(window->afterDownloads()->action(), gui::AfterDownloads::Sleep);
    // The runner sets the action, not the menu, so this checks that the menu picked up a change
    // made elsewhere. All checked entries are gathered, and a second mark left behind would fail
    // the comparison.
    QStringList checked;
    for (QAction* a : window->findChild<QMenu*>("afterDownloadsMenu")->actions())
        if (a->isChecked()) checked << a->text();
    EXPECT_EQ(checked, QStringList{"Uyku Moduna Al"});
    // Disarmed again so that no sleep action stays pending when the test ends.
    window->afterDownloads()->setAction(gui::AfterDownloads::None);
}

TEST_F(Window, AfterDownloadsMenuFollowsTheChoiceFromEitherSide) {
    build();
    auto* menu = window->findChild<QMenu*>("afterDownloadsMenu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), "&Hepsi Bitince");
    // Returns each checked text, not just the first, so that both a missing mark and an extra one
    // show up.
    const auto checked = [menu] {
        QStringList texts;
        for (QAction* a : menu->actions()) {
            if (a->isChecked()) texts << a->text();
        }
        return texts;
    };
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Hiçbir Şey Yapma", "Bilgisayarı Kapat", "Uyku Moduna Al"}));
    EXPECT_EQ(checked(), QStringList{"Hiçbir Şey Yapma"});
    // Between the queue's entries and the speed limiter, each side behind a separator.
    const auto items = menu->parentWidget()->actions();
    const auto at = items.indexOf(menu->menuAction());
    // indexOf() gives -1 for a missing entry and 0 for the first one; either would make `at - 1`
    // an invalid index below.
    ASSERT_GT(at, 0);
    EXPECT_TRUE(items[at - 1]->isSeparator());
    EXPECT_TRUE(items[at + 1]->isSeparator());
    EXPECT_EQ(items[at + 2]->objectName(), "actionSpeedLimit");

    gui::AfterDownloads* after = window->afterDownloads();
    struct Step {
        const char* how;
        std::function<void()> act;
        int action;
        const char* checked;
    };
    // The steps run in order on the same window, going Shutdown, Sleep, Shutdown, None. Each
    // differs from the one before, so a mark that failed to move is caught. The first two start
    // from the menu and the last two from the object behind it, and the final step leaves nothing
    // armed.
    const Step steps[] = {
        {"menu: power off", [&] { menu->actions()[1]->trigger(); }, gui::AfterDownloads::Shutdown, "Bilgisayarı Kapat"},
        {"menu: sleep", [&] { menu->actions()[2]->trigger(); }, gui::AfterDownloads::Sleep, "Uyku Moduna Al"},
        {"a scheduled job", [&] { after->setAction(gui::AfterDownloads::Shutdown); }, gui::AfterDownloads::Shutdown,
         "Bilgisayarı Kapat"},
        {"the action fired or was cleared", [&] { after->setAction(gui::AfterDownloads::None); },
         gui::AfterDownloads::None, "Hiçbir Şey Yapma"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(after->action(), step.action) << step.how;
        EXPECT_EQ(checked(), QStringList{step.checked}) << step.how;
    }
}

TEST_F(Window, WindowSettingsSurviveARestart) {
    // Each value is the opposite of, or differs from, what an unconfigured window shows: 9 against
    // 4 downloads, the tray option on, the tool bar off. A window that ignored the settings could
    // not pass.
    QSettings().setValue("download/max_concurrent", 9);
    QSettings().setValue("general/minimize_to_tray", true);
    QSettings().setValue("toolbars/main", false);
    build();
    EXPECT_EQ(manager->max_concurrent, 9);
    EXPECT_TRUE(action("actionToggleTray")->isChecked());
    EXPECT_FALSE(window->findChild<QToolBar*>("mainToolBar")->isVisibleTo(window.get()));
    // Triggering flips the option from on to off. The stored value is read while the window still
    // exists, so it has to be written at once and not only on closing.
    action("actionToggleTray")->trigger();
    EXPECT_FALSE(QSettings().value("general/minimize_to_tray").toBool());
    window.reset();  // saves
    EXPECT_TRUE(QSettings().contains("window/geometry"));
    EXPECT_TRUE(QSettings().contains("window/state"));
    EXPECT_FALSE(QSettings().value("toolbars/main").toBool());
}

// The window keeps its own size: 1024 by 700 the first time, what it had when it closed after that.
TEST_F(Window, SizeIsTheDefaultFirstAndTheSavedOneAfter) {
    QSettings().remove("window/geometry");
    QSettings().remove("window/state");
    build();
    EXPECT_EQ(window->size(), QSize(1024, 700));
    // Differs from the default in both directions and stays above the minimum of 800 by 500, which
    // would otherwise override it.
    window->resize(900, 640);
    window.reset();  // saves
    build();
    EXPECT_EQ(window->size(), QSize(900, 640));
}

TEST_F(Window, ThemesFollowTheSetting) {
    struct Case {
        QString theme;
        QColor window;
    };
    // Names match without regard to case, so "Dark" gives the dark colours, and an unknown name
    // such as "purple" falls back to light. A key that is missing altogether is a separate case,
    // tested after the loop, and gives dark.
    const Case cases[] = {{"Dark", QColor(21, 24, 30)},
                          {"light", QColor(243, 245, 248)},
                          {"purple", QColor(243, 245, 248)},
                          {"", QColor(243, 245, 248)}};
    build();
    for (const auto& c : cases) {
        QSettings().setValue("appearance/theme", c.theme);
        // Reads the setting again, so one window can go through all themes without being rebuilt.
        window->applyTheme();
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), c.window) << c.theme.toStdString();
        // The dark window colour in hexadecimal: 21, 24 and 30 are 15, 18 and 1e. For light themes
        // the sheet is searched for white instead, as their window colour is not pure white.
        EXPECT_TRUE(qApp->styleSheet().contains(c.window == QColor(21, 24, 30) ? "#15181e" : "#ffffff"));
    }
    QSettings().remove("appearance/theme");  // missing: dark
    window->applyTheme();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(21, 24, 30));
    EXPECT_EQ(QApplication::palette().color(QPalette::Disabled, QPalette::Text), QColor(120, 123, 128));
}

// In the dark theme a tool tip is dark with light text, also after one was shown in the light
// theme, and an unchecked box shows its edge.
TEST_F(Window, DarkThemeToolTipsAndCheckBoxesAreLegible) {
    QSettings().setValue("appearance/theme", "light");
    build();
    QWidget host;
    host.resize(200, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Shows a tip, takes its picture and hides it again. The result is a null image when no tip
    // appeared in time, which the callers assert on before measuring.
    const auto showTip = [&]() -> QImage {
        QToolTip::showText(host.mapToGlobal(QPoint(10, 10)), "Yeniden denenecek: sunucu meşgul", &host);
        QWidget* tip = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // Qt's tip widget is a private class, so it can only be recognised by its class
                // name among the top-level widgets.
                if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
            }
            return tip != nullptr;
        }));
        const QImage picture = tip != nullptr ? tip->grab().toImage() : QImage();
        QToolTip::hideText();
        // A tip does not vanish the moment hideText() is called. Waiting keeps the next call from
        // finding the old one, still painted in the previous theme.
        waitUntil([&] { return !QToolTip::isVisible(); });
        return picture;
    };
    const QImage lightTip = showTip();
    ASSERT_FALSE(lightTip.isNull());
    // Lightness runs from 0 to 255, so 128 is the middle: the light theme's tip must lie above it
    // and the dark one's at or below.
    EXPECT_GT(backgroundIn(lightTip, lightTip.rect()).lightness(), 128);
    QSettings().setValue("appearance/theme", "dark");
    window->applyTheme();
    const QImage tipPicture = showTip();
    ASSERT_FALSE(tipPicture.isNull());
    EXPECT_LE(backgroundIn(tipPicture, tipPicture.rect()).lightness(), 128);
    EXPECT_GE(inkContrastIn(tipPicture, tipPicture.rect()), 4.5);

    // Declared before the box so that it is destroyed after it; setStyle() does not take
    // ownership.
    gui::ThemeStyle style;
    QCheckBox box("Görev açık", &host);
    box.setStyle(&style);
    box.show();
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    const QImage boxPicture = box.grab().toImage();
    // The lightest pixel anywhere in the indicator stands for its edge, so the test does not
    // depend on where exactly the style draws the line.
    int lightest = 0;
    for (int x = indicator.left(); x <= indicator.right(); ++x) {
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            lightest = std::max(lightest, QColor(boxPicture.pixel(x, y)).lightness());
    }
    // The edge against the window around the box, which the dark theme makes (21, 24, 30).
    EXPECT_GE(lightest - QApplication::palette().color(QPalette::Window).lightness(), 60);
}

// In either theme a disabled menu entry is drawn in the palette's disabled text colour: no lighter
// ink around it, and plainly dimmer than an enabled entry.
TEST_F(Window, DisabledMenuEntriesAreDrawnInTheDisabledTextColour) {
    gui::ThemeStyle style;
    build();
    window->updateActions();  // nothing listed or selected: cancel and retry are off, the dialogs on
    QMenu* menu = nullptr;
    for (QAction* a : window->menuBar()->actions()) {
        if (a->menu() != nullptr && a->menu()->actions().contains(action("actionResume"))) menu = a->menu();
    }
    ASSERT_TRUE(menu);
    menu->setStyle(&style);
    for (const char* theme : {"dark", "light"}) {
        SCOPED_TRACE(theme);
        QSettings().setValue("appearance/theme", theme);
        window->applyTheme();
        menu->popup(QPoint(10, 10));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QImage picture = menu->grab().toImage();
        const QColor background = backgroundIn(picture, menu->actionGeometry(action("actionCancel")));
        // The ink farthest from the background, in lightness: the text itself, or an etched edge.
        const auto extremeInk = [&](const char* name) {
            const QRect area = menu->actionGeometry(action(name));
            int far = background.lightness();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const int l = QColor(picture.pixel(x, y)).lightness();
                    if (std::abs(l - background.lightness()) > std::abs(far - background.lightness())) far = l;
                }
            }
            return far;
        };
        const int disabledText = QApplication::palette().color(QPalette::Disabled, QPalette::Text).lightness();
        // Entries without an icon, whose ink is only their text.
        ASSERT_FALSE(action("actionCancel")->isEnabled());
        ASSERT_TRUE(action("actionSpeedLimit")->isEnabled());
        // Within what the text's smoothing adds.
        EXPECT_LE(std::abs(extremeInk("actionCancel") - disabledText), 16);
        EXPECT_LE(std::abs(extremeInk("actionRetry") - disabledText), 16);
        EXPECT_GE(std::abs(extremeInk("actionSpeedLimit") - background.lightness()),
                  std::abs(extremeInk("actionCancel") - background.lightness()) + 40);
        menu->hide();
    }
    window.reset();  // before the style it uses
}

// The columns where a button's picture with `text` differs from the same button without it.
std::pair<int, int> textInk(const QIcon& icon, const QString& text) {
    // Both buttons get the size that the text needs, so the two pictures have the same dimensions
    // and can be compared pixel by pixel.
    QPushButton with(icon, text), without(icon, QString());
    // The style sheet has to be applied before the size hint is taken, since its padding and font
    // change that size.
    with.ensurePolished();
    const QSize size = with.sizeHint();
    with.resize(size);
    without.resize(size);
    const QImage a = with.grab().toImage(), b = without.grab().toImage();
    // Starts as an empty range. If the pictures were identical, both returned values would equal
    // the full width.
    int first = a.width(), last = -1;
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // Gives the free columns left and right, not positions. With a width of 80 and differences in
    // columns 5 to 70, the result is 5 and 80 - 1 - 70 = 9.
    return {first, a.width() - 1 - last};
}

TEST_F(Window, ButtonTextsStayInsideTheirButtonsInBothDirections) {
    build();  // the theme's style sheet
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon icon(red);
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        // Arabic and Latin texts are each tried in both directions, so text that runs against the
        // layout is covered too.
        for (const QString& text : {QString::fromUtf8("ألغِ"), QString("Cancel"), QString::fromUtf8("إعادة تعيين")}) {
            const auto [left, right] = textInk(icon, text);
            EXPECT_GE(left, 3) << text.toStdString() << " " << direction;
            EXPECT_GE(right, 3) << text.toStdString() << " " << direction;
        }
    }
    // The direction belongs to the application and TearDown does not restore it, so later tests
    // would otherwise run mirrored.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// A sorted column's header draws its label clear of the sort arrow, also a right-aligned label cut
// short, in both directions: the columns the label inks never meet those the arrow inks.
TEST_F(Window, SortedHeadersKeepTheirLabelClearOfTheArrow) {
    build();  // the theme's style sheet
    gui::ThemeStyle style;
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        // The header's picture with `label` (right-aligned, in a section too narrow for it), sorted or not.
        const auto picture = [&](const QString& label, bool sorted) {
            QStandardItemModel model(0, 2);
            model.setHeaderData(0, Qt::Horizontal, label);
            model.setHeaderData(0, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
            QHeaderView header(Qt::Horizontal);
            header.setStyle(&style);
            header.setLayoutDirection(direction);
            header.setModel(&model);
            header.setSortIndicatorShown(sorted);
            header.setSortIndicator(0, Qt::AscendingOrder);
            header.resize(200, header.sizeHint().height());
            header.resizeSection(0, 70);
            return header.grab().toImage();
        };
        const QImage plain = picture(QString(), false), arrow = picture(QString(), true),
                     labelled = picture("Transfer Rate", true);
        ASSERT_EQ(plain.size(), labelled.size());
        std::set<int> arrowInk, labelInk;
        for (int x = 0; x < plain.width(); ++x) {
            for (int y = 0; y < plain.height(); ++y) {
                if (arrow.pixel(x, y) != plain.pixel(x, y)) arrowInk.insert(x);
                if (labelled.pixel(x, y) != arrow.pixel(x, y)) labelInk.insert(x);
            }
        }
        ASSERT_FALSE(arrowInk.empty());
        ASSERT_FALSE(labelInk.empty());
        const bool apart = direction == Qt::LeftToRight ? *labelInk.rbegin() < *arrowInk.begin()
                                                        : *labelInk.begin() > *arrowInk.rbegin();
        EXPECT_TRUE(apart) << "label " << *labelInk.begin() << ".." << *labelInk.rbegin() << ", arrow "
                           << *arrowInk.begin() << ".." << *arrowInk.rbegin();
    }
}

// A menu as it shows `action`: the text and, after a tab, the shortcut it draws.
class MenuProbe : public QMenu {
public:
    // initStyleOption() is protected in QMenu, which is why a subclass is needed. addAction() does
    // not take ownership, so the action outlives this menu.
    QString shownText(QAction* action) {
        addAction(action);
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option.text;
    }
};

// In a right-to-left language the categories stand on the right, also when the saved window state
// comes from a left-to-right one, and a menu's shortcut reads as it is typed.
TEST_F(Window, RightToLeftPutsTheCategoriesRightAndShortcutsReadLeftToRight) {
    // Positions mean nothing until the layout has run, so the window is shown and waited for
    // first. The side follows from comparing the dock's centre with that of the central widget.
    const auto dockSide = [&] {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const auto* dock = window->findChild<QDockWidget*>("categoryDock");
        return dock->geometry().center().x() < window->centralWidget()->geometry().center().x() ? Qt::LeftEdge
                                                                                                : Qt::RightEdge;
    };
    build();
    EXPECT_EQ(dockSide(), Qt::LeftEdge);
    EXPECT_TRUE(MenuProbe().shownText(action("actionSettings")).endsWith("\tCtrl+,"));
    window.reset();  // saves the state with the categories on the left
    {
        // Holds for this block only. The window is built and destroyed inside it, so its whole
        // life is spent under the one language.
        WithLanguage arabic("ar");
        build();
        EXPECT_EQ(dockSide(), Qt::RightEdge);
        EXPECT_EQ(window->findChild<QDockWidget*>("categoryDock")->allowedAreas(), Qt::RightDockWidgetArea);
        // U+2066 opens a left-to-right isolate and U+2069 closes it. Without them, the surrounding
        // right-to-left text could move the comma and plus sign of "Ctrl+,".
        const QString isolated = QChar(0x2066) + QKeySequence("Ctrl+,").toString(QKeySequence::NativeText) +
                                 QChar(0x2069);
        EXPECT_EQ(MenuProbe().shownText(action("actionSettings")).section('\t', 1), isolated);
        // The tab and shortcut are for the menu's display only and must not leak into the tool
        // tip.
        EXPECT_FALSE(action("actionSettings")->toolTip().contains('\t'));
        window.reset();
    }
}

TEST_F(Window, ActionsFollowSelectionAndDownloads) {
    // The limited rate keeps this large file in progress while the test looks at it; the small one
    // is there to be finished.
    serve("/slow.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    serve("/small.bin", 100);
    build();
    auto enabled = [&](const char* name) { return action(name)->isEnabled(); };

    // With no downloads and no selection, each of these actions must be off. The call replaces
    // waiting for the window's own refresh.
    window->updateActions();
    EXPECT_FALSE(enabled("actionResume"));
    EXPECT_FALSE(enabled("actionPause"));
    EXPECT_FALSE(enabled("actionStopAll"));
    EXPECT_FALSE(enabled("actionClearCompleted"));
    EXPECT_FALSE(enabled("actionRemove"));

    const std::string running = download("/slow.bin", DownloadState::Downloading);
    const std::string done = download("/small.bin", DownloadState::Completed);
    auto* list = window->downloadList();
    list->refresh();
    window->updateActions();
    EXPECT_TRUE(enabled("actionPause"));
    EXPECT_TRUE(enabled("actionStopAll"));
    EXPECT_TRUE(enabled("actionQueueStop"));
    EXPECT_TRUE(enabled("actionClearCompleted"));
    EXPECT_FALSE(enabled("actionResume"));  // nothing paused

    // Select the finished row only.
    auto* source = list->sourceModel();
    // The list sorts through a proxy, so its row numbers need not match the source. The finished
    // row is found by id in the source model and mapped to the proxy, because the view's selection
    // uses proxy indexes.
    for (int r = 0; r < source->rowCount(); ++r) {
        if (source->index(r, 0).data(gui::ListRole::Id).toString().toStdString() == done) {
            const QModelIndex index =
                qobject_cast<QSortFilterProxyModel*>(list->model())->mapFromSource(source->index(r, 0));
            list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    // No updateActions() call comes before these checks: changing the selection has to refresh the
    // actions by itself.
    EXPECT_TRUE(enabled("actionOpen"));
    EXPECT_TRUE(enabled("actionOpenFolder"));
    EXPECT_TRUE(enabled("actionRemove"));
    EXPECT_TRUE(enabled("actionProperties"));
    EXPECT_FALSE(enabled("actionPause"));  // the selected row is not downloading
    EXPECT_FALSE(enabled("actionCancel"));
    EXPECT_FALSE(enabled("actionRetry"));

    // Without a selection, "resume" resumes every paused download.
    list->clearSelection();
    action("actionStopAll")->trigger();
    EXPECT_EQ(manager->get_task(running)->state(), DownloadState::Paused);
    window->updateActions();
    EXPECT_TRUE(enabled("actionResume"));
    // The state turns to Paused at once, while the worker thread may still be winding down.
    // Resuming waits until it has ended.
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(running)->thread_done(); }));
    action("actionResume")->trigger();
    // Any active state will do, since a resumed download need not be transferring yet at this
    // moment.
    EXPECT_TRUE(engine::is_active(manager->get_task(running)->state()));
}

// The queue's actions show whether it runs, whoever switched it: the window or a scheduled job; a
// download added unticked while it runs is told to start anyway.
TEST_F(Window, QueueActionsFollowTheQueueWhoeverSwitchedIt) {
    build();
    auto* runner = window->findChild<gui::ScheduleRunner*>();
    ASSERT_TRUE(runner);
    const auto job = [&](int kind) {
        gui::ScheduledJob j;
        j.id = kind == gui::ScheduledJob::Start ? "start" : "stop";
        j.kind = kind;
        j.time = QTime(3, 0);
        j.days = gui::ScheduledJob::everyDay;
        runner->upsertJob(j);
        return j.id;
    };
    const QString start = job(gui::ScheduledJob::Start), stop = job(gui::ScheduledJob::Stop);
    // Whether "start the queue" and "stop the queue" are offered, and the new-download dialog's hint
    // with its box unticked.
    const auto offered = [&] {
        bool hint = false;
        auto dialog = closeNextDialog<gui::NewDownloadDialog>([&](gui::NewDownloadDialog* d) {
            d->findChild<QCheckBox*>()->setChecked(false);
            hint = d->findChild<QLabel*>("queueHint")->isVisibleTo(d);
        });
        action("actionAddUrl")->trigger();
        EXPECT_TRUE(*dialog);
        return std::tuple{action("actionQueueStart")->isEnabled(), action("actionQueueStop")->isEnabled(), hint};
    };
    window->updateActions();
    EXPECT_EQ(offered(), std::tuple(true, false, false));
    runner->runNow(start);
    EXPECT_TRUE(manager->queue_running.load());
    EXPECT_EQ(offered(), std::tuple(false, true, true));
    runner->runNow(stop);
    EXPECT_EQ(offered(), std::tuple(true, false, false));
    action("actionQueueStart")->trigger();
    EXPECT_EQ(offered(), std::tuple(false, true, true));
    action("actionQueueStop")->trigger();
    EXPECT_EQ(offered(), std::tuple(true, false, false));
}

// At its first size of 1024 px the list shows every column without scrolling sideways, also once a
// vertical scroll bar comes, in every language: the values of each column fit it, a failure's
// reason reads whole in the description, and every header tells in a tool tip what it cuts short.
TEST_F(Window, TheListFitsItsFirstSizeInEveryLanguage) {
    serve("/slow.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    const std::string failed = download("/missing/setup.exe", DownloadState::Failed);
    download("/slow.bin", DownloadState::Downloading);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(manager->add_download(record("/later-" + std::to_string(i))));
    using Column = gui::DownloadListModel::Column;
    for (const char* lang : {"tr", "en", "es", "pt_BR", "ru", "ar", "de", "fr", "id", "vi"}) {
        SCOPED_TRACE(lang);
        QSettings().clear();  // a first start: no saved window
        WithLanguage language(lang);
        build();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        auto* list = window->downloadList();
        list->refresh();
        QCoreApplication::processEvents();
        ASSERT_TRUE(list->verticalScrollBar()->isVisible());
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
        // What the cells' own texts ask for, as a double-click on a column's edge would size it.
        auto& view = static_cast<QAbstractItemView&>(*list);
        for (const Column c : {Column::Size, Column::Status, Column::Rate, Column::LastTry})
            EXPECT_LE(view.sizeHintForColumn(c), list->columnWidth(c)) << c;

        int failedRow = -1;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            if (list->model()->index(r, 0).data(gui::ListRole::Id).toString().toStdString() == failed) failedRow = r;
        }
        ASSERT_GE(failedRow, 0);
        const QModelIndex reason = list->model()->index(failedRow, Column::Description);
        const QString text = reason.data().toString();
        ASSERT_FALSE(text.isEmpty());
        const QRect cell = list->visualRect(reason);
        EXPECT_LE(cell.right(), list->viewport()->width());
        // The text's room in its cell, as the style lays an item's text out.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const QRect laidOut = list->fontMetrics().boundingRect(cell.adjusted(margin, 0, -margin, 0), Qt::TextWordWrap,
                                                               text);
        EXPECT_LE(laidOut.width(), cell.width() - 2 * margin) << text.toStdString();
        EXPECT_LE(laidOut.height(), cell.height()) << text.toStdString();

        const auto* model = list->model();
        for (int c = 0; c < Column::ColumnCount; ++c) {
            const QString header = model->headerData(c, Qt::Horizontal).toString();
            const QString tip = model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
            EXPECT_TRUE(tip.contains(header)) << c;
            if (header.size() == 1) {
                EXPECT_GT(tip.size(), 10) << c;  // the letter says what it marks
            }
        }
        window.reset();
    }
}

TEST_F(Window, ClipboardRules) {
    build();
    struct Step {
        QString text;
        gui::ClipboardIntake::Kind expected;
    };
    // The steps share the window's memory of the last link. The repeat in step two is ignored, but
    // the page link in step three replaces the memory, so the same setup.zip counts as new in step
    // four. A space inside a link rules it out, while spaces around it are trimmed and "MKV"
    // matches in upper case.
    const Step steps[] = {
        {"https://files.test/setup.zip", gui::ClipboardIntake::NewDownload},
        {"https://files.test/setup.zip", gui::ClipboardIntake::Nothing},  // the same text again
        {"https://files.test/page", gui::ClipboardIntake::Nothing},       // no known kind of file
        {"https://files.test/setup.zip", gui::ClipboardIntake::NewDownload},
        {"https://files.test/a b.zip", gui::ClipboardIntake::Nothing},
        {"ftp://files.test/x.zip", gui::ClipboardIntake::Nothing},
        {"https://www.youtube.com/playlist?list=PL1", gui::ClipboardIntake::Playlist},
        {"  https://files.test/movie.MKV  ", gui::ClipboardIntake::NewDownload},
        {"", gui::ClipboardIntake::Nothing},
    };
    for (const auto& s : steps) EXPECT_EQ(window->clipboardIntake(s.text).kind, s.expected) << s.text.toStdString();
    // Too long: ignored and not remembered, so the link before it still counts as the last one.
    EXPECT_EQ(window->clipboardIntake("https://x.test/" + QString(5000, 'a') + ".zip").kind,
              gui::ClipboardIntake::Nothing);
    // The remembered link is the trimmed one: it was copied with spaces around it before, and the
    // bare form still counts as a repeat.
    EXPECT_EQ(window->clipboardIntake("https://files.test/movie.MKV").kind, gui::ClipboardIntake::Nothing);
}

TEST_F(Window, TitleCountsActiveDownloadsWhenTheListChanges) {
    serve("/slow.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    build();
    download("/slow.bin", DownloadState::Downloading);
    download("/slow.bin", DownloadState::Downloading);
    // The active count is brought up to date before the extra record changes the list. That record
    // is not active, so the title must say 2 and not 3.
    manager->update_stats();
    manager->add_download(record("/later.bin"));
    ASSERT_TRUE(waitUntil([&] { return window->windowTitle() == "Zandrel - 2 indirme"; }))
        << window->windowTitle().toStdString();
}

TEST_F(Window, TitleFollowsTheActiveCountAtEveryTick) {
    serve("/slow.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    build();
    const std::string id = download("/slow.bin", DownloadState::Downloading);
    manager->update_stats();
    manager->add_download(record("/later.bin"));
    ASSERT_TRUE(waitUntil([&] { return window->windowTitle() == "Zandrel - 1 indirme"; }))
        << window->windowTitle().toStdString();
    ASSERT_TRUE(manager->pause_task(id));  // the last running download ends; nothing is added or removed
    // With no active download left, the title goes back to the bare name instead of showing a
    // zero.
    EXPECT_TRUE(waitUntil([&] { return window->windowTitle() == "Zandrel"; }, std::chrono::seconds(30)))
        << window->windowTitle().toStdString();
}

TEST_F(Window, AListThatCannotBeSavedIsToldInTheStatusBarUntilItCanAgain) {
    build();
    const auto list = dir.path() / "data" / "list";
    write_file(list, "in the way");  // no list file can be written
    auto* status = window->findChild<QLabel*>("statusLabel");
    ASSERT_NE(status, nullptr);
    manager->add_download(record("/later.bin"));
    ASSERT_TRUE(waitUntil([&] { return status->text().startsWith("İndirme listesi kaydedilemiyor: "); }))
        << status->text().toStdString();
    EXPECT_TRUE(status->text().contains(QString::fromStdString(list.string()))) << status->text().toStdString();
    std::filesystem::remove(list);
    EXPECT_TRUE(waitUntil([&] { return status->text() == "Hazır"; })) << status->text().toStdString();
}

TEST_F(Window, WithoutASystemTrayTheWindowNeverHides) {
    // A precondition, not a result: with a real tray the window would be allowed to hide and the
    // checks below would not apply.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());  // offscreen: no tray to come back from
    QSettings().setValue("general/minimize_to_tray", true);
    build();
    gui::SystemTray tray(window.get());
    // The icon is asked to show and the setting is on, so the absence of a system tray is the one
    // thing left that keeps the window from hiding.
    tray.setVisible(true);
    window->setTrayIcon(&tray);
    window->show();
    window->setWindowState(Qt::WindowMinimized);  // as the window manager reports a minimise
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->closesToTray());
}

// The tool bar keeps what the user chose in the View menu, not whether a window that waited in the
// tray had it on screen.
TEST_F(Window, TheToolBarKeepsTheUsersChoiceFromTheViewMenu) {
    // Looks the bar up on each call, because every build() makes a new one and a kept pointer
    // would dangle after reset(). For the same reason `toggle` is fetched again below.
    auto toolbar = [this] { return window->findChild<QToolBar*>("mainToolBar"); };
    build();
    window.reset();  // never shown, as after --tray
    EXPECT_TRUE(QSettings().value("toolbars/main").toBool());

    build();
    window->show();
    QAction* toggle = toolbar()->toggleViewAction();
    // The fourth entry of the menu bar is the View menu.
    auto* view = window->menuBar()->actions().at(3)->menu();
    EXPECT_TRUE(view->actions().contains(toggle));
    EXPECT_EQ(toggle->text(), "Araç Çubuğu");
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(toolbar()->isVisible());
    window->hide();
    window.reset();
    EXPECT_FALSE(QSettings().value("toolbars/main").toBool());

    build();
    window->show();
    toggle = toolbar()->toggleViewAction();
    EXPECT_FALSE(toolbar()->isVisible());
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(toolbar()->isVisible());
    // Once the window is hidden, the bar's isVisible() is false as well. True must still be saved,
    // so the value cannot come from what is on screen.
    window->hide();
    window.reset();
    EXPECT_TRUE(QSettings().value("toolbars/main").toBool());
}

// Without a tray to come back from, a minimised start puts the window in the task bar.
TEST_F(Window, WithoutASystemTrayAMinimisedStartGoesToTheTaskBar) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    build();
    gui::SystemTray tray(window.get());
    tray.setVisible(true);
    window->setTrayIcon(&tray);
    window->showAtStart(MainWindow::StartAs::Tray);  // --tray asks for no window at all
    EXPECT_FALSE(window->isVisible());
    QSplashScreen splash(QPixmap(200, 100));
    splash.show();
    window->showAtStart(MainWindow::StartAs::Minimized, &splash);
    EXPECT_TRUE(window->isVisible());
    // A minimised window still counts as visible in Qt, so both conditions are needed to tell it
    // from a hidden one.
    EXPECT_TRUE(window->isMinimized());
    EXPECT_FALSE(splash.isVisible());
}

// The splash goes once the window is on screen, not before it is even shown.
TEST_F(Window, TheSplashWaitsForAWindowAlreadyShown) {
    build();
    QSplashScreen splash(QPixmap(200, 100));
    splash.show();
    bool windowShownWhenSplashWent = false;
    // Notes the state at the very moment the splash hides; looking after showAtStart() returns
    // could not tell which came first. Returning false lets the event go on to the splash.
    struct Watch : QObject {
        std::function<void()> onHide;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) onHide();
            return false;
        }
    } watch;
    // Set before the filter is installed, since calling an empty std::function throws.
    watch.onHide = [&] { windowShownWhenSplashWent = window->isVisible(); };
    splash.installEventFilter(&watch);
    window->showAtStart(MainWindow::StartAs::Window, &splash);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(windowShownWhenSplashWent);
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(Window, ClosingWithoutAVisibleTrayQuits) {
    build();
    gui::SystemTray tray(window.get());
    window->setTrayIcon(&tray);
    // Nothing has been stored for closing to the tray yet, so this is the default setting with a
    // hidden icon.
    EXPECT_FALSE(window->closesToTray());  // the icon is not visible
    QSettings().setValue("general/close_to_tray", false);
    EXPECT_FALSE(window->closesToTray());
}

TEST_F(Window, TrayMenuStopsButNeverResumes) {
    serve("/slow.bin", 4 * 1024 * 1024, {{"rate", 64 * 1024}});
    build();
    gui::SystemTray tray(window.get());
    QStringList texts;
    for (QAction* a : tray.menu()->actions()) {
        if (!a->isSeparator()) texts << a->text();
    }
    EXPECT_EQ(texts, (QStringList{"Pencereyi Aç", "Tüm İndirmeleri Durdur", "Çıkış"}));
    EXPECT_EQ(tray.toolTip(), "Zandrel");
    const std::string id = download("/slow.bin", DownloadState::Downloading);
    tray.onToggleDownload();
    EXPECT_EQ(manager->get_task(id)->state(), DownloadState::Paused);
    // The second call finds nothing running. A plain toggle would resume the download here, but it
    // has to stay paused.
    tray.onToggleDownload();
    EXPECT_EQ(manager->get_task(id)->state(), DownloadState::Paused);
    window->hide();
    // Trigger is a plain click and brings the window back. Context is the request for the menu,
    // and that must leave the window hidden.
    tray.onActivated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window->isVisible());
    window->hide();
    tray.onActivated(QSystemTrayIcon::Context);
    EXPECT_FALSE(window->isVisible());
}

// Apply shows the theme, the font and the tray choice at once, while the settings stay open.
TEST_F(Window, SettingsApplyShowsThemeFontAndTrayChoiceAtOnce) {
    const QFont font = QApplication::font();
    build();
    ASSERT_EQ(QApplication::palette().color(QPalette::Window), QColor(21, 24, 30));  // dark by default
    QColor background;
    int pointSize = 0;
    bool toTray = false, open = false;
    auto settings = closeNextDialog<gui::SettingsDialog>([&](gui::SettingsDialog* d) {
        auto* theme = d->findChild<QComboBox*>("theme");
        theme->setCurrentIndex(theme->findData("light"));
        d->findChild<QSpinBox*>("fontSize")->setValue(15);
        d->findChild<QCheckBox*>("minimizeToTray")->setChecked(true);
        d->findChild<QCheckBox*>("startWithSession")->setChecked(false);  // no autostart entry left behind
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
        open = d->isVisible();
        background = QApplication::palette().color(QPalette::Window);
        pointSize = QApplication::font().pointSize();
        toTray = action("actionToggleTray")->isChecked();
    });
    action("actionSettings")->trigger();
    QApplication::setFont(font);
    EXPECT_TRUE(*settings);
    EXPECT_TRUE(open);
    EXPECT_EQ(background, QColor(243, 245, 248));
    EXPECT_EQ(pointSize, 15);
    EXPECT_TRUE(toTray);
}

TEST_F(Window, ActionsAndIntakeOpenTheirDialogs) {
    build();
    // The closer is set up before the action is triggered, because a modal dialog would keep
    // trigger() from returning until something closed it. The flag it returns turns true when a
    // dialog of that type was met.
    auto about = closeNextDialog<gui::AboutDialog>();
    action("actionAbout")->trigger();
    EXPECT_TRUE(*about);
    auto speed = closeNextDialog<gui::SpeedLimitDialog>();
    action("actionSpeedLimit")->trigger();
    EXPECT_TRUE(*speed);
    auto settings = closeNextDialog<gui::SettingsDialog>();
    action("actionSettings")->trigger();
    EXPECT_TRUE(*settings);
    auto fresh = closeNextDialog<gui::NewDownloadDialog>();
    action("actionAddUrl")->trigger();
    EXPECT_TRUE(*fresh);
    // The window's own runner: the dialog lists the jobs it keeps.
    int listed = -1;
    auto scheduler = closeNextDialog<gui::SchedulerDialog>(
        [&](gui::SchedulerDialog* d) { listed = d->findChild<QTableWidget*>()->rowCount(); });
    action("actionScheduler")->trigger();
    EXPECT_TRUE(*scheduler);
    EXPECT_EQ(listed, 0);

    // One dropped link opens the new-download dialog with it; two open the batch dialog.
    QString shownUrl;
    auto single = closeNextDialog<gui::NewDownloadDialog>([&](gui::NewDownloadDialog* d) {
        for (auto* edit : d->findChildren<QLineEdit*>()) {
            // The field is known only by its placeholder, so this lookup depends on that exact
            // English text.
            if (edit->placeholderText() == "Enter download URL...") shownUrl = edit->text();
        }
    });
    // The same link twice counts as one, so this must open the single dialog and not the batch
    // one.
    std::unique_ptr<QMimeData> one(mime({QUrl("https://files.test/a.zip"), QUrl("https://files.test/a.zip")}));
    window->handleDrop(one.get());
    EXPECT_TRUE(*single);
    EXPECT_EQ(shownUrl, "https://files.test/a.zip");
    auto batch = closeNextDialog<gui::BatchDownloadDialog>();
    std::unique_ptr<QMimeData> two(mime({QUrl("https://files.test/a.zip"), QUrl("https://files.test/b.zip")}));
    window->handleDrop(two.get());
    EXPECT_TRUE(*batch);

    // With watching on, a copied link to a known kind of file opens the new-download dialog.
    QSettings().setValue("general/monitor_clipboard", true);
    // Ready before the copy, as the clipboard change may open the dialog as soon as events are
    // handled. The wait below lets those events run.
    auto fromClipboard = closeNextDialog<gui::NewDownloadDialog>();
    QApplication::clipboard()->setText("https://files.test/movie.mkv");
    ASSERT_TRUE(waitUntil([&] { return *fromClipboard; }));
    // Stops watching, so that later clipboard changes do not open further dialogs.
    QSettings().remove("general/monitor_clipboard");
}

}  // namespace
}  // namespace zandrel::test

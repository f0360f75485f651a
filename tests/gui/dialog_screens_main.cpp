// Pictures of every dialog as the program shows them, for scripts/screenshot: the settings' own
// language and theme apply, as at a start of the program.
//   zandrel_dialog_screens OUT_DIR PREFIX [BASE_URL]
// With BASE_URL (the screenshot script's test server) the progress window is shown as well, for a
// running and a finished download.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <cstdio>
#include <memory>

#include "engine/downloads/download_manager.h"
#include "engine/store/download_database.h"
#include "engine/util/logger.h"
#include "gui/bridge/BrowserBridge.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/BatchDownloadDialog.h"
#include "gui/dialogs/DownloadInfoDialog.h"
#include "gui/dialogs/DownloadProgressDialog.h"
#include "gui/dialogs/ExtensionSetupDialog.h"
#include "gui/dialogs/NewDownloadDialog.h"
#include "gui/dialogs/PlaylistDialog.h"
#include "gui/dialogs/SchedulerDialog.h"
#include "gui/dialogs/SettingsDialog.h"
#include "gui/dialogs/SpeedLimitDialog.h"
#include "gui/language/Languages.h"
#include "gui/platform/LogindPower.h"
#include "gui/platform/SettingsFormat.h"
#include "gui/schedule/AfterDownloads.h"
#include "gui/schedule/ScheduleRunner.h"
#include "gui/window/ActionIcons.h"
#include "gui/window/AppFont.h"
#include "gui/window/DownloadListWidget.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ThemeStyle.h"
#include "stand_in_tray.h"

using namespace zandrel;

namespace {

// Hides the dialog instead of closing it, so a dialog set to delete itself on closing survives and
// main can change it and save it again, as it does for the new download dialog and the settings
// tabs. The 300 ms wait runs the event loop, which lets layout and painting settle before the
// picture is taken. The result is false when the file could not be written.
bool save(QWidget* dialog, const QString& path) {
    dialog->show();
    QTest::qWait(300);
    // grab() renders this widget and its children, not the screen. Menus and tool tips are windows
    // of their own and would not appear, so the functions that need them use grabWindow instead.
    const bool saved = dialog->grab().save(path);
    std::printf("screenshot: %s\n", qPrintable(path));
    dialog->hide();
    return saved;
}

// Starts `url` into `folder` and waits until it is in `state` (or 30 s have passed).
std::string startDownload(engine::DownloadManager& manager, const QString& url, const QString& folder,
                          engine::DownloadState state) {
    engine::DownloadInfo info;
    info.url = url.toStdString();
    info.output_path = folder.toStdString();
    info.output_is_folder = true;
    info.segment_count = 8;
    const auto id = manager.add_download(info);
    // An empty id tells the caller that the download was not added or not started.
    if (!id || !manager.start_task(*id)) return {};
    // 300 rounds of 100 ms make the 30 s. After that the id is returned all the same, so a caller
    // that depends on the state has to look at it itself.
    for (int i = 0; i < 300 && manager.get_task(*id)->state() != state; ++i) QTest::qWait(100);
    return *id;
}

// Takes two pictures of one window on a running download, then one of a second window on a
// finished download. BASE_URL's server has to offer both files.
bool saveProgress(const std::shared_ptr<engine::DownloadManager>& manager, const QString& base, const QString& folder,
                  const QString& prefix) {
    bool ok = true;
    const std::string running = startDownload(*manager, base + "/ubuntu-24.04-desktop.iso", folder,
                                              engine::DownloadState::Downloading);
    // The QPointer turns null if the window deletes itself, and the delete further down then does
    // nothing.
    QPointer<gui::DownloadProgressDialog> window = new gui::DownloadProgressDialog(manager, running);
    window->setDetailsVisible(true);
    window->show();
    QTest::qWait(2500);  // some progress on every connection
    // The &= evaluates its right side even when ok is already false, so one failed picture does
    // not hold back the ones after it. The && skips the picture when there is no running download
    // to show.
    ok &= !running.empty() && save(window, prefix + "progress-running.png");
    window->setDetailsVisible(false);
    window->findChild<QTabWidget*>("tabs")->setCurrentIndex(1);
    ok &= save(window, prefix + "progress-limit.png");
    // save() has merely hidden the window, so it still has to be deleted before the pointer is
    // given the next one.
    delete window.data();
    (void)manager->pause_task(running);

    // A file that finishes quickly ends the wait early. If it has not completed after 30 s, the
    // picture shows the state it has reached by then.
    const std::string finished = startDownload(*manager, base + "/report.pdf", folder,
                                               engine::DownloadState::Completed);
    window = new gui::DownloadProgressDialog(manager, finished);
    ok &= !finished.empty() && save(window, prefix + "progress-completed.png");
    delete window.data();
    return ok;
}

// The information dialog of the three kinds the browser hands over: a link, a media download
// and an image.
bool saveInfoDialogs(const std::shared_ptr<engine::DownloadManager>& manager, const QString& prefix) {
    // The three records go straight to the dialog and are not added to the manager here.
    engine::DownloadInfo link;
    link.url = "https://downloads.example.com/releases/zandrel-setup-2.4.1.tar.gz";
    link.suggested_filename = "zandrel-setup-2.4.1.tar.gz";
    // This is exactly 46 x 1,048,576, so the size reads as a round 46 MiB.
    link.total_size = 48'234'496;
    engine::DownloadInfo media;
    media.url = "https://video.example.com/watch?v=aBcDeFgHiJk";
    media.suggested_filename = "Sunrise over the mountains - 4K timelapse";
    // The sound formats carry "audio": true, while the video formats leave the key out. The media
    // record has no total size of its own, because the size depends on the format chosen.
    const QJsonArray formats{
        QJsonObject{{"id", "137"}, {"label", "1080p60 MP4"}, {"size", 254'000'000}},
        QJsonObject{{"id", "22"}, {"label", "720p MP4"}, {"size", 98'000'000}},
        QJsonObject{{"audio", true}, {"id", "audio_mp3"}, {"label", "MP3"}, {"size", 6'100'000}},
        QJsonObject{{"audio", true}, {"id", "audio_m4a"}, {"label", "M4A"}, {"size", 6'100'000}},
    };
    engine::DownloadInfo image;
    image.url = "https://images.example.com/gallery/lighthouse.jpg";
    image.suggested_filename = "lighthouse.jpg";
    image.total_size = 1'820'000;
    // Each row gives one picture. The "137" of the media row has to be the id of an entry in
    // formats, here the 1080p60 one, for the dialog to have something to preselect.
    const struct {
        engine::DownloadInfo info;
        bool isImage;
        QJsonArray formats;
        QString preselected, name;
    } kinds[] = {
        {link, false, {}, {}, "info-link.png"},
        {media, false, formats, "137", "info-media.png"},
        {image, true, {}, {}, "info-image.png"},
    };
    bool ok = true;
    for (const auto& kind : kinds) {
        auto* dialog = new gui::DownloadInfoDialog(manager, kind.info, kind.isImage, kind.formats, kind.preselected);
        ok &= save(dialog, prefix + kind.name);
        delete dialog;  // made on the heap as the bridge makes it; never closed here, so never deleted by itself
    }
    return ok;
}

// The playlist dialog once a stand-in yt-dlp in a program folder of its own has listed a playlist.
bool savePlaylistDialog(const std::shared_ptr<engine::DownloadManager>& manager, const QString& folder,
                        const QString& prefix) {
    // Durations are in seconds, as yt-dlp gives them: 1843 is 30:43 and 3721 is 1:02:01, so times
    // below and above an hour both appear. The private video has no length and stands for an entry
    // that cannot be downloaded.
    const struct {
        const char* id;
        const char* title;
        double duration;
    } videos[] = {
        {"aBcDeFgHiJ1", "Morning coffee - lo-fi mix", 1843},
        {"aBcDeFgHiJ2", "Rainy window study session", 3721},
        {"aBcDeFgHiJ3", "[Private video]", 0},
        {"aBcDeFgHiJ4", "Late night coding beats", 2410},
        {"aBcDeFgHiJ5", "Sunday slow jazz", 1288},
        {"aBcDeFgHiJ6", "Focus: deep work piano", 4502},
        {"aBcDeFgHiJ7", "City lights chillhop", 957},
    };
    QJsonArray entries;
    for (const auto& v : videos) {
        entries.append(QJsonObject{
            {"_type", "url"}, {"ie_key", "Youtube"}, {"id", v.id}, {"title", v.title}, {"duration", v.duration}});
    }
    const QString listing = folder + "/listing.json";
    QFile json(listing);
    const QJsonObject playlist{{"_type", "playlist"}, {"title", "Lo-fi Beats to Study To"}, {"entries", entries}};
    if (!json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(playlist).toJson(QJsonDocument::Compact)) < 0)
        return false;
    // QFile buffers what it writes, so the listing must be closed before the script prints it.
    json.close();
    const QString tools = folder + "/program/tools/yt-dlp";
    QDir().mkpath(tools);
    QFile script(tools + "/yt-dlp");
    // The script ignores its arguments and prints the listing, so the dialog gets the same
    // playlist whatever options it passes, with no network involved.
    if (!script.open(QIODevice::WriteOnly) || script.write(("#!/bin/sh\ncat '" + listing + "'\n").toUtf8()) < 0)
        return false;
    script.close();
    // A newly created file is not executable, and the dialog could not run the script without
    // this.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The folder is set on the class, not on one dialog, so it has to be in place before the
    // dialog is made, and it stays set for the rest of the run.
    gui::PlaylistDialog::setProgramDir((folder + "/program").toStdString());

    QPointer<gui::PlaylistDialog> dialog = new gui::PlaylistDialog(
        manager, {"https://www.youtube.com/playlist?list=PLlofi", {}, {}, {}});
    dialog->show();
    auto* table = dialog->findChild<QTreeWidget*>();
    // Waits up to 10 s for the first row, keeping the event loop running so that the script's
    // output can arrive. With no row by then the function fails without taking a picture.
    for (int i = 0; i < 100 && table->topLevelItemCount() == 0; ++i) QTest::qWait(100);
    const bool ok = table->topLevelItemCount() > 0 && save(dialog, prefix + "playlist.png");
    delete dialog.data();
    return ok;
}

// The countdown after the last download, with nothing behind its buttons.
bool saveCountdown(const std::shared_ptr<engine::DownloadManager>& manager, const QString& prefix) {
    gui::AfterDownloads after(manager);
    // Comes before the countdown starts, so that the countdown runs without a power object from
    // its first second.
    after.setPower(nullptr);
    QPointer<QDialog> countdown = after.showCountdown(gui::AfterDownloads::Shutdown);
    QTest::qWait(300);
    // showCountdown has already put the dialog on the screen, so it is grabbed as it stands
    // instead of going through save(). The reject() below then ends it without letting the time
    // run out.
    const bool ok = countdown->grab().save(prefix + "after-downloads-countdown.png");
    std::printf("screenshot: %s\n", qPrintable(prefix + "after-downloads-countdown.png"));
    countdown->reject();
    return ok;
}

// The main window with "Downloads" and its after-downloads submenu open, as the screen shows them.
bool saveAfterDownloadsMenu(gui::MainWindow& window, const QString& prefix) {
    window.resize(900, 560);
    // The top left corner leaves room for the menus to open to the right and downwards within the
    // screen.
    window.move(0, 0);
    window.show();
    QTest::qWait(300);
    auto* submenu = window.findChild<QMenu*>("afterDownloadsMenu");
    // The menu is taken by its place, the third in the bar, because its text changes with the
    // language. Another menu put in front of it would need a new index here.
    QAction* downloads = window.menuBar()->actions().at(2);
    window.menuBar()->setActiveAction(downloads);
    QTest::qWait(300);
    // The submenu can open only from a parent menu that is already up, hence the wait between the
    // two steps.
    downloads->menu()->setActiveAction(submenu->menuAction());
    QTest::qWait(600);
    // Open menus are top-level windows, so their geometry is in screen coordinates like the
    // window's frame and the three can be united. If the submenu reaches x = 1100 beside the 900
    // wide window, the area grows to take it in.
    const QRect area = window.frameGeometry().united(submenu->geometry()).united(downloads->menu()->geometry());
    const QString path = prefix + "main-after-downloads-menu.png";
    // Checked first, so a picture without the open submenu counts as a failure and is not written.
    const bool ok = submenu->isVisible() &&
                    window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    std::printf("screenshot: %s\n", qPrintable(path));
    submenu->hide();
    downloads->menu()->hide();
    window.hide();
    return ok;
}

// A tool tip over the settings' first check box, as the pointer brings it up, with the boxes around it.
bool saveToolTip(gui::SettingsDialog& settings, const QString& prefix) {
    // The loop in main leaves the last tab selected, so the first one is chosen again here.
    settings.findChild<QTabWidget*>("tabs")->setCurrentIndex(0);
    settings.move(0, 0);
    settings.show();
    QTest::qWait(300);
    QCheckBox* box = nullptr;
    // findChildren also returns the boxes on the tabs that are hidden. The visibility test leaves
    // those out, which is why the dialog has to be shown before the search.
    for (auto* candidate : settings.findChildren<QCheckBox*>()) {
        if (box == nullptr && candidate->isVisible()) box = candidate;
    }
    if (box == nullptr) return false;
    // QToolTip shows nothing for an empty text, so a box without a tip lends its own label.
    const QString tip = box->toolTip().isEmpty() ? box->text() : box->toolTip();
    // showText expects screen coordinates. For a box of 300 x 20 the point is (100, 20) inside it,
    // a third of the way along its lower edge.
    QToolTip::showText(box->mapToGlobal(QPoint(box->width() / 3, box->height())), tip, box);
    QTest::qWait(400);
    QRect area = settings.frameGeometry();
    // The tip is a separate window of QTipLabel, a class private to Qt, so it can be recognised
    // only by its class name.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible()) area = area.united(w->geometry());
    }
    const QString path = prefix + "tooltip.png";
    const bool ok = settings.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    std::printf("screenshot: %s\n", qPrintable(path));
    QToolTip::hideText();
    settings.hide();
    return ok;
}

// The main window with a download whose file the server does not have, the pointer resting on
// its status: the reason shows where the eye goes.
bool saveFailureReason(gui::MainWindow& window, const std::shared_ptr<engine::DownloadManager>& manager,
                       const QString& base, const QString& folder, const QString& prefix) {
    // The returned id is not needed, since the row is found by its state below. The wait ends as
    // soon as the server's answer has made the download fail.
    startDownload(*manager, base + "/missing/setup.exe", folder, engine::DownloadState::Failed);
    window.resize(900, 360);
    window.move(0, 0);
    window.show();
    gui::DownloadListWidget* list = window.downloadList();
    list->refresh();
    QTest::qWait(300);
    QModelIndex status;
    // The list also holds the downloads left by saveProgress, so the row is picked by state. With
    // several failed rows the last one would be used.
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QModelIndex index = list->model()->index(r, gui::DownloadListWidget::Status);
        if (index.data(gui::ListRole::State).toInt() == static_cast<int>(engine::DownloadState::Failed)) status = index;
    }
    if (!status.isValid()) return false;
    const QPoint at = list->visualRect(status).center();
    // The event goes straight to the viewport, where item views answer tool tip requests, so the
    // real pointer need not move. It carries the same point twice, in viewport and in screen
    // coordinates.
    QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &hover);
    QTest::qWait(400);
    QRect area = window.frameGeometry();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible()) area = area.united(w->geometry());
    }
    const QString path = prefix + "main-failure-reason.png";
    const bool ok = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    std::printf("screenshot: %s\n", qPrintable(path));
    QToolTip::hideText();
    window.hide();
    return ok;
}

// The tray's message bubble that tells where the window went, as an X11 tray shows it.
bool saveTrayBalloon(const QString& prefix) {
    // Declared before the icon, so the tray is there when the icon is shown and is destroyed after
    // it.
    test::StandInTray standIn;
    QSystemTrayIcon tray(gui::actionIcon(gui::ActionIcon::Logo));
    tray.show();
    // A translation is found by its context and its exact source text, so both must match the ones
    // MainWindow uses. If either differs, the bubble shows the Turkish source text in every
    // language.
    tray.showMessage("Zandrel",
                     QCoreApplication::translate("zandrel::gui::MainWindow",
                                                 "Program arka planda çalışmaya devam ediyor. Kapatmak için "
                                                 "sistem tepsisindeki simgeye sağ tıklayıp Çıkış'ı seç."),
                     QSystemTrayIcon::Information, 10000);
    QWidget* balloon = nullptr;
    // Looks for the bubble for at most 5 s. With the 300 ms after that, this stays well below the
    // 10 s the message asks to be shown for.
    for (int i = 0; i < 50 && (balloon = test::visibleTrayBalloon()) == nullptr; ++i) QTest::qWait(100);
    QTest::qWait(300);
    const QString path = prefix + "tray-balloon.png";
    const bool ok = balloon != nullptr && balloon->grab().save(path);
    std::printf("screenshot: %s\n", qPrintable(path));
    if (balloon != nullptr) balloon->close();
    return ok;
}

}  // namespace

// The box that tells a shutdown did not happen: logind is asked on a bus that is not there.
bool savePowerFailure(gui::MainWindow& window, const QString& dataDir, const QString& prefix) {
    window.show();
    // Has to come before the action is performed, because the failure depends on it: no socket
    // exists at this path in the temporary folder. The window keeps this power object afterwards.
    window.afterDownloads()->setPower(std::make_shared<gui::LogindPower>("unix:path=" + dataDir + "/no-bus"));
    window.afterDownloads()->performPowerAction(gui::AfterDownloads::Shutdown);
    QTest::qWait(300);
    // The box is looked up after performPowerAction has returned, so this works only while the box
    // is opened without blocking the call.
    auto* box = window.findChild<QMessageBox*>("powerFailure");
    const bool ok = box != nullptr && box->grab().save(prefix + "power-failure.png");
    std::printf("screenshot: %s\n", qPrintable(prefix + "power-failure.png"));
    if (box != nullptr) box->accept();
    window.hide();
    return ok;
}

// The scheduler with a daily, a weekly and a one-time job; the store is left as it was.
bool saveSchedulerDialog(const std::shared_ptr<engine::DownloadManager>& manager, const QString& prefix) {
    // An invalid value means that the key was not there. The end of the function needs to know
    // this to remove the key again instead of storing an empty value.
    const QVariant stored = QSettings().value("scheduler/jobs");
    bool ok = false;
    {
        // The inner block ends the runner and the dialog before the stored jobs are put back, so
        // nothing they write on their way out can replace them.
        gui::ScheduleRunner runner(manager, nullptr);
        const QDate today = QDate::currentDate();
        // No days means a one-time job, which is dated tomorrow so that its time cannot have
        // passed already. Jobs that repeat take today's date. The days are bits added together:
        // 127 is 1 + 2 + 4 + 8 + 16 + 32 + 64, all seven, for the daily job.
        const auto job = [today](int kind, QTime time, int days, int afterwards, bool enabled = true) {
            gui::ScheduledJob j;
            j.kind = kind;
            j.time = time;
            j.date = days == 0 ? today.addDays(1) : today;
            j.days = days;
            j.afterwards = afterwards;
            j.enabled = enabled;
            return j;
        };
        const auto daily = job(0, QTime(2, 0), 127, 1), weekly = job(1, QTime(8, 30), 1 | 16, 0),
                   once = job(0, QTime(23, 0), 0, 2), off = job(0, QTime(13, 0), 32 | 64, 0, false);
        for (const auto& j : {daily, weekly, once, off}) runner.upsertJob(j);
        gui::SchedulerDialog dialog(&runner);
        dialog.findChild<QTableWidget*>()->setCurrentCell(0, 0);  // selectRow misses in a mirrored table
        ok = save(&dialog, prefix + "scheduler.png");
    }
    if (stored.isValid()) {
        QSettings().setValue("scheduler/jobs", stored);
    } else {
        QSettings().remove("scheduler/jobs");
    }
    return ok;
}

// Returns 0 when every picture asked for was saved, 1 when at least one failed and 2 for a wrong
// call.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Counted after QApplication has taken its own options, such as -platform, out of argc and
    // argv.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: zandrel_dialog_screens OUT_DIR PREFIX [BASE_URL]\n");
        return 2;
    }
    // A default QSettings finds its store by these two names, so they and the format are set
    // before anything reads a setting.
    QCoreApplication::setApplicationName("Zandrel");
    QCoreApplication::setOrganizationName("Zandrel");
    gui::useSettingsFormat();
    QApplication::setStyle(new gui::ThemeStyle);
    // Widgets take their translated texts while they are built, so the translators must be
    // installed before the first window.
    gui::installTranslators(&app);
    gui::applyAppFont();
    // The prefix is joined to the file names as it is: OUT_DIR "out" and PREFIX "de-" give
    // out/de-about.png.
    const QString prefix = QDir(QString::fromLocal8Bit(argv[1])).filePath(QString::fromLocal8Bit(argv[2]));

    engine::Logger::instance().console = false;
    // Declared before the manager, so the folder is removed only after the manager that works in
    // it is gone.
    const QTemporaryDir data;
    auto manager = std::make_shared<engine::DownloadManager>(data.path().toStdString());
    auto database = std::make_shared<engine::DownloadDatabase>();
    bool ok = true;
    {
        // The block destroys the window and its dialogs before the manager shuts down. The dialogs
        // are children of the window but live on the stack, so they must be declared after it:
        // they are then destroyed first and not deleted a second time by their parent.
        gui::MainWindow window(manager, database);  // applies the theme
        gui::NewDownloadDialog newDownload(manager, &window);
        ok &= save(&newDownload, prefix + "new-download.png");
        newDownload.setUrl("htp://example.com/file.zip");
        ok &= save(&newDownload, prefix + "new-download-bad-url.png");
        gui::BatchDownloadDialog batch({"https://example.com/a.zip", "https://example.com/b.iso"}, manager, &window);
        ok &= save(&batch, prefix + "batch.png");
        gui::SettingsDialog settings(manager, &window);
        auto* tabs = settings.findChild<QTabWidget*>("tabs");
        // The files count from 1, so tab 0 becomes settings-1.png.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            ok &= save(&settings, prefix + QString("settings-%1.png").arg(i + 1));
        }
        ok &= saveToolTip(settings, prefix);
        gui::SpeedLimitDialog speed(manager, &window);
        ok &= save(&speed, prefix + "speed-limit.png");
        gui::AboutDialog about(&window);
        ok &= save(&about, prefix + "about.png");
        gui::ExtensionSetupDialog extensionSetup(gui::BrowserBridge::extensionStorePage(), &window);
        ok &= save(&extensionSetup, prefix + "extension-setup.png");
        ok &= saveCountdown(manager, prefix);
        ok &= savePowerFailure(window, data.path(), prefix);
        ok &= saveAfterDownloadsMenu(window, prefix);
        if (argc == 4) {
            // These two need the server, so they run only with BASE_URL.
            ok &= saveProgress(manager, QString::fromLocal8Bit(argv[3]), data.path(), prefix);
            ok &= saveFailureReason(window, manager, QString::fromLocal8Bit(argv[3]), data.path(), prefix);
        }
        ok &= saveInfoDialogs(manager, prefix);
        ok &= savePlaylistDialog(manager, data.path(), prefix);
        ok &= saveSchedulerDialog(manager, prefix);
        // The bubble relies on an X11 tray, so other platforms leave this picture out without
        // counting it as a failure.
        if (QGuiApplication::platformName() == "xcb") ok &= saveTrayBalloon(prefix);
    }
    manager->shutdown();
    return ok ? 0 : 1;
}

// The program's start-up and orderly end.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QSettings>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/version.h"
#include "engine/downloads/download_manager.h"
#include "engine/downloads/download_task.h"
#include "engine/schedule/scheduler.h"
#include "engine/store/download_database.h"
#include "engine/update/ytdlp_update.h"
#include "engine/util/logger.h"
#include "gui/bridge/BrowserBridge.h"
#include "gui/image/ImageProcessor.h"
#include "gui/language/Languages.h"
#include "gui/platform/QuitSignals.h"
#include "gui/platform/SessionAutostart.h"
#include "gui/platform/SettingsFormat.h"
#include "gui/settings/Settings.h"
#include "gui/speed/SmartSpeed.h"
#include "gui/update/Updater.h"
#include "gui/window/AppFont.h"
#include "gui/window/MainWindow.h"
#include "gui/window/SystemTray.h"
#include "gui/window/ThemeStyle.h"
#include "platform/app_paths.h"
#include "platform/session.h"
#include "platform/single_instance.h"

using namespace zandrel;

namespace {

constexpr int bridgeWaitMs = 2000;
constexpr qint64 splashMs = 500;

bool hasTrayArgument() { return QCoreApplication::arguments().contains(QStringLiteral("--tray"), Qt::CaseSensitive); }

// A second start asks the running instance to show its window; it never waits for the answer.
void askRunningInstanceToShow() {
    auto path = platform::bridge_socket_path();
    if (!path) return;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(path->string()), QIODevice::ReadWrite);
    if (!socket.waitForConnected(bridgeWaitMs)) return;
    gui::writeBridgeFrame(socket, R"({"action":"open_manager"})");
    socket.flush();
    socket.waitForReadyRead(bridgeWaitMs);
}

// This process as the running instance, its locks held by the result; empty when it is not.
std::optional<platform::SingleInstance> claimRunningInstance() {
    auto claimed = platform::claim_single_instance();
    if (!claimed) {
        ZLOG_WRN("Cannot check for a running instance, not starting: {}", claimed.error().to_string());
        return std::nullopt;
    }
    if (*claimed && (*claimed)->runtime_unchecked) {
        ZLOG_WRN("Cannot check for a running instance in this session: {}", (*claimed)->runtime_unchecked->to_string());
    }
    if (*claimed && (*claimed)->data_unchecked) {
        ZLOG_WRN("Cannot check for a running instance on this data folder: {}",
                 (*claimed)->data_unchecked->to_string());
    }
    return std::move(*claimed);
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer launched;  // the window is due half a second after launch, splash included
    launched.start();
    // Qt 6 always scales for high-DPI screens and uses high-DPI pixmaps.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Zandrel");
    QCoreApplication::setApplicationVersion(core::version);
    QCoreApplication::setOrganizationName("Zandrel");
    QCoreApplication::setOrganizationDomain("zandrel.app");
    gui::useSettingsFormat();
    const bool trayMode = hasTrayArgument();
    QApplication::setStyle(new gui::ThemeStyle);
    gui::installTranslators(&app);
    gui::applyAppFont();
    gui::quitOnTerminationSignals();

    auto& logger = engine::Logger::instance();
    logger.min_level = engine::log_level::info;
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDir);
    logger.open((dataDir + "/zandrel.log").toStdString());

    const auto instance = claimRunningInstance();
    if (!instance) {
        if (!trayMode) askRunningInstanceToShow();
        return 0;
    }

    // A damaged settings file says nothing about starting with the session: the session's own
    // entry keeps the user's last choice, so it decides instead of the default.
    if (gui::keepDamagedSettings())
        gui::setting::startWithSession.set(std::filesystem::exists(platform::autostart_entry_path()));

    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Only here, before any yt-dlp runs, can a waiting yt-dlp take the current one's place.
    if (engine::apply_pending_ytdlp_update()) ZLOG_INF("A new yt-dlp is in use");

    auto manager = std::make_shared<engine::DownloadManager>(platform::app_data_dir());
    manager->max_concurrent = 4;
    manager->restore();

    auto database = std::make_shared<engine::DownloadDatabase>();
    const QString databasePath = dataDir + "/downloads.db";
    QDir().mkpath(QFileInfo(databasePath).absolutePath());
    if (auto opened = database->open(databasePath.toStdString()); !opened) {
        QMessageBox::critical(nullptr, "Zandrel", gui::translateEngineError(opened.error()), QMessageBox::Ok);
        database.reset();
        manager.reset();
        return 1;
    }

    auto scheduler = std::make_shared<engine::Scheduler>();
    (void)scheduler->start();

    QSplashScreen splash(QPixmap(":/images/splash.png"));
    if (!trayMode) {
        splash.show();
        splash.showMessage(QCoreApplication::translate("main", "Yükleniyor..."), Qt::AlignHCenter | Qt::AlignBottom,
                           Qt::white);
        QCoreApplication::processEvents();
    }

    auto window = std::make_unique<gui::MainWindow>(manager, database);

    engine::set_image_processor(gui::imageProcessorHook);
    // Only now do the window's network settings and limits and the image hook apply to them.
    manager->resume_interrupted();

    auto bridge = std::make_unique<gui::BrowserBridge>(manager, window.get(), window->bridgeUi(), nullptr);
    QObject::connect(bridge.get(), &gui::BrowserBridge::browserConnected, window.get(),
                     &gui::MainWindow::onBrowserConnected);
    (void)bridge->start();  // without it the program runs on, only the browser cannot reach it
    if (!gui::BrowserBridge::registerNativeHost()) ZLOG_WRN("Could not register the browser native host");

    const gui::SmartSpeed smartSpeed(manager);

    auto updater = std::make_unique<gui::Updater>(manager);
    updater->start();
    window->setUpdater(updater.get());

    auto settings = std::make_unique<QSettings>();
    gui::setStartWithSession(gui::setting::startWithSession.get(*settings));

    if (!trayMode) window->offerExtensionSetup();

    auto tray = std::make_unique<gui::SystemTray>(window.get());
    tray->setVisible(true);
    window->setTrayIcon(tray.get());

    // Half a second from launch to the window: the start-up before and under the splash counts.
    const auto splashLeft = std::chrono::milliseconds(trayMode ? splashMs
                                                               : std::max<qint64>(0, splashMs - launched.elapsed()));
    QTimer::singleShot(splashLeft, [&] {
        const bool minimized = gui::setting::startMinimized.get();
        using StartAs = gui::MainWindow::StartAs;
        window->showAtStart(trayMode    ? StartAs::Tray
                            : minimized ? StartAs::Minimized
                                        : StartAs::Window,
                            trayMode ? nullptr : &splash);
    });

    QObject::connect(
        &app, &QCoreApplication::aboutToQuit, &app,
        [&] {
            manager->shutdown();
            scheduler->stop();
        },
        Qt::DirectConnection);

    const int code = QApplication::exec();
    tray.reset();
    updater.reset();
    settings.reset();
    bridge.reset();
    window.reset();
    scheduler.reset();
    database.reset();
    manager.reset();
    return code;
}

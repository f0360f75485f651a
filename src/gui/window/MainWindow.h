#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/record/when_done.h"
#include "gui/common/FinishedDownloads.h"
#include "gui/window/ActionIcons.h"

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QMimeData;
class QProgressBar;
class QSettings;
class QSplashScreen;
class QTimer;
class QToolBar;
class QTreeWidget;

namespace zandrel::engine {
class DownloadManager;
class DownloadDatabase;
}  // namespace zandrel::engine

namespace zandrel::gui {

class AfterDownloads;
struct BridgeUi;
class DownloadListWidget;
class ExtensionSetupDialog;
class ScheduleRunner;
class SystemTray;
class Updater;

// The http and https links of a drag or drop, without duplicates.
QStringList extractUrls(const QMimeData* data);

// What a text taken from the clipboard asks for.
struct ClipboardIntake {
    enum Kind { Nothing, Playlist, NewDownload } kind = Nothing;
    QString url;
};
// What a drop of `urls` asks for.
struct DropIntake {
    enum Kind { Nothing, Batch, Playlist, NewDownload } kind = Nothing;
    QStringList urls;
};
DropIntake dropIntake(const QStringList& urls);

// The program's main window: the download list with its category dock, menus, tool bar and
// status bar, the themes, and what the window does while the program runs.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(std::shared_ptr<engine::DownloadManager> manager, std::shared_ptr<engine::DownloadDatabase> database,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    void setTrayIcon(SystemTray* tray) { tray_ = tray; }
    void setUpdater(Updater* updater) { updater_ = updater; }
    DownloadListWidget* downloadList() const { return list_; }
    AfterDownloads* afterDownloads() const { return afterDownloads_; }

    // The clipboard rules on one text; remembers it as the last text when it qualifies.
    ClipboardIntake clipboardIntake(const QString& text);
    // Opens what dropped links ask for (the drop event's work once it is accepted).
    void handleDrop(const QMimeData* mime);
    // Whether closing the window hides it in the tray instead of quitting.
    bool closesToTray() const;

    // The dialogs the browser bridge opens: a download to confirm, a playlist to choose from, the
    // open settings window raised.
    BridgeUi bridgeUi() const;

    // After `delay`, opens the extension set-up unless it did so by itself before or the
    // extension has reached the program once.
    void offerExtensionSetup(std::chrono::milliseconds delay = std::chrono::seconds(8));
    // How the window first appears: shown; minimised, to the tray when there is one to come back
    // from, else to the task bar; or kept hidden in the tray (--tray).
    enum class StartAs { Window, Minimized, Tray };
    // Then `splash`, if any, goes.
    void showAtStart(StartAs how, QSplashScreen* splash = nullptr);

public slots:
    void onNewDownload();
    void onBatchDownload();
    void onQueueStop();
    void onPlaylistDownload();
    void onPasteUrl();
    void onClipboardChanged();
    void openFinished(const QString& taskId);
    void onStopAll();
    void onQueueStart();
    void onStartSelected();
    void onPauseSelected();
    void onCancelSelected();
    void onRemoveSelected();
    void onRetrySelected();
    void onOpenFile();
    void onOpenFolder();
    void onProperties();
    void onSelectAll();
    void onClearCompleted();
    void onClearFailed();
    void onSettings();
    void onScheduler();
    void onSpeedLimit();
    void onAbout();
    void onCheckUpdates();
    void onToggleTray();
    void onTaskAdded(const QString& taskId);
    void onTaskRemoved(const QString& taskId);
    // The list folder cannot be written (`systemError` is the system's errno) or, with 0, can again.
    void onListTrouble(const QString& folder, int systemError);
    void onQueueChanged();
    void onSearchTextChanged(const QString& text);
    void updateGlobalStats();
    void updateWindowTitle();

    void updateActions();
    void requestQuit();
    void showExtensionSetup();
    // A shutdown or suspend that did not happen: what and why.
    void showPowerFailure(const QString& what, const QString& why);
    void onBrowserConnected();
    void showAndActivate();
    void applyTheme();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupCategoryDock();
    Qt::DockWidgetArea categorySide() const;  // the side a reader of the language starts from
    void setupMenus();
    void setupAfterDownloadsMenu(QMenu* parent);
    void setupToolBar();
    void setupStatusBar();
    void setupConnections();
    void loadSettings();
    void saveSettings();
    // The one set-up window of the extension, raised; `takeKeyboard` when the user asked for it.
    void openExtensionSetup(bool takeKeyboard);
    void openPlaylist(const QString& url);
    void runNewDownload(const QString& url);
    void runBatch(const QStringList& urls);
    void openFinishedFile(const QString& path, engine::WhenDone openWhenDone);
    QAction* addAction(QMenu* menu, const QString& text, const char* name, void (MainWindow::*slot)(),
                       std::optional<ActionIcon> icon = {}, const QKeySequence& shortcut = {});

    std::shared_ptr<engine::DownloadManager> manager_;
    std::shared_ptr<engine::DownloadDatabase> database_;
    DownloadListWidget* list_ = nullptr;
    AfterDownloads* afterDownloads_ = nullptr;
    ScheduleRunner* scheduleRunner_ = nullptr;
    SystemTray* tray_ = nullptr;
    Updater* updater_ = nullptr;
    QTimer* statsTimer_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* downloadsMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QDockWidget* categoryDock_ = nullptr;
    QTreeWidget* categoryTree_ = nullptr;
    QAction* addUrlAction_ = nullptr;
    QAction* batchAction_ = nullptr;
    QAction* playlistAction_ = nullptr;
    QString lastClipboardText_;
    bool clipboardDialogOpen_ = false;
    bool quitting_ = false;  // the application was told to quit: closing must not stop it
    QAction* pasteAction_ = nullptr;
    QAction* resumeAction_ = nullptr;
    QAction* pauseAction_ = nullptr;
    QAction* cancelAction_ = nullptr;
    QAction* removeAction_ = nullptr;
    QAction* retryAction_ = nullptr;
    QAction* stopAllAction_ = nullptr;
    QAction* queueStartAction_ = nullptr;
    QAction* queueStopAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* openFolderAction_ = nullptr;
    QAction* propertiesAction_ = nullptr;
    QAction* selectAllAction_ = nullptr;
    QAction* clearCompletedAction_ = nullptr;
    QAction* clearFailedAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* schedulerAction_ = nullptr;
    QAction* speedLimitAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* checkUpdatesAction_ = nullptr;
    QAction* toggleTrayAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QLabel* activeLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPointer<ExtensionSetupDialog> extensionSetup_;
};

}  // namespace zandrel::gui

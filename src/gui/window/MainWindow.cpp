// The main window's construction, widgets, menus, themes and window settings.
#include "gui/window/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/downloads/download_manager.h"
#include "engine/util/logger.h"
#include "gui/common/FileKinds.h"
#include "gui/schedule/AfterDownloads.h"
#include "gui/schedule/ScheduleRunner.h"
#include "gui/settings/EngineSettings.h"
#include "gui/settings/Settings.h"
#include "gui/window/ActionIcons.h"
#include "gui/window/DownloadListWidget.h"
#include "gui/window/ThemeColours.h"

namespace zandrel::gui {

// The order of the steps matters. The list comes first because the dock's and menus' handlers act
// on it. The dock comes before the menus, since the View menu takes its toggle action, and the
// menus before the tool bar, which shows their actions. Settings are loaded once these widgets
// exist, because restoring the window state needs the dock and the tool bar in place.
MainWindow::MainWindow(std::shared_ptr<engine::DownloadManager> manager,
                       std::shared_ptr<engine::DownloadDatabase> database, QWidget* parent)
    : QMainWindow(parent), manager_(std::move(manager)), database_(std::move(database)) {
    (void)systemPrefersDark();  // read the platform's colour before any palette of ours
    setWindowTitle("Zandrel");
    // For every window of the program, also those without a parent that the browser opens.
    QApplication::setWindowIcon(actionIcon(ActionIcon::Logo));
    setMinimumSize(800, 500);
    list_ = new DownloadListWidget(manager_, database_, this);
    setCentralWidget(list_);
    setAcceptDrops(true);
    setupCategoryDock();
    setupMenus();
    setupToolBar();
    setupStatusBar();
    setupConnections();
    resize(1024, 700);  // the size until a saved geometry replaces it
    loadSettings();
    applyTheme();
    // The menu made the after-downloads action; the runner arms the same one.
    scheduleRunner_ = new ScheduleRunner(manager_, afterDownloads_, this);
    // A job that starts or stops the queue shows in its actions at once, not at the next tick.
    connect(scheduleRunner_, &ScheduleRunner::changed, this, &MainWindow::updateActions);
    statsTimer_ = new QTimer(this);
    statsTimer_->setInterval(1000);
    connect(statsTimer_, &QTimer::timeout, this, &MainWindow::updateGlobalStats);
    // Connected to the source model and not to the filtered one, so a category or search text that
    // hides the row does not hold the signal back.
    connect(list_->sourceModel(), &DownloadListModel::downloadFinished, this, &MainWindow::openFinished);
    statsTimer_->start();
    // Runs once the event loop is turning, so the first queue update does not happen inside the
    // constructor.
    QTimer::singleShot(100, this, &MainWindow::onQueueChanged);
    // Closing to the tray must not hold up a quit, whoever asks for it.
    QCoreApplication::instance()->installEventFilter(this);
    ZLOG_INF("Main window initialized");
}

MainWindow::~MainWindow() {
    // Has to happen in this body: the tool bar, the dock and the actions it reads are child
    // objects, destroyed only afterwards by the base class.
    saveSettings();
    // The manager may outlive the window; its callbacks must not reach a destroyed one.
    manager_->set_task_callbacks(nullptr, nullptr);
    manager_->set_list_trouble_callback(nullptr);
}

// Both the setup and loadSettings ask here, so they agree on the side: left for a language read
// from left to right, right for one such as Arabic.
Qt::DockWidgetArea MainWindow::categorySide() const {
    return isRightToLeft() ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea;
}

void MainWindow::setupCategoryDock() {
    categoryDock_ = new QDockWidget(tr("Kategoriler"), this);
    // saveState and restoreState recognise docks and tool bars by object name. Changing this name,
    // or the tool bar's, would make a saved layout miss its widget.
    categoryDock_->setObjectName("categoryDock");
    // Closable alone leaves out moving and floating, so the user can hide the dock but not drag it
    // elsewhere.
    categoryDock_->setFeatures(QDockWidget::DockWidgetClosable);
    // Qt does not mirror dock areas: the categories go where a reader of the language starts.
    categoryDock_->setAllowedAreas(categorySide());

    categoryTree_ = new QTreeWidget;
    categoryTree_->setHeaderHidden(true);
    categoryTree_->setIndentation(16);
    const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
    auto item = [&](Category category, const QString& label) {
        auto* it = new QTreeWidgetItem(QStringList{label});
        // The category travels as an int in the item's data and is cast back in the handler below,
        // so the translated label plays no part in the filtering.
        it->setData(0, Qt::UserRole, static_cast<int>(category));
        it->setIcon(0, folder);
        return it;
    };
    QTreeWidgetItem* all = item(Category::All, tr("Tüm İndirmeler"));
    // The kinds are named as the settings name them beside their folders.
    const std::pair<Category, QString> children[] = {{Category::Compressed, fileKindName("Compressed")},
                                                     {Category::Documents, fileKindName("Documents")},
                                                     {Category::Music, fileKindName("Music")},
                                                     {Category::Programs, fileKindName("Programs")},
                                                     {Category::Videos, fileKindName("Videos")}};
    for (const auto& [category, label] : children) all->addChild(item(category, label));
    categoryTree_->addTopLevelItem(all);
    categoryTree_->addTopLevelItem(item(Category::Unfinished, tr("Tamamlanmayan")));
    categoryTree_->addTopLevelItem(item(Category::Finished, tr("Tamamlanan")));
    all->setExpanded(true);
    // Set before the connection below is made, so this first choice does not call setCategory on a
    // list that is still being set up.
    categoryTree_->setCurrentItem(all);
    connect(categoryTree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // The current item can be null when the tree has none; the list then keeps its last
        // category.
        if (current) list_->setCategory(static_cast<Category>(current->data(0, Qt::UserRole).toInt()));
    });

    auto* search = new QLineEdit;
    search->setObjectName("searchField");
    search->setPlaceholderText(tr("Ara..."));
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::textChanged, this, &MainWindow::onSearchTextChanged);

    auto* box = new QWidget;
    box->setMinimumWidth(170);
    box->setMaximumWidth(260);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(categoryTree_);
    layout->addWidget(search);
    categoryDock_->setWidget(box);
    addDockWidget(categorySide(), categoryDock_);
    // The starting width of 185 lies within the box's limits of 170 to 260. A saved window state,
    // restored later, may replace it.
    resizeDocks({categoryDock_}, {185}, Qt::Horizontal);
}

// Makes an action owned by its menu and connects `triggered`, not `toggled`, to the slot, so a
// later setChecked from code does not run it. The object name is the same in each language, while
// the text is translated. An empty shortcut or icon is left unset.
QAction* MainWindow::addAction(QMenu* menu, const QString& text, const char* name, void (MainWindow::*slot)(),
                               std::optional<ActionIcon> icon, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    if (icon) action->setIcon(actionIcon(*icon));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // A menu lays its shortcut out in the window's direction, so "Ctrl+," would read ",+Ctrl":
        // given after a tab, the menu shows this text instead, isolated left to right.
        if (isRightToLeft()) {
            // An action without a tool tip of its own derives one from its text, which is about to
            // carry the shortcut as well. The plain label is therefore set first, without the '&'
            // that marks the access key.
            action->setToolTip(QString(text).remove('&'));
            // U+2066 opens a left-to-right isolate and U+2069 closes it, so the order inside the
            // shortcut holds and the label around it is not affected.
            action->setText(text + '\t' + QChar(0x2066) + shortcut.toString(QKeySequence::NativeText) + QChar(0x2069));
        }
    }
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// The tool bar later shows these same action objects, so enabling, disabling or checking one here
// shows in both places. The dock must already exist, because the View menu takes its toggle
// action.
void MainWindow::setupMenus() {
    QMenu* tasks = menuBar()->addMenu(tr("&Görevler"));
    addUrlAction_ = addAction(tasks, tr("&URL Ekle"), "actionAddUrl", &MainWindow::onNewDownload, ActionIcon::AddUrl,
                              QKeySequence::New);
    batchAction_ = addAction(tasks, tr("&Toplu İndirme"), "actionBatch", &MainWindow::onBatchDownload, {},
                             QKeySequence("Ctrl+B"));
    playlistAction_ = addAction(tasks, tr("&Oynatma Listesi İndir..."), "actionPlaylist",
                                &MainWindow::onPlaylistDownload, {}, QKeySequence("Ctrl+L"));
    // While the search field has the focus, a line edit claims the keys for paste, select all and
    // delete for its own editing, so these window shortcuts do not fire there.
    pasteAction_ = addAction(tasks, tr("&Panodan Ekle"), "actionPaste", &MainWindow::onPasteUrl, {},
                             QKeySequence::Paste);
    tasks->addSeparator();
    exitAction_ = addAction(tasks, tr("Çı&kış"), "actionExit", &MainWindow::requestQuit, {}, QKeySequence::Quit);

    fileMenu_ = menuBar()->addMenu(tr("&Dosya"));
    openAction_ = addAction(fileMenu_, tr("&Aç"), "actionOpen", &MainWindow::onOpenFile);
    openFolderAction_ = addAction(fileMenu_, tr("&Klasörünü Aç"), "actionOpenFolder", &MainWindow::onOpenFolder);
    fileMenu_->addSeparator();
    propertiesAction_ = addAction(fileMenu_, tr("Ö&zellikler"), "actionProperties", &MainWindow::onProperties, {},
                                  QKeySequence("Ctrl+I"));
    fileMenu_->addSeparator();
    selectAllAction_ = addAction(fileMenu_, tr("&Tümünü Seç"), "actionSelectAll", &MainWindow::onSelectAll, {},
                                 QKeySequence::SelectAll);

    downloadsMenu_ = menuBar()->addMenu(tr("&İndirmeler"));
    // Return without Ctrl is not a shortcut of the window; the list handles it in its
    // keyPressEvent, which also resumes the selection.
    resumeAction_ = addAction(downloadsMenu_, tr("&Devam Et"), "actionResume", &MainWindow::onStartSelected,
                              ActionIcon::Resume, QKeySequence("Ctrl+Return"));
    pauseAction_ = addAction(downloadsMenu_, tr("D&urdur"), "actionPause", &MainWindow::onPauseSelected,
                             ActionIcon::Pause, QKeySequence("Ctrl+P"));
    cancelAction_ = addAction(downloadsMenu_, tr("İ&ptal Et"), "actionCancel", &MainWindow::onCancelSelected);
    retryAction_ = addAction(downloadsMenu_, tr("&Yeniden Dene"), "actionRetry", &MainWindow::onRetrySelected);
    stopAllAction_ = addAction(downloadsMenu_, tr("&Tümünü Durdur"), "actionStopAll", &MainWindow::onStopAll,
                               ActionIcon::StopAll);
    downloadsMenu_->addSeparator();
    removeAction_ = addAction(downloadsMenu_, tr("&Sil"), "actionRemove", &MainWindow::onRemoveSelected,
                              ActionIcon::Remove, QKeySequence::Delete);
    clearCompletedAction_ = addAction(downloadsMenu_, tr("T&amamlananları Sil"), "actionClearCompleted",
                                      &MainWindow::onClearCompleted, ActionIcon::ClearCompleted);
    clearFailedAction_ = addAction(downloadsMenu_, tr("&Başarısızları Sil"), "actionClearFailed",
                                   &MainWindow::onClearFailed);
    downloadsMenu_->addSeparator();
    queueStartAction_ = addAction(downloadsMenu_, tr("&Kuyruğu Başlat"), "actionQueueStart", &MainWindow::onQueueStart,
                                  ActionIcon::QueueStart);
    queueStopAction_ = addAction(downloadsMenu_, tr("K&uyruğu Durdur"), "actionQueueStop", &MainWindow::onQueueStop,
                                 ActionIcon::QueueStop);
    downloadsMenu_->addSeparator();
    // Besides adding the submenu this creates afterDownloads_, which the constructor hands to the
    // schedule runner. It must therefore run before the runner is made.
    setupAfterDownloadsMenu(downloadsMenu_);
    downloadsMenu_->addSeparator();
    speedLimitAction_ = addAction(downloadsMenu_, tr("&Hız Sınırlayıcı"), "actionSpeedLimit",
                                  &MainWindow::onSpeedLimit);
    schedulerAction_ = addAction(downloadsMenu_, tr("&Zamanlayıcı"), "actionScheduler", &MainWindow::onScheduler,
                                 ActionIcon::Scheduler);
    settingsAction_ = addAction(downloadsMenu_, tr("&Seçenekler"), "actionSettings", &MainWindow::onSettings,
                                ActionIcon::Settings, QKeySequence("Ctrl+,"));

    viewMenu_ = menuBar()->addMenu(tr("&Görünüm"));
    // The dock's own action: its check mark follows the dock, also when the user closes it with
    // its button.
    viewMenu_->addAction(categoryDock_->toggleViewAction());
    toggleTrayAction_ = addAction(viewMenu_, tr("&Sistem Tepsisine Küçült"), "actionToggleTray",
                                  &MainWindow::onToggleTray);
    toggleTrayAction_->setCheckable(true);

    helpMenu_ = menuBar()->addMenu(tr("&Yardım"));
    checkUpdatesAction_ = addAction(helpMenu_, tr("&Güncellemeleri Denetle"), "actionCheckUpdates",
                                    &MainWindow::onCheckUpdates);
    helpMenu_->addSeparator();
    addAction(helpMenu_, tr("&Tarayıcı Eklentisini Kur"), "actionExtensionSetup", &MainWindow::showExtensionSetup);
    aboutAction_ = addAction(helpMenu_, tr("&Hakkında"), "actionAbout", &MainWindow::onAbout, {},
                             QKeySequence("Ctrl+F1"));
}

// Control runs both ways between the menu and afterDownloads_: a click sets the action there, and
// actionChanged brings the check marks back in line, whoever made the change.
void MainWindow::setupAfterDownloadsMenu(QMenu* parent) {
    afterDownloads_ = new AfterDownloads(manager_, this);
    QMenu* menu = parent->addMenu(tr("&Hepsi Bitince"));
    menu->setObjectName("afterDownloadsMenu");
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const std::pair<QString, int> choices[] = {
        {tr("Hiçbir Şey Yapma"), AfterDownloads::None},
        {tr("Bilgisayarı Kapat"), AfterDownloads::Shutdown},
        {tr("Uyku Moduna Al"), AfterDownloads::Sleep},
    };
    for (const auto& [text, value] : choices) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        // The menu starts on doing nothing; no saved choice is read here.
        action->setChecked(value == AfterDownloads::None);
        action->setData(value);
        group->addAction(action);
        // A click emits `triggered`, while setChecked does not. The handler of actionChanged below
        // can therefore move the check mark without setting the action a second time.
        connect(action, &QAction::triggered, this, [this, value] { afterDownloads_->setAction(value); });
    }
    connect(afterDownloads_, &AfterDownloads::powerActionFailed, this, &MainWindow::showPowerFailure);
    // A scheduled job may set the action too: the check mark follows it.
    connect(afterDownloads_, &AfterDownloads::actionChanged, menu, [group](AfterDownloads::Action current) {
        // Compares the number stored with setData, so the order and the translated texts of the
        // choices can change freely.
        for (QAction* action : group->actions()) action->setChecked(action->data().toInt() == current);
    });
}

// Needs setupMenus to have run: the buttons are the menus' actions, and the bar's own toggle goes
// into the View menu in front of the tray entry.
void MainWindow::setupToolBar() {
    toolBar_ = addToolBar(tr("Araç Çubuğu"));
    toolBar_->setObjectName("mainToolBar");
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar_->setIconSize(QSize(36, 36));
    toolBar_->setMovable(false);
    const std::pair<QAction*, QString> buttons[] = {
        {addUrlAction_, tr("URL Ekle")},      {resumeAction_, tr("Devam Et")},
        {pauseAction_, tr("Durdur")},         {stopAllAction_, tr("T. Durdur")},
        {removeAction_, tr("Sil")},           {clearCompletedAction_, tr("Tam. Sil")},
        {settingsAction_, tr("Seçenekler")},  {schedulerAction_, tr("Zamanlayıcı")},
        {queueStartAction_, tr("K. Başlat")}, {queueStopAction_, tr("K. Durdur")},
    };
    for (const auto& [action, text] : buttons) {
        // The icon text is what a button shows, so the bar can use a shortened label such as "T.
        // Durdur" while the menu keeps its full text.
        action->setIconText(text);
        toolBar_->addAction(action);
    }
    // A hidden tool bar comes back from the View menu, beside the category dock.
    viewMenu_->insertAction(toggleTrayAction_, toolBar_->toggleViewAction());
}

void MainWindow::setupStatusBar() {
    statusLabel_ = new QLabel(tr("Hazır"));
    statusLabel_->setObjectName("statusLabel");
    statusLabel_->setMinimumWidth(200);
    // The stretch of 1 gives this label the free width. The widgets added as permanent sit at the
    // far end and are not covered by temporary messages.
    statusBar()->addWidget(statusLabel_, 1);
    speedLabel_ = new QLabel;
    speedLabel_->setObjectName("speedLabel");
    speedLabel_->setMinimumWidth(150);
    speedLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addPermanentWidget(speedLabel_);
    activeLabel_ = new QLabel;
    activeLabel_->setObjectName("activeLabel");
    activeLabel_->setMinimumWidth(100);
    activeLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addPermanentWidget(activeLabel_);
    progressBar_ = new QProgressBar;
    progressBar_->setMaximumWidth(200);
    // The bar takes whole percents, and its own text is turned off below.
    progressBar_->setRange(0, 100);
    progressBar_->setTextVisible(false);
    statusBar()->addPermanentWidget(progressBar_);
}

// Applies the window's layout first, then hands the limits to the manager. It needs the dock, the
// tool bar and the tray action to exist.
void MainWindow::loadSettings() {
    QSettings settings;
    // An empty value means that no geometry was saved, and the size set by the constructor stays.
    if (const QByteArray geometry = setting::windowGeometry.get(settings); !geometry.isEmpty())
        restoreGeometry(geometry);
    // The 0 is the state's version and has to equal the one given to saveState in saveSettings:
    // restoreState refuses a state with another version and leaves the layout as it is.
    if (const QByteArray state = setting::windowState.get(settings); !state.isEmpty()) restoreState(state, 0);
    // A state saved in another language may put the categories on the other side.
    if (dockWidgetArea(categoryDock_) != categorySide()) addDockWidget(categorySide(), categoryDock_);
    // Comes after restoreState, which sets the bar's visibility too, so that the separate setting
    // has the last word.
    toolBar_->setVisible(setting::mainToolBar.get(settings));
    applySpeedLimit(*manager_);
    applyNetworkSettings();
    manager_->max_concurrent = setting::maxConcurrent.get(settings);
    // Changes the check mark without running onToggleTray, because the action's slot hangs on
    // `triggered`, which setChecked does not emit.
    toggleTrayAction_->setChecked(setting::minimizeToTray.get(settings));
}

// Writes only the geometry, the layout, the tool bar and the tray choice. The speed limit, the
// network settings and the number of concurrent downloads are read in loadSettings but not written
// back here.
void MainWindow::saveSettings() {
    QSettings settings;
    setting::windowGeometry.set(settings, saveGeometry());
    setting::windowState.set(settings, saveState(0));
    // What the user chose, not whether it is on screen now: a window in the tray shows nothing.
    setting::mainToolBar.set(settings, !toolBar_->isHidden());
    setting::minimizeToTray.set(settings, toggleTrayAction_->isChecked());
}

// Reads the theme setting anew at each call, so a changed setting takes effect by calling this
// again.
void MainWindow::applyTheme() {
    const QString theme = setting::theme.get().toLower();
    // The name was put in lower case, so "Dark" and "dark" are the same. "system" follows the
    // platform, "dark" gives dark colours, and any other value, an unknown one included, gives
    // light ones.
    applyThemeColours(theme == "system" ? systemPrefersDark() : theme == "dark");
    // Has the rows read again right after the colours change, without waiting for the list's
    // timer.
    if (list_) list_->refresh();
}

}  // namespace zandrel::gui

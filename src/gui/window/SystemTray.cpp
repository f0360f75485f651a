/*
 * Puts the program's icon in the system tray and forwards clicks and menu choices to the main
 * window, which does the work. The constructor builds the menu before attaching it, and each
 * handler does nothing when there is no window.
 */
#include "gui/window/SystemTray.h"

#include <QMenu>

#include "gui/window/ActionIcons.h"
#include "gui/window/MainWindow.h"

namespace zandrel::gui {

SystemTray::SystemTray(MainWindow* window, QObject* parent) : QSystemTrayIcon(parent), window_(window) {
    setIcon(actionIcon(ActionIcon::Logo));
    setToolTip("Zandrel");
    setupMenu();
    setContextMenu(menu_);
    connect(this, &QSystemTrayIcon::activated, this, &SystemTray::onActivated);
}

// The menu has no parent (it is kept for the whole run), so it goes with the icon.
SystemTray::~SystemTray() { delete menu_; }

void SystemTray::setupMenu() {
    menu_ = new QMenu;
    showAction_ = menu_->addAction(tr("Pencereyi Aç"), this, &SystemTray::onShowMainWindow);
    menu_->addSeparator();
    stopAction_ = menu_->addAction(tr("Tüm İndirmeleri Durdur"), this, &SystemTray::onToggleDownload);
    menu_->addSeparator();
    quitAction_ = menu_->addAction(tr("Çıkış"), this, &SystemTray::onQuit);
}

void SystemTray::onActivated(QSystemTrayIcon::ActivationReason reason) {
    if (window_ == nullptr) return;
    // Other reasons, such as the right click that opens the context menu, must not bring the
    // window up as well.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) window_->showAndActivate();
}

void SystemTray::onShowMainWindow() {
    if (window_ != nullptr) window_->showAndActivate();
}

void SystemTray::onToggleDownload() {
    if (window_ != nullptr) window_->onStopAll();
}

void SystemTray::onQuit() {
    if (window_ != nullptr) window_->requestQuit();
}

}  // namespace zandrel::gui

#pragma once

#include <QSystemTrayIcon>

class QAction;
class QMenu;

namespace zandrel::gui {

class MainWindow;

// The program's icon in the system tray: the way back to a hidden window, stopping every download
// and quitting.
class SystemTray : public QSystemTrayIcon {
    Q_OBJECT
public:
    explicit SystemTray(MainWindow* window, QObject* parent = nullptr);
    ~SystemTray() override;

    QMenu* menu() const { return menu_; }

public slots:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void onShowMainWindow();
    void onToggleDownload();
    void onQuit();

private:
    void setupMenu();

    MainWindow* window_;
    QMenu* menu_ = nullptr;
    QAction* showAction_ = nullptr;
    QAction* stopAction_ = nullptr;
    QAction* quitAction_ = nullptr;
};

}  // namespace zandrel::gui

#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;

namespace zandrel::gui {

// The names under which each browser is installed, in the order they are looked for.
inline const QStringList chromeExecutables{"google-chrome-stable", "google-chrome", "chromium", "chromium-browser"};
inline const QStringList edgeExecutables{"microsoft-edge-stable", "microsoft-edge"};

// The browser's full path: the first of `names` found as an executable on PATH, or empty.
QString findBrowserExecutable(const QStringList& names);

// Helps the user install the browser extension: the steps, the store page in Chrome or Edge,
// and whether the extension has connected yet (the window tells it with setConnected).
class ExtensionSetupDialog : public QDialog {
    Q_OBJECT
public:
    // `storePage` is the extension's page, opened by both buttons.
    explicit ExtensionSetupDialog(QString storePage, QWidget* parent = nullptr);

    // The extension reached the program while the dialog is open.
    void setConnected();
    // Starts the browser found under `executables` with `page` as its only argument.
    void openStorePage(const QStringList& executables, const QString& page);

private:
    QString storePage_;
    QLabel* status;
};

}  // namespace zandrel::gui

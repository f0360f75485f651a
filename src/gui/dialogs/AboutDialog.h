#pragma once

#include <QDialog>

namespace zandrel::gui {

// The program's name, version and purpose, with links to the notices and licence files that
// ship beside the program. A build without an update server says that it checks for none.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    AboutDialog(bool hasUpdateServer, QWidget* parent);

private:
    void setupUi(bool hasUpdateServer);
};

}  // namespace zandrel::gui

#pragma once

#include <QDialog>

namespace zandrel::gui {

// The program's name, version and purpose, with links to the notices and licence files that
// ship beside the program.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

private:
    void setupUi();
};

}  // namespace zandrel::gui

#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

// The program's settings in five tabs. OK and Apply store everything shown and push what takes
// effect at once into the running program; theme, font and the tray action are re-applied by the
// caller on `saved`.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(std::shared_ptr<engine::DownloadManager> manager, QWidget* parent = nullptr);
    ~SettingsDialog() override;

signals:
    void extensionSetupRequested();
    // Everything shown was stored, by OK or by Apply.
    void saved();

private:
    void setupUi();
    QWidget* generalTab();
    QWidget* downloadsTab();
    QWidget* connectionTab();
    QWidget* browserTab();
    QWidget* appearanceTab();
    // Why downloads could not go to a folder newly typed in, or empty when they can; makes it.
    QString folderProblem() const;
    // Tells the user about an unusable folder and shows it; true when it was one.
    bool refuseUnusableFolder();
    void loadSettings();
    void saveSettings();
    void resetToDefaults();
    void updateProxyFields();
    void onBrowseDefaultDir();
    void onOk();
    void onApply();
    void onReset();
    void showFontFamily(const QString& family);
    QString chosenFontFamily() const;

    std::shared_ptr<engine::DownloadManager> manager_;
    QTabWidget* tabs_ = nullptr;
    QWidget* downloadsTab_ = nullptr;
    QCheckBox* startWithSession_ = nullptr;
    QCheckBox* startMinimized_ = nullptr;
    QCheckBox* minimizeToTray_ = nullptr;
    QCheckBox* closeToTray_ = nullptr;
    QCheckBox* confirmExit_ = nullptr;
    QCheckBox* monitorClipboard_ = nullptr;
    QSpinBox* maxConcurrent_ = nullptr;
    QLineEdit* defaultDir_ = nullptr;
    QCheckBox* speedLimitEnabled_ = nullptr;
    QSpinBox* globalSpeedLimit_ = nullptr;
    QSpinBox* maxRetries_ = nullptr;
    QSpinBox* retryDelay_ = nullptr;
    QSpinBox* connectTimeout_ = nullptr;
    QSpinBox* readTimeout_ = nullptr;
    QSpinBox* connections_ = nullptr;
    QCheckBox* useSystemProxy_ = nullptr;
    QComboBox* proxyType_ = nullptr;
    QLineEdit* proxyHost_ = nullptr;
    QSpinBox* proxyPort_ = nullptr;
    QLineEdit* proxyUser_ = nullptr;
    QLineEdit* proxyPassword_ = nullptr;
    QCheckBox* browserIntegration_ = nullptr;
    QComboBox* theme_ = nullptr;
    QComboBox* language_ = nullptr;
    QFontComboBox* fontFamily_ = nullptr;
    QSpinBox* fontSize_ = nullptr;
    // The family last put into the font combo and the entry the combo showed for it: a family
    // missing on this system shows as a fallback that must not replace the stored one.
    QString fontFamilySet_;
    QString fontFamilyShown_;
};

}  // namespace zandrel::gui

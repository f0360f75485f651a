/*
 * Builds the settings tabs, fills them from the stored settings and writes them back on OK or
 * Apply. Until then edits live in the widgets alone, so Cancel has nothing to undo, and Reset puts
 * the defaults into the widgets without storing them. Both ways of saving first pass
 * refuseUnusableFolder, which stops the whole save if a newly typed download folder cannot be
 * used. saveSettings then stores the values, hands the running program its new limits and network
 * settings, and emits saved last. A new setting therefore needs a widget in one of the tabs and a
 * line each in resetToDefaults, loadSettings and saveSettings.
 */
#include "gui/dialogs/SettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/downloads/download_manager.h"
#include "engine/util/logger.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/FileKinds.h"
#include "gui/language/Languages.h"
#include "gui/platform/SessionAutostart.h"
#include "gui/settings/EngineSettings.h"
#include "gui/settings/Settings.h"

namespace zandrel::gui {

namespace {

// Disabled so that it is drawn in the muted colour of the theme. Like the other helpers here it
// makes a widget without a parent; the layout it is added to provides one.
QLabel* hint(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setEnabled(false);
    return label;
}

// The object name is not shown to the user. It lets the widget be found with findChild whatever
// the language of its text.
QCheckBox* checkBox(const QString& text, const char* name) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The range also limits values set by code: a stored 50 in a box from 1 to 32 shows as 32, and the
// next save stores 32.
QSpinBox* spinBox(int minimum, int maximum, const char* name, const QString& suffix = {}) {
    auto* box = new QSpinBox;
    keepLeftToRight(box);
    box->setRange(minimum, maximum);
    box->setSuffix(suffix);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLineEdit* lineEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// A tab: the groups one below the other, then a stretch.
QWidget* tab(std::initializer_list<QWidget*> groups) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QWidget* group : groups) layout->addWidget(group);
    layout->addStretch();
    return page;
}

// Selects the entry whose data matches, not its visible text, which is translated. Without a match
// the first entry is chosen, so a theme name that is not in the list shows as the system theme.
void selectData(QComboBox* combo, const QString& data) {
    int index = 0;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == data) {
            index = i;
            break;
        }
    }
    combo->setCurrentIndex(index);
}

}  // namespace

// The widgets must exist before loadSettings writes to them. The manager may be null; saving then
// still stores everything but skips the steps that need it.
SettingsDialog::SettingsDialog(std::shared_ptr<engine::DownloadManager> manager, QWidget* parent)
    : QDialog(parent), manager_(std::move(manager)) {
    setWindowTitle(tr("Settings"));
    setMinimumSize(600, 500);
    setModal(true);
    setupUi();
    loadSettings();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::setupUi() {
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    layout->addWidget(tabs_);
    tabs_->addTab(generalTab(), tr("General"));
    // Kept so that refuseUnusableFolder can bring this tab to the front.
    downloadsTab_ = downloadsTab();
    tabs_->addTab(downloadsTab_, tr("Downloads"));
    tabs_->addTab(connectionTab(), tr("Connection"));
    tabs_->addTab(browserTab(), tr("Browser Integration"));
    tabs_->addTab(appearanceTab(), tr("Appearance"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply |
                                         QDialogButtonBox::Reset);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    returnPresses(buttons->button(QDialogButtonBox::Ok));

    // OK goes through onOk and not straight to accept, as the folder check may have to keep the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { onOk(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Apply and Reset trigger neither accepted nor rejected of the button box, so their buttons
    // are connected one by one.
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { onApply(); });
    connect(buttons->button(QDialogButtonBox::Reset), &QPushButton::clicked, this, [this] { onReset(); });
}

QWidget* SettingsDialog::generalTab() {
    auto* startup = new QGroupBox(tr("Startup"));
    auto* startupLayout = new QVBoxLayout(startup);
    startWithSession_ = checkBox(tr("Bilgisayar açılınca arka planda başlat"), "startWithSession");
    startMinimized_ = checkBox(tr("Start minimized"), "startMinimized");
    minimizeToTray_ = checkBox(tr("Küçültülünce sistem tepsisine gizle"), "minimizeToTray");
    closeToTray_ = checkBox(tr("Minimize to tray when closing window"), "closeToTray");
    confirmExit_ = checkBox(tr("Çıkarken devam eden indirme varsa sor"), "confirmExit");
    for (QCheckBox* box : {startWithSession_, startMinimized_, minimizeToTray_, closeToTray_, confirmExit_}) {
        startupLayout->addWidget(box);
    }

    auto* behavior = new QGroupBox(tr("Behavior"));
    auto* behaviorLayout = new QFormLayout(behavior);
    monitorClipboard_ = checkBox(tr("Kopyalanan indirme adreslerini yakala"), "monitorClipboard");
    behaviorLayout->addRow(monitorClipboard_);
    behaviorLayout->addRow(
        hint(tr("Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.")));
    maxConcurrent_ = spinBox(1, 32, "maxConcurrent");
    behaviorLayout->addRow(tr("Maximum concurrent downloads:"), maxConcurrent_);
    return tab({startup, behavior});
}

// The ranges set here are the limits for what can be stored, as saveSettings takes the numbers
// from the spin boxes without checking them again.
QWidget* SettingsDialog::downloadsTab() {
    auto* folders = new QGroupBox(tr("Default Folders"));
    auto* foldersLayout = new QFormLayout(folders);
    defaultDir_ = lineEdit("defaultDir");
    auto* browse = new QPushButton(tr("Browse..."));
    browse->setObjectName(QStringLiteral("browseDefaultDir"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(defaultDir_);
    folderRow->addWidget(browse);
    auto* folderLabel = new QLabel(tr("Default download folder:"));
    // A row whose field is a layout gets no buddy by itself, so the label is tied to the edit by
    // hand for keyboard access.
    folderLabel->setBuddy(defaultDir_);
    foldersLayout->addRow(folderLabel, folderRow);
    //: %1 lists each kind of file with its folder, e.g. "Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)"
    foldersLayout->addRow(hint(
        tr("Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.").arg(fileKindFolderList())));
    connect(browse, &QPushButton::clicked, this, [this] { onBrowseDefaultDir(); });

    auto* limiter = new QGroupBox(tr("Speed Limiter"));
    auto* limiterLayout = new QFormLayout(limiter);
    speedLimitEnabled_ = checkBox(tr("Enable global speed limit"), "speedLimitEnabled");
    limiterLayout->addRow(speedLimitEnabled_);
    // Starts at 1: having no limit is expressed by the check box and not by a zero here.
    globalSpeedLimit_ = spinBox(1, 1000000, "globalSpeedLimit", tr(" KB/s"));
    limiterLayout->addRow(tr("Global limit:"), globalSpeedLimit_);
    connect(speedLimitEnabled_, &QCheckBox::toggled, globalSpeedLimit_, &QWidget::setEnabled);

    auto* retry = new QGroupBox(tr("Retry Settings"));
    auto* retryLayout = new QFormLayout(retry);
    maxRetries_ = spinBox(0, 100, "maxRetries");
    retryLayout->addRow(tr("Maximum retries:"), maxRetries_);
    retryDelay_ = spinBox(1, 3600, "retryDelay", tr(" sn"));
    retryLayout->addRow(tr("Retry delay:"), retryDelay_);
    connectTimeout_ = spinBox(1, 300, "connectTimeout", tr(" sn"));
    retryLayout->addRow(tr("Connection timeout:"), connectTimeout_);
    readTimeout_ = spinBox(5, 600, "readTimeout", tr(" sn"));
    retryLayout->addRow(tr("Read timeout:"), readTimeout_);
    connections_ = spinBox(0, 32, "connections");
    // Qt shows this text in place of the number when the box is at its minimum, so the automatic
    // choice is stored as 0.
    connections_->setSpecialValueText(tr("Otomatik"));
    retryLayout->addRow(tr("Dosya başına bağlantı:"), connections_);
    retryLayout->addRow(hint(tr("Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.")));
    return tab({folders, limiter, retry});
}

// The two signals lead to updateProxyFields, which decides what can be edited from both widgets
// together.
QWidget* SettingsDialog::connectionTab() {
    auto* proxy = new QGroupBox(tr("Proxy Settings"));
    auto* proxyLayout = new QFormLayout(proxy);
    useSystemProxy_ = checkBox(tr("Use system proxy settings"), "useSystemProxy");
    proxyLayout->addRow(useSystemProxy_);
    proxyType_ = new QComboBox;
    proxyType_->setObjectName(QStringLiteral("proxyType"));
    // The position is cast to and from setting::ProxyType, so the order here must match that enum.
    // The first entry must stay the one without a proxy, since updateProxyFields opens the fields
    // from index 1 on.
    proxyType_->addItems({tr("No Proxy"), tr("HTTP"), tr("SOCKS4"), tr("SOCKS5")});
    proxyLayout->addRow(tr("Proxy type:"), proxyType_);
    proxyHost_ = lineEdit("proxyHost");
    proxyLayout->addRow(tr("Host:"), proxyHost_);
    proxyPort_ = spinBox(1, 65535, "proxyPort");
    proxyLayout->addRow(tr("Port:"), proxyPort_);
    proxyUser_ = lineEdit("proxyUser");
    proxyLayout->addRow(tr("Username:"), proxyUser_);
    proxyPassword_ = lineEdit("proxyPassword");
    proxyPassword_->setEchoMode(QLineEdit::Password);
    proxyLayout->addRow(tr("Password:"), proxyPassword_);
    proxyLayout->addRow(hint(tr("Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.")));
    connect(useSystemProxy_, &QCheckBox::toggled, this, [this] { updateProxyFields(); });
    connect(proxyType_, &QComboBox::currentIndexChanged, this, [this] { updateProxyFields(); });
    return tab({proxy});
}

QWidget* SettingsDialog::browserTab() {
    auto* browser = new QWidget;
    auto* browserLayout = new QVBoxLayout(browser);
    browserIntegration_ = checkBox(tr("Tarayıcıdaki indirmeleri Zandrel'e al"), "browserIntegration");
    browserLayout->addWidget(browserIntegration_);
    browserLayout->addWidget(
        hint(tr("Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. "
                "Eklenti Chrome ve Edge'de çalışır.")));
    auto* extension = new QPushButton(tr("Tarayıcı Eklentisini Kur"));
    extension->setObjectName(QStringLiteral("extensionSetup"));
    auto* extensionRow = new QHBoxLayout;
    extensionRow->addWidget(extension);
    extensionRow->addStretch();
    browserLayout->addLayout(extensionRow);
    browserLayout->addStretch();
    // The click is just passed on; the dialog stays open and no setting is saved by it.
    connect(extension, &QPushButton::clicked, this, &SettingsDialog::extensionSetupRequested);
    return browser;
}

// Theme and language carry their stored value as item data, since the visible names are translated
// or meant for reading. saveSettings reads that data back.
QWidget* SettingsDialog::appearanceTab() {
    auto* themeGroup = new QGroupBox(tr("Theme"));
    auto* themeLayout = new QFormLayout(themeGroup);
    theme_ = new QComboBox;
    theme_->setObjectName(QStringLiteral("theme"));
    theme_->addItem(tr("System"), QStringLiteral("system"));
    theme_->addItem(tr("Light"), QStringLiteral("light"));
    theme_->addItem(tr("Dark"), QStringLiteral("dark"));
    themeLayout->addRow(tr("Theme:"), theme_);
    language_ = new QComboBox;
    language_->setObjectName(QStringLiteral("language"));
    // The empty code stands for following the system. It must stay the first entry:
    // resetToDefaults selects it by index, and selectData falls back to it for a language that is
    // not in the list.
    language_->addItem(tr("Sistem dili"), QString());
    for (const auto& [code, name] : availableLanguages()) language_->addItem(name, code);
    themeLayout->addRow(tr("Language:"), language_);

    auto* fontGroup = new QGroupBox(tr("Font"));
    auto* fontLayout = new QFormLayout(fontGroup);
    fontFamily_ = new QFontComboBox;
    fontFamily_->setObjectName(QStringLiteral("fontFamily"));
    fontLayout->addRow(tr("Font family:"), fontFamily_);
    fontSize_ = spinBox(8, 24, "fontSize");
    fontLayout->addRow(tr("Font size:"), fontSize_);
    return tab({themeGroup, fontGroup});
}

// Changes widgets and stores nothing, so after a reset the user can still cancel. loadSettings
// runs it first as well, to start from a known state.
void SettingsDialog::resetToDefaults() {
    startWithSession_->setChecked(setting::startWithSession.defaultValue());
    startMinimized_->setChecked(setting::startMinimized.defaultValue());
    minimizeToTray_->setChecked(setting::minimizeToTray.defaultValue());
    closeToTray_->setChecked(setting::closeToTray.defaultValue());
    confirmExit_->setChecked(setting::confirmExit.defaultValue());
    monitorClipboard_->setChecked(setting::monitorClipboard.defaultValue());
    maxConcurrent_->setValue(setting::maxConcurrent.defaultValue());
    defaultDir_->setText(QDir::toNativeSeparators(setting::defaultDir.defaultValue()));
    speedLimitEnabled_->setChecked(setting::speedLimitEnabled.defaultValue());
    globalSpeedLimit_->setValue(static_cast<int>(setting::globalSpeedLimit.defaultValue()));
    globalSpeedLimit_->setEnabled(false);
    maxRetries_->setValue(setting::maxRetries.defaultValue());
    retryDelay_->setValue(setting::retryDelay.defaultValue());
    connectTimeout_->setValue(setting::connectTimeout.defaultValue());
    readTimeout_->setValue(setting::readTimeout.defaultValue());
    connections_->setValue(setting::connections.defaultValue());
    useSystemProxy_->setChecked(setting::useSystemProxy.defaultValue());
    proxyType_->setCurrentIndex(static_cast<int>(setting::proxyType.defaultValue()));
    proxyHost_->clear();
    proxyPort_->setValue(setting::proxyPort.defaultValue());
    proxyUser_->clear();
    proxyPassword_->clear();
    browserIntegration_->setChecked(setting::browserIntegration.defaultValue());
    selectData(theme_, setting::theme.defaultValue());
    language_->setCurrentIndex(0);
    showFontFamily(setting::fontFamily.defaultValue());
    fontSize_->setValue(setting::fontSize.defaultValue());
    // Called directly because the signals that lead to it come only when a value changes, and
    // setting a widget to the value it already has sends none.
    updateProxyFields();
}

// Each value passes through its widget's range or list, so what the user sees may differ from what
// is stored until the next save.
void SettingsDialog::loadSettings() {
    resetToDefaults();
    QSettings settings;
    startWithSession_->setChecked(setting::startWithSession.get(settings));
    startMinimized_->setChecked(setting::startMinimized.get(settings));
    minimizeToTray_->setChecked(setting::minimizeToTray.get(settings));
    closeToTray_->setChecked(setting::closeToTray.get(settings));
    confirmExit_->setChecked(setting::confirmExit.get(settings));
    monitorClipboard_->setChecked(setting::monitorClipboard.get(settings));
    maxConcurrent_->setValue(setting::maxConcurrent.get(settings));
    defaultDir_->setText(QDir::toNativeSeparators(setting::defaultDir.get(settings)));

    speedLimitEnabled_->setChecked(setting::speedLimitEnabled.get(settings));
    // Clamped while still 64 bits wide. A stored 3000000000 becomes 1000000 here; cast to int
    // first, it would turn negative and the box would show its minimum of 1.
    globalSpeedLimit_->setValue(static_cast<int>(std::clamp<qint64>(
        setting::globalSpeedLimit.get(settings), globalSpeedLimit_->minimum(), globalSpeedLimit_->maximum())));
    // Set by hand, since toggled does not fire when the check box already had the loaded state.
    globalSpeedLimit_->setEnabled(speedLimitEnabled_->isChecked());
    maxRetries_->setValue(setting::maxRetries.get(settings));
    retryDelay_->setValue(setting::retryDelay.get(settings));
    connectTimeout_->setValue(setting::connectTimeout.get(settings));
    readTimeout_->setValue(setting::readTimeout.get(settings));
    connections_->setValue(setting::connections.get(settings));

    useSystemProxy_->setChecked(setting::useSystemProxy.get(settings));
    proxyType_->setCurrentIndex(static_cast<int>(setting::proxyType.get(settings)));
    proxyHost_->setText(setting::proxyHost.get(settings));
    proxyPort_->setValue(setting::proxyPort.get(settings));
    proxyUser_->setText(setting::proxyUser.get(settings));
    proxyPassword_->setText(loadProxyPassword());

    browserIntegration_->setChecked(setting::browserIntegration.get(settings));

    // The item data is lower case, so a stored "Dark" is matched as "dark".
    selectData(theme_, setting::theme.get(settings).toLower());
    selectData(language_, setting::language.get(settings));
    showFontFamily(setting::fontFamily.get(settings));
    fontSize_->setValue(setting::fontSize.get(settings));

    updateProxyFields();
}

// The type can be chosen when the system proxy is off, and the other fields open up when a type
// other than the first is chosen as well. With SOCKS5 selected and the system proxy on, everything
// below the check box is disabled. Disabled fields keep their contents, and saveSettings stores
// them all the same, so switching back later brings them back.
void SettingsDialog::updateProxyFields() {
    const bool manual = !useSystemProxy_->isChecked();
    proxyType_->setEnabled(manual);
    const bool fields = manual && proxyType_->currentIndex() >= 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{proxyHost_, proxyPort_, proxyUser_, proxyPassword_}) {
        widget->setEnabled(fields);
    }
}

// The box may show another family than the one asked for, for example when that font is not
// installed. Both the wanted name and the text really shown are remembered, so that
// chosenFontFamily can tell a choice by the user from such a substitute. The shown text must be
// read after setCurrentFont.
void SettingsDialog::showFontFamily(const QString& family) {
    fontFamily_->setCurrentFont(QFont(family));
    fontFamilySet_ = family;
    fontFamilyShown_ = fontFamily_->currentText();
}

// If the stored family is missing and the box shows a substitute, an untouched box still returns
// the stored name, so saving some other setting does not overwrite the font. Once another family
// is picked, that one is returned.
QString SettingsDialog::chosenFontFamily() const {
    return fontFamily_->currentText() == fontFamilyShown_ ? fontFamilySet_ : fontFamily_->currentFont().family();
}

// Changes the text field alone; the folder is checked and stored on OK or Apply like a typed one.
void SettingsDialog::onBrowseDefaultDir() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Default Download Folder"),
                                                             defaultDir_->text(), QFileDialog::ShowDirsOnly);
    // The result is empty when the user cancels, and the field then keeps its text.
    if (!folder.isEmpty()) defaultDir_->setText(QDir::toNativeSeparators(folder));
}

// Expects the folder to have been checked by refuseUnusableFolder, as it stores the text without a
// test. Everything is written on each call, changed or not, except an empty folder and an
// unchanged language.
void SettingsDialog::saveSettings() {
    QSettings settings;
    setting::startWithSession.set(settings, startWithSession_->isChecked());
    // The stored flag alone would not start anything at login, so the session's autostart is
    // brought in line on every save.
    setStartWithSession(startWithSession_->isChecked());
    setting::startMinimized.set(settings, startMinimized_->isChecked());
    setting::minimizeToTray.set(settings, minimizeToTray_->isChecked());
    setting::closeToTray.set(settings, closeToTray_->isChecked());
    setting::confirmExit.set(settings, confirmExit_->isChecked());
    setting::monitorClipboard.set(settings, monitorClipboard_->isChecked());

    setting::maxConcurrent.set(settings, maxConcurrent_->value());
    // The worker reads the atomic at its next queue pass; no lock needed.
    if (manager_) manager_->max_concurrent.store(maxConcurrent_->value());

    const QString folder = defaultDir_->text().trimmed();
    // An empty field leaves the stored folder in place. The field shows native separators while
    // the setting uses forward slashes, hence the conversion here and its reverse when loading.
    if (!folder.isEmpty()) setting::defaultDir.set(settings, QDir::fromNativeSeparators(folder));

    setting::speedLimitEnabled.set(settings, speedLimitEnabled_->isChecked());
    setting::globalSpeedLimit.set(settings, globalSpeedLimit_->value());
    setting::maxRetries.set(settings, maxRetries_->value());
    setting::retryDelay.set(settings, retryDelay_->value());
    setting::connectTimeout.set(settings, connectTimeout_->value());
    setting::readTimeout.set(settings, readTimeout_->value());
    setting::connections.set(settings, connections_->value());

    setting::useSystemProxy.set(settings, useSystemProxy_->isChecked());
    // The index is valid as an enum value only as long as the combo's items follow the order of
    // ProxyType.
    setting::proxyType.set(settings, static_cast<setting::ProxyType>(proxyType_->currentIndex()));
    setting::proxyHost.set(settings, proxyHost_->text().trimmed());
    setting::proxyPort.set(settings, proxyPort_->value());
    setting::proxyUser.set(settings, proxyUser_->text().trimmed());
    // Passed on untrimmed, unlike host and user name, because spaces can be part of a password. It
    // has its own load and save functions instead of a plain settings key.
    saveProxyPassword(proxyPassword_->text());

    setting::browserIntegration.set(settings, browserIntegration_->isChecked());
    setting::theme.set(settings, theme_->currentData().toString());

    // The language only changes at the next start, so the key is written (and the user told) only
    // when the choice really changed.
    const QString language = language_->currentData().toString();
    if (language != setting::language.get(settings)) {
        setting::language.set(settings, language);
        // Told in the chosen language, which the user can read, and in the one running now in case
        // the choice was a slip.
        static constexpr auto notice = QT_TR_NOOP("Dil, program yeniden açıldığında değişir.");
        // The system entry has an empty code, so the language it will lead to is worked out from
        // the system's preferred languages before the notice is translated.
        const QString chosen = language.isEmpty() ? languageFor({}, QLocale::system().uiLanguages()) : language;
        QString text = translateInLanguage(chosen, staticMetaObject.className(), notice);
        // The second text is added only if it differs; when both languages give the same words,
        // the user reads them once.
        if (const QString now = tr(notice); now != text) text += "\n\n" + now;
        // This box is modal, so the rest of the save, from the font to the saved signal, waits
        // until the user closes it.
        QMessageBox::information(this, QStringLiteral("Zandrel"), text, QMessageBox::Ok);
    }

    setting::fontFamily.set(settings, chosenFontFamily());
    setting::fontSize.set(settings, fontSize_->value());

    // Runs after the new values are set, so a key still written above must not be in this list or
    // it would be lost at every save.
    for (const char* name : setting::obsoleteKeys) settings.remove(QLatin1String(name));
    // Flushes the values before the two calls below, neither of which is handed the new settings.
    settings.sync();

    if (manager_) applySpeedLimit(*manager_);
    applyNetworkSettings();
    ZLOG_INF("Settings saved");
    // Sent last, when the values are stored and applied, so a receiver that reads the settings
    // gets the new ones. With OK this happens while the dialog is still open.
    emit saved();
}

// Returns the message for the user, or an empty string if the folder may be stored. The tests run
// from cheap to costly, and the last two touch the disk: a missing folder is created here, before
// anything is saved, and it stays even if the write test then fails.
QString SettingsDialog::folderProblem() const {
    const QString folder = defaultDir_->text().trimmed();
    if (folder.isEmpty()) return {};  // the stored folder stays
    const QString path = QDir::fromNativeSeparators(folder);
    // Only a folder typed in now: one stored earlier (a drive not plugged in today) must not keep
    // every other setting from being saved, nor be made where a drive would be mounted.
    if (QDir::cleanPath(path) == QDir::cleanPath(setting::defaultDir.get())) return {};
    // A relative folder would be relative to wherever the program happened to start.
    if (QDir::isRelativePath(path)) return tr("Give the download folder's full path, starting with /.");
    // Also succeeds when the folder already exists, and makes missing parent folders as well.
    if (!QDir().mkpath(path)) return tr("The folder %1 cannot be created.").arg(folder);
    // A file of our own, removed again at once: whether downloads can land here is found out by
    // trying, as the permissions alone do not tell (read-only mounts, root, access lists).
    QTemporaryFile probe(path + QStringLiteral("/.zandrel-write-check-XXXXXX"));
    // The XXXXXX is replaced with a free name, so no existing file is hit, and the file is deleted
    // when probe goes out of scope on either return.
    if (!probe.open()) return tr("Nothing can be saved in the folder %1.").arg(folder);
    return {};
}

// Returns true if the caller must not save. Nothing has been stored by then, so the message can
// say so for all settings and not just the folder.
bool SettingsDialog::refuseUnusableFolder() {
    const QString problem = folderProblem();
    if (problem.isEmpty()) return false;
    // The tab comes first, so that the field is visible with its text selected behind the message
    // and can be overtyped once that is closed.
    tabs_->setCurrentWidget(downloadsTab_);
    defaultDir_->setFocus();
    defaultDir_->selectAll();
    QMessageBox::warning(this, QStringLiteral("Zandrel"),
                         problem + "\n\n" + tr("Choose another folder. The settings were not saved."), QMessageBox::Ok);
    return true;
}

// On a refused folder the dialog stays open with all input kept; accept is reached only after a
// complete save.
void SettingsDialog::onOk() {
    if (refuseUnusableFolder()) return;
    saveSettings();
    accept();
}

// Saves like onOk but leaves the dialog open. The folder is the stored one from then on, so a
// following OK with the same text passes folderProblem without touching the disk.
void SettingsDialog::onApply() {
    if (refuseUnusableFolder()) return;
    saveSettings();
}

// Yes fills in the defaults but stores nothing; they take effect with OK or Apply, and Cancel
// still drops them.
void SettingsDialog::onReset() {
    const auto answer = QMessageBox::question(this, tr("Reset Settings"),
                                              tr("Are you sure you want to reset all settings to defaults?"),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) resetToDefaults();
}

}  // namespace zandrel::gui

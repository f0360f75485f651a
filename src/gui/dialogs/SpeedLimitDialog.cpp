#include "gui/dialogs/SpeedLimitDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "engine/downloads/download_manager.h"
#include "gui/common/DialogHelpers.h"
#include "gui/settings/EngineSettings.h"
#include "gui/SettingsKeys.h"

namespace zandrel::gui {

namespace {

const QString timeFormat = QStringLiteral("HH:mm");

QSpinBox* limitSpinBox(QWidget* parent, int value, const QString& suffix) {
    auto* box = new QSpinBox(parent);
    keepLeftToRight(box);
    box->setRange(1, 1'000'000);
    box->setSuffix(suffix);
    box->setValue(value);
    return box;
}

QTimeEdit* timeEdit(QWidget* parent, const QString& text) {
    auto* edit = new QTimeEdit(parent);
    keepLeftToRight(edit);
    edit->setDisplayFormat(timeFormat);
    edit->setTime(QTime::fromString(text, timeFormat));
    return edit;
}

QLabel* noteLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setEnabled(false);
    return label;
}

}  // namespace

SpeedLimitDialog::SpeedLimitDialog(std::shared_ptr<engine::DownloadManager> manager, QWidget* parent)
    : QDialog(parent), manager_(std::move(manager)) {
    setWindowTitle(tr("Speed Limiter"));
    setMinimumWidth(460);
    setModal(true);

    QSettings settings;
    auto* layout = new QVBoxLayout(this);

    auto* globalGroup = new QGroupBox(tr("Global Speed Limit"), this);
    auto* globalForm = new QFormLayout(globalGroup);
    globalEnabled_ = new QCheckBox(tr("Enable global speed limit"), globalGroup);
    globalEnabled_->setChecked(settings.value(key::speedLimitEnabled, key::speedLimitEnabledDefault).toBool());
    globalForm->addRow(globalEnabled_);
    globalLimit_ = limitSpinBox(globalGroup, settings.value(key::globalSpeedLimit, key::globalSpeedLimitShown).toInt(),
                                tr(" KB/s"));
    globalForm->addRow(tr("Limit:"), globalLimit_);
    layout->addWidget(globalGroup);

    auto* scheduleGroup = new QGroupBox(tr("Scheduled Speed Limit"), this);
    auto* scheduleForm = new QFormLayout(scheduleGroup);
    scheduleEnabled_ = new QCheckBox(tr("Enable scheduled speed limit"), scheduleGroup);
    scheduleEnabled_->setChecked(settings.value(key::scheduleEnabled, key::scheduleEnabledDefault).toBool());
    scheduleForm->addRow(scheduleEnabled_);
    scheduleStart_ = timeEdit(scheduleGroup, settings.value(key::scheduleStart, key::scheduleStartShown).toString());
    scheduleForm->addRow(tr("From:"), scheduleStart_);
    scheduleEnd_ = timeEdit(scheduleGroup, settings.value(key::scheduleEnd, key::scheduleEndShown).toString());
    scheduleForm->addRow(tr("To:"), scheduleEnd_);
    scheduleLimit_ = limitSpinBox(scheduleGroup, settings.value(key::scheduleLimit, key::scheduleLimitDefault).toInt(),
                                  tr(" KB/s"));
    scheduleForm->addRow(tr("Limit:"), scheduleLimit_);
    scheduleForm->addRow(noteLabel(tr("Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece "
                                      "yarısını geçebilir, örneğin 23:00 - 07:00."),
                                   scheduleGroup));
    layout->addWidget(scheduleGroup);

    layout->addWidget(noteLabel(tr("Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden "
                                   "ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup "
                                   "devam ettirildiğinde geçerli olur."),
                                this));
    layout->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &SpeedLimitDialog::saveAndApply);
    connect(buttons, &QDialogButtonBox::rejected, this, &SpeedLimitDialog::reject);
    connect(globalEnabled_, &QCheckBox::toggled, this, &SpeedLimitDialog::updateEnabledState);
    connect(scheduleEnabled_, &QCheckBox::toggled, this, &SpeedLimitDialog::updateEnabledState);
    updateEnabledState();
}

SpeedLimitDialog::~SpeedLimitDialog() = default;

void SpeedLimitDialog::updateEnabledState() {
    globalLimit_->setEnabled(globalEnabled_->isChecked());
    const bool window = scheduleEnabled_->isChecked();
    scheduleStart_->setEnabled(window);
    scheduleEnd_->setEnabled(window);
    scheduleLimit_->setEnabled(window);
}

void SpeedLimitDialog::saveAndApply() {
    // An empty window would never apply, so it is refused rather than stored.
    if (scheduleEnabled_->isChecked() && scheduleStart_->time() == scheduleEnd_->time()) {
        QMessageBox::warning(this, QStringLiteral("Zandrel"), tr("Başlangıç ve bitiş saati aynı olamaz."),
                             QMessageBox::Ok);
        return;
    }

    {
        QSettings settings;
        settings.setValue(key::speedLimitEnabled, globalEnabled_->isChecked());
        settings.setValue(key::globalSpeedLimit, globalLimit_->value());
        settings.setValue(key::scheduleEnabled, scheduleEnabled_->isChecked());
        settings.setValue(key::scheduleStart, scheduleStart_->time().toString(timeFormat));
        settings.setValue(key::scheduleEnd, scheduleEnd_->time().toString(timeFormat));
        settings.setValue(key::scheduleLimit, scheduleLimit_->value());
        settings.remove(key::legacyGlobalEnabled);
        settings.remove(key::legacyGlobalLimit);
    }

    applySpeedLimit(*manager_);
    accept();
}

}  // namespace zandrel::gui

/*
 * Fills a form from the stored settings and, on OK, writes the whole form back before the running
 * engine is told. The constructor builds and connects the widgets; either checkbox then runs
 * updateEnabledState, OK runs saveAndApply, and Cancel closes without storing anything. The
 * widgets hold the edits until OK, so nothing changes in the engine while the user types.
 * applySpeedLimit is handed the manager and none of the values, which is why storing comes first.
 */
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

#include <algorithm>

#include "engine/downloads/download_manager.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/Formatting.h"
#include "gui/settings/EngineSettings.h"
#include "gui/settings/Settings.h"

namespace zandrel::gui {

namespace {

// Zero cannot be entered: having no limit is expressed by the checkbox beside the box, not by a
// number.
QSpinBox* limitSpinBox(QWidget* parent, qint64 value, const QString& suffix) {
    auto* box = new QSpinBox(parent);
    keepLeftToRight(box);
    box->setRange(1, 1'000'000);
    box->setSuffix(suffix);
    // Clamped as 64-bit before narrowing: a stored 0 shows as 1 and 5'000'000 as 1'000'000, while
    // a bare cast would turn 4'294'967'297 into 1. The range must be set first, as the bounds are
    // read from the box.
    box->setValue(static_cast<int>(std::clamp<qint64>(value, box->minimum(), box->maximum())));
    return box;
}

QTimeEdit* timeEdit(QWidget* parent, const QTime& time) {
    auto* edit = new QTimeEdit(parent);
    keepLeftToRight(edit);
    edit->setDisplayFormat(shortTimeFormat());
    edit->setTime(time);
    return edit;
}

// Disabled only for the greyed look; wrapping keeps a long note from widening the dialog.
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
    globalEnabled_->setChecked(setting::speedLimitEnabled.get(settings));
    globalForm->addRow(globalEnabled_);
    globalLimit_ = limitSpinBox(globalGroup, setting::globalSpeedLimit.get(settings), tr(" KB/s"));
    globalForm->addRow(tr("Limit:"), globalLimit_);
    layout->addWidget(globalGroup);

    auto* scheduleGroup = new QGroupBox(tr("Scheduled Speed Limit"), this);
    auto* scheduleForm = new QFormLayout(scheduleGroup);
    scheduleEnabled_ = new QCheckBox(tr("Enable scheduled speed limit"), scheduleGroup);
    scheduleEnabled_->setChecked(setting::scheduleEnabled.get(settings));
    scheduleForm->addRow(scheduleEnabled_);
    scheduleStart_ = timeEdit(scheduleGroup, setting::scheduleStart.get(settings));
    scheduleForm->addRow(tr("From:"), scheduleStart_);
    scheduleEnd_ = timeEdit(scheduleGroup, setting::scheduleEnd.get(settings));
    scheduleForm->addRow(tr("To:"), scheduleEnd_);
    scheduleLimit_ = limitSpinBox(scheduleGroup, setting::scheduleLimit.get(settings), tr(" KB/s"));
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

    // OK does not go straight to accept(), so that a refused time window can leave the dialog
    // open.
    connect(buttons, &QDialogButtonBox::accepted, this, &SpeedLimitDialog::saveAndApply);
    connect(buttons, &QDialogButtonBox::rejected, this, &SpeedLimitDialog::reject);
    connect(globalEnabled_, &QCheckBox::toggled, this, &SpeedLimitDialog::updateEnabledState);
    connect(scheduleEnabled_, &QCheckBox::toggled, this, &SpeedLimitDialog::updateEnabledState);
    // Needed once by hand: toggled fires only on a change, and the stored states were set before
    // the connections existed.
    updateEnabledState();
}

SpeedLimitDialog::~SpeedLimitDialog() = default;

// Disabled fields keep their values, so ticking a box again brings back what was there.
void SpeedLimitDialog::updateEnabledState() {
    globalLimit_->setEnabled(globalEnabled_->isChecked());
    const bool window = scheduleEnabled_->isChecked();
    scheduleStart_->setEnabled(window);
    scheduleEnd_->setEnabled(window);
    scheduleLimit_->setEnabled(window);
}

// A refusal returns before anything is written, so the global half is not stored either. Only
// equal times are refused, and only with the schedule on: 23:00 to 07:00 passes.
void SpeedLimitDialog::saveAndApply() {
    // An empty window would never apply, so it is refused rather than stored.
    if (scheduleEnabled_->isChecked() && scheduleStart_->time() == scheduleEnd_->time()) {
        QMessageBox::warning(this, QStringLiteral("Zandrel"), tr("Başlangıç ve bitiş saati aynı olamaz."),
                             QMessageBox::Ok);
        return;
    }

    {
        QSettings settings;
        // Limits and times are stored even when their checkbox is off, so they reappear the next
        // time the dialog opens.
        setting::speedLimitEnabled.set(settings, globalEnabled_->isChecked());
        setting::globalSpeedLimit.set(settings, globalLimit_->value());
        setting::scheduleEnabled.set(settings, scheduleEnabled_->isChecked());
        setting::scheduleStart.set(settings, scheduleStart_->time());
        setting::scheduleEnd.set(settings, scheduleEnd_->time());
        setting::scheduleLimit.set(settings, scheduleLimit_->value());
        // The old keys go once the current ones are written, leaving a single stored copy of the
        // choice.
        settings.remove(setting::legacyGlobalEnabled);
        settings.remove(setting::legacyGlobalLimit);
    }

    applySpeedLimit(*manager_);
    accept();
}

}  // namespace zandrel::gui

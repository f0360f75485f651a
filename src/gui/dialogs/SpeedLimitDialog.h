#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QSpinBox;
class QTimeEdit;

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

// The program-wide speed limits: a global limit and one that replaces it within a daily time
// window. OK stores them and applies the limit in force at once.
class SpeedLimitDialog : public QDialog {
    Q_OBJECT
public:
    explicit SpeedLimitDialog(std::shared_ptr<engine::DownloadManager> manager, QWidget* parent = nullptr);
    ~SpeedLimitDialog() override;

private:
    void saveAndApply();
    void updateEnabledState();

    std::shared_ptr<engine::DownloadManager> manager_;
    QCheckBox* globalEnabled_ = nullptr;
    QSpinBox* globalLimit_ = nullptr;
    QCheckBox* scheduleEnabled_ = nullptr;
    QTimeEdit* scheduleStart_ = nullptr;
    QTimeEdit* scheduleEnd_ = nullptr;
    QSpinBox* scheduleLimit_ = nullptr;
};

}  // namespace zandrel::gui

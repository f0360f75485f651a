#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTableWidget;

namespace zandrel::gui {

class ScheduleRunner;
struct ScheduledJob;

// Lists the scheduled jobs and lets the user add, edit, delete and run them. The runner owns
// the jobs; the table is redrawn whenever the runner reports a change.
class SchedulerDialog : public QDialog {
    Q_OBJECT
public:
    explicit SchedulerDialog(ScheduleRunner* runner, QWidget* parent = nullptr);
    ~SchedulerDialog() override;

private:
    void refreshJobs();
    QString describeDays(const ScheduledJob& job) const;
    void onAddJob();
    bool editJob(ScheduledJob& job);
    void onEditJob();
    void onDeleteJob();
    void onRunNow();
    QString selectedJobId() const;
    void updateButtons();

    ScheduleRunner* runner_;
    QTableWidget* table_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* runButton_ = nullptr;
};

}  // namespace zandrel::gui

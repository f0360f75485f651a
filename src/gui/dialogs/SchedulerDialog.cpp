/*
 * Shows the runner's jobs in a table and turns the user's clicks into calls on that runner. The
 * dialog keeps no job list of its own: refreshJobs fills the table from the runner and hides each
 * job's id in the first cell, and the button handlers use that id to find the job again. Adding
 * and editing share one modal editor, editJob, which works on a copy of the job that goes back
 * through upsertJob after it is accepted. The runner's changed signal then leads to refreshJobs,
 * so no handler touches the table itself. Dates and the check for past times use the runner's
 * clock.
 */
#include "gui/dialogs/SchedulerDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <array>

#include "gui/common/DialogHelpers.h"
#include "gui/common/Formatting.h"
#include "gui/schedule/ScheduleRunner.h"

namespace zandrel::gui {
namespace {

// The values serve both as item data and as positions in the editor's repeat combo, so the items
// must be added in this order.
enum Repeat { Once = 0, EveryDay = 1, ChosenDays = 2 };

// Days count as in Qt, 1 for Monday to 7 for Sunday. The bits of a job's days follow the same
// count, day 1 being bit 0.
QString weekdayName(int day) { return QLocale().dayName(day, QLocale::ShortFormat); }

}  // namespace

// The runner must not be null, as it is connected and asked for its jobs right here; the dialog
// never deletes it. The first refreshJobs comes last because it needs the table and the three job
// buttons to exist.
SchedulerDialog::SchedulerDialog(ScheduleRunner* runner, QWidget* parent) : QDialog(parent), runner_(runner) {
    setWindowTitle(tr("Zamanlayıcı"));
    setMinimumSize(720, 380);
    auto* layout = new QVBoxLayout(this);

    auto* note = new QLabel(tr("Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; "
                               "bilgisayar açılınca arka planda kendiliğinden başlar."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    auto* addButton = new QPushButton(tr("Görev Ekle"), this);
    editButton_ = new QPushButton(tr("Düzenle"), this);
    deleteButton_ = new QPushButton(tr("Sil"), this);
    runButton_ = new QPushButton(tr("Şimdi Çalıştır"), this);
    for (QPushButton* button : {addButton, editButton_, deleteButton_, runButton_}) buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);

    table_ = new QTableWidget(0, 5, this);
    table_->setHorizontalHeaderLabels({tr("Saat"), tr("Gün"), tr("İşlem"), tr("Durum"), tr("Sonraki çalışma")});
    for (int column = 0; column < 5; ++column) {
        table_->horizontalHeader()->setSectionResizeMode(
            column, column == 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table_, 1);

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(close);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(addButton, &QPushButton::clicked, this, &SchedulerDialog::onAddJob);
    connect(editButton_, &QPushButton::clicked, this, &SchedulerDialog::onEditJob);
    // The row and column of the signal are dropped: the double click has already selected the row,
    // and onEditJob goes by the selection.
    connect(table_, &QTableWidget::cellDoubleClicked, this, &SchedulerDialog::onEditJob);
    connect(deleteButton_, &QPushButton::clicked, this, &SchedulerDialog::onDeleteJob);
    connect(runButton_, &QPushButton::clicked, this, &SchedulerDialog::onRunNow);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &SchedulerDialog::updateButtons);
    connect(runner_, &ScheduleRunner::changed, this, &SchedulerDialog::refreshJobs);
    refreshJobs();
}

SchedulerDialog::~SchedulerDialog() = default;

// A job with no day bits runs once and shows its date. Otherwise each set bit gives a name: days =
// 5 has bits 0 and 2 set, so the text names Monday and Wednesday in the short form of the default
// locale.
QString SchedulerDialog::describeDays(const ScheduledJob& job) const {
    if (job.days == 0) return shortDateText(job.date);
    if (job.days == ScheduledJob::everyDay) return tr("Her gün");
    QStringList names;
    for (int day = 1; day <= 7; ++day) {
        if ((job.days & (1 << (day - 1))) != 0) names << weekdayName(day);
    }
    return names.join(QStringLiteral(", "));
}

// Redraws the whole table and carries the selection over by id, because a job may have moved to
// another row. If the selected job is gone, nothing is selected afterwards.
void SchedulerDialog::refreshJobs() {
    // Must be read before the selection is cleared and the cells are replaced, as the id is found
    // through both.
    const QString selected = selectedJobId();
    const QList<ScheduledJob> jobs = runner_->jobs();
    table_->clearSelection();
    table_->setRowCount(int(jobs.size()));
    for (int row = 0; row < jobs.size(); ++row) {
        const ScheduledJob& job = jobs[row];
        QString action = tr("Kuyruğu başlat");
        if (job.kind == ScheduledJob::Stop) {
            action = tr("Kuyruğu durdur");
        } else if (job.afterwards == 1) {
            action = tr("Kuyruğu başlat, bitince kapat");
        } else if (job.afterwards == 2) {
            action = tr("Kuyruğu başlat, bitince uyut");
        }
        // Five texts in the order of the header labels; the loop below relies on that count.
        const QString texts[] = {shortTimeText(job.time), describeDays(job), action,
                                 job.enabled ? tr("Açık") : tr("Kapalı"),
                                 job.next.isValid() ? shortDateTimeText(job.next) : QStringLiteral("-")};
        // The table owns its items and deletes the old one when a cell gets a new one.
        for (int column = 0; column < 5; ++column) table_->setItem(row, column, new QTableWidgetItem(texts[column]));
        // The id goes in before selectRow, whose selection signal makes updateButtons read it.
        table_->item(row, 0)->setData(Qt::UserRole, job.id);
        if (job.id == selected) table_->selectRow(row);
    }
    // Called outright because the selection signal does not come when nothing was selected before
    // or after, as in the first fill.
    updateButtons();
}

// The new job is preset to 02:00 every day and has no id, which is how editJob tells it from an
// existing one. Today's date is what the editor offers if the user switches to a single run.
void SchedulerDialog::onAddJob() {
    ScheduledJob job;
    job.time = QTime(2, 0);
    job.date = runner_->now().date();
    job.days = ScheduledJob::everyDay;
    if (editJob(job)) runner_->upsertJob(job);
}

// Returns true once the user accepts valid input. The job is written to only after that, so on
// cancel it is left as it was and the caller has nothing to undo.
bool SchedulerDialog::editJob(ScheduledJob& job) {
    QDialog editor(this);
    editor.setWindowTitle(job.id.isEmpty() ? tr("Görev Ekle") : tr("Görevi Düzenle"));
    auto* layout = new QVBoxLayout(&editor);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    auto* kind = new QComboBox(&editor);
    kind->addItem(tr("Kuyruğu başlat"), 0);
    kind->addItem(tr("Kuyruğu durdur"), 1);
    kind->setCurrentIndex(job.kind == ScheduledJob::Stop ? 1 : 0);
    form->addRow(tr("İşlem:"), kind);

    auto* time = new QTimeEdit(job.time.isValid() ? job.time : QTime(2, 0), &editor);
    keepLeftToRight(time);
    time->setDisplayFormat(shortTimeFormat());
    form->addRow(tr("Saat:"), time);

    auto* repeat = new QComboBox(&editor);
    repeat->addItem(tr("Bir kez"), Once);
    repeat->addItem(tr("Her gün"), EveryDay);
    repeat->addItem(tr("Seçili günler"), ChosenDays);
    repeat->setCurrentIndex(job.days == 0 ? Once : job.days == ScheduledJob::everyDay ? EveryDay : ChosenDays);
    form->addRow(tr("Tekrar:"), repeat);

    // An earlier or invalid date, such as that of a single run long past, is replaced by today,
    // which is also the earliest date the field takes.
    const QDate today = runner_->now().date();
    auto* date = new QDateEdit(job.date.isValid() && job.date >= today ? job.date : today, &editor);
    keepLeftToRight(date);
    date->setCalendarPopup(true);
    date->setMinimumDate(today);
    form->addRow(tr("Tarih:"), date);

    auto* dayRow = new QWidget(&editor);
    auto* dayLayout = new QHBoxLayout(dayRow);
    dayLayout->setContentsMargins(0, 0, 0, 0);
    std::array<QCheckBox*, 7> dayBoxes{};
    for (int day = 1; day <= 7; ++day) {
        auto* box = new QCheckBox(weekdayName(day), dayRow);
        box->setChecked((job.days & (1 << (day - 1))) != 0);
        dayLayout->addWidget(box);
        dayBoxes[size_t(day - 1)] = box;
    }
    dayLayout->addStretch();
    form->addRow(tr("Günler:"), dayRow);

    auto* afterwards = new QComboBox(&editor);
    afterwards->addItem(tr("Hiçbir şey yapma"), 0);
    afterwards->addItem(tr("Bilgisayarı kapat"), 1);
    afterwards->addItem(tr("Uyku moduna al"), 2);
    // findData gives -1 for a value not in the list. The combo then shows no choice, and saving
    // turns that into 0.
    afterwards->setCurrentIndex(afterwards->findData(job.afterwards));
    form->addRow(tr("Kuyruk bitince:"), afterwards);

    auto* enabled = new QCheckBox(tr("Görev açık"), &editor);
    // A new job starts out ticked whatever its own flag says.
    enabled->setChecked(job.enabled || job.id.isEmpty());
    form->addRow(enabled);

    // Hides rows that mean nothing for the current choice, together with their labels. Hidden
    // fields keep their values, so the code that saves must decide which of them count.
    const auto updateRows = [=] {
        form->setRowVisible(date, repeat->currentData().toInt() == Once);
        form->setRowVisible(dayRow, repeat->currentData().toInt() == ChosenDays);
        form->setRowVisible(afterwards, kind->currentData().toInt() == 0);
    };
    // Needed once by hand: the combos got their first values before the signals were connected.
    updateRows();
    connect(repeat, &QComboBox::currentIndexChanged, &editor, updateRows);
    connect(kind, &QComboBox::currentIndexChanged, &editor, updateRows);

    // The reverse of ticking the boxes above: box 0 is Monday and bit 0. Monday and Wednesday give
    // 1 | 4 = 5, no tick gives 0.
    const auto chosenDays = [&dayBoxes] {
        int days = 0;
        for (size_t i = 0; i < dayBoxes.size(); ++i) {
            if (dayBoxes[i]->isChecked()) days |= 1 << i;
        }
        return days;
    };

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &editor);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &editor, &QDialog::reject);
    // Returning without accept keeps the editor open with the input intact. Capturing by reference
    // works because exec below runs within this function, while the locals are still alive.
    connect(buttons, &QDialogButtonBox::accepted, &editor, [&] {
        const int chosen = repeat->currentData().toInt();
        // Zero days would be stored as a single run, so an empty choice cannot be let through.
        if (chosen == ChosenDays && chosenDays() == 0) {
            QMessageBox::warning(&editor, QStringLiteral("Zandrel"), tr("En az bir gün seç."), QMessageBox::Ok);
            return;
        }
        const QTime at = time->time();
        // Seconds are cut off as they are when saving, and the running minute counts as past. At
        // 14:30:20 a run at 14:30 is refused, since 14:30:00 is earlier, while 14:31 is accepted.
        // Repeating jobs skip this check, as their date does not matter.
        if (chosen == Once && QDateTime(date->date(), QTime(at.hour(), at.minute())) <= runner_->now()) {
            QMessageBox::warning(&editor, QStringLiteral("Zandrel"), tr("Seçilen zaman geçmişte kaldı."),
                                 QMessageBox::Ok);
            return;
        }
        editor.accept();
    });
    if (editor.exec() != QDialog::Accepted) return false;

    const int chosen = repeat->currentData().toInt();
    job.kind = kind->currentData().toInt() == 1 ? ScheduledJob::Stop : ScheduledJob::Start;
    const QTime at = time->time();
    job.time = QTime(at.hour(), at.minute());
    job.date = date->date();
    // The days alone tell the kinds of repeat apart; the date is stored for repeating jobs too.
    job.days = chosen == Once ? 0 : chosen == EveryDay ? ScheduledJob::everyDay : chosenDays();
    // A stop job gets 0 even if the hidden combo still holds another choice from before the
    // switch.
    job.afterwards =
        job.kind == ScheduledJob::Stop || afterwards->currentIndex() < 0 ? 0 : afterwards->currentData().toInt();
    job.enabled = enabled->isChecked();
    return true;
}

// The loop variable is a copy on purpose, as editJob changes it and the runner should learn of
// that through upsertJob. The function returns right after the match, so the list is not walked on
// after the runner has been changed.
void SchedulerDialog::onEditJob() {
    const QString id = selectedJobId();
    for (ScheduledJob job : runner_->jobs()) {
        if (job.id != id) continue;
        if (editJob(job)) runner_->upsertJob(job);
        return;
    }
}

void SchedulerDialog::onDeleteJob() {
    // Taken before the question is asked, so the answer applies to this job even if the table is
    // redrawn while the question is open.
    const QString id = selectedJobId();
    if (id.isEmpty()) return;
    if (QMessageBox::question(this, tr("Görevi Sil"), tr("Bu zamanlanmış görev silinsin mi?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        runner_->removeJob(id);
    }
}

void SchedulerDialog::onRunNow() {
    const QString id = selectedJobId();
    if (!id.isEmpty()) runner_->runNow(id);
}

// Gives an empty string when no row is selected or the row has no first cell yet. Single selection
// of whole rows makes the first range the only one.
QString SchedulerDialog::selectedJobId() const {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    if (ranges.isEmpty()) return {};
    const QTableWidgetItem* cell = table_->item(ranges.first().topRow(), 0);
    return cell != nullptr ? cell->data(Qt::UserRole).toString() : QString();
}

// Edit, delete and run need a job to act on; adding does not, so its button is left alone.
void SchedulerDialog::updateButtons() {
    const bool any = !selectedJobId().isEmpty();
    for (QPushButton* button : {editButton_, deleteButton_, runButton_}) button->setEnabled(any);
}

}  // namespace zandrel::gui

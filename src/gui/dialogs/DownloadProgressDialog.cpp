/*
 * Follows one download by its id, asking the manager for its state on a timer and writing the
 * answer into the widgets. refresh is the centre: it updates the progress page while the download
 * lives, switches to the completion page when it completes or fails, and closes the window when it
 * is cancelled or gone. done_ links these paths, since it stops further updates and lets a closed
 * window delete itself. The buttons and the speed limit act through the manager or the task, which
 * is looked up again each time because it may have vanished.
 */
#include "gui/dialogs/DownloadProgressDialog.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/downloads/download_manager.h"
#include "gui/common/ControlFailure.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/FinishedDownloads.h"
#include "gui/common/Formatting.h"
#include "gui/dialogs/SegmentBar.h"
#include "gui/language/Languages.h"
#include "gui/platform/ShowInFolder.h"
#include "gui/settings/Settings.h"

namespace zandrel::gui {

namespace {

using engine::DownloadState;

// The bar counts thousandths instead of bytes because QProgressBar works with int, which a file of
// more than 2 GB would overflow.
constexpr int barSteps = 1000;
constexpr int windowMinimumWidth = 520;
constexpr int limitMaxKb = 1'000'000;

// Negative sizes, such as -1 for an unknown one, become 0 here. Cast straight to unsigned they
// would show as an enormous amount.
QString sizeText(int64_t bytes) { return formatBytes(static_cast<uint64_t>(std::max<int64_t>(bytes, 0)), 1); }

QLabel* wrappedLabel(QWidget* parent, const QString& styleSheet = {}) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    if (!styleSheet.isEmpty()) label->setStyleSheet(styleSheet);
    return label;
}

}  // namespace

DownloadProgressDialog::DownloadProgressDialog(std::shared_ptr<engine::DownloadManager> manager, std::string taskId,
                                               QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowCloseButtonHint),
      manager_(std::move(manager)),
      taskId_(std::move(taskId)),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      folderShower_([](const QString& path) { showInFolder(path); }) {
    setMinimumWidth(windowMinimumWidth);

    auto* progressPage = new QWidget(this);
    auto* progressLayout = new QVBoxLayout(progressPage);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(progressPage);
    tabs->setObjectName("tabs");
    // The window takes its size hint, which ignores its own minimum: the content carries it.
    tabs->setMinimumWidth(windowMinimumWidth);
    tabs->addTab(buildProgressTab(), tr("İndirme Durumu"));
    tabs->addTab(buildLimitTab(), tr("Hız Sınırı"));
    progressLayout->addWidget(tabs);
    // Needs the widgets made by buildLimitTab, so it cannot move above the tabs.
    applyStartingLimit();

    // The order of the pages is fixed: index 0 is the progress page, which the lambda below tests
    // for, and index 1 is the completion page, which showCompletion selects.
    pages_ = new QStackedLayout(this);
    pages_->addWidget(progressPage);
    pages_->addWidget(buildCompletionPage());
    // The window grows and shrinks with the details panel.
    pages_->setSizeConstraint(QLayout::SetFixedSize);
    // A stack is as tall as its tallest page, hidden ones too: off its page, the progress
    // content (details and all) no longer sizes the window.
    connect(pages_, &QStackedLayout::currentChanged, this, [this, tabs](int current) {
        tabs->setVisible(current == 0);
        pages_->invalidate();
    });

    // Closed before the download ends, the window is only hidden and keeps polling.
    connect(this, &QDialog::finished, this, [this] {
        if (done_) deleteLater();
    });

    // Applies the stored choice, and needs the details widgets already built. The call also writes
    // the same value back to the setting.
    setDetailsVisible(setting::progressShowDetails.get());
    // The timer is a child of the window, so it runs on while the window is hidden and ends when
    // the window is deleted.
    auto* timer = new QTimer(this);
    timer->setInterval(300);
    connect(timer, &QTimer::timeout, this, &DownloadProgressDialog::refresh);
    timer->start();
    // Fills the window at once instead of leaving it blank for the first 300 ms. If the download
    // is already over, this call switches the page or closes the window, so both pages must exist
    // by now. Deletion goes through deleteLater, so the caller still holds a valid pointer after
    // the constructor.
    refresh();
}

DownloadProgressDialog::~DownloadProgressDialog() = default;

QWidget* DownloadProgressDialog::buildProgressTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    title_ = wrappedLabel(tab, "font-weight: 600;");
    title_->setObjectName("title");
    layout->addWidget(title_);

    auto* form = new QFormLayout;
    // `field` is a reference to the member pointer, so each call both creates the label and stores
    // it where refresh finds it.
    const auto row = [&](const QString& label, QLabel*& field, const char* name) {
        field = new QLabel(tab);
        field->setObjectName(name);
        form->addRow(label, field);
    };
    row(tr("Durum:"), status_, "status");
    row(tr("İndirilen:"), downloaded_, "downloaded");
    row(tr("Hız:"), speed_, "speed");
    row(tr("Kalan süre:"), remaining_, "remaining");
    row(tr("Devam edebilir:"), resumable_, "resumable");
    layout->addLayout(form);

    progress_ = new QProgressBar(tab);
    progress_->setRange(0, barSteps);
    progress_->setTextVisible(false);
    layout->addWidget(progress_);

    auto* buttons = new QHBoxLayout;
    detailsButton_ = new QPushButton(tab);
    detailsButton_->setObjectName("detailsButton");
    // isHidden reports only whether the panel itself was hidden. isVisible would also be false
    // whenever a parent is hidden.
    connect(detailsButton_, &QPushButton::clicked, this, [this] { setDetailsVisible(details_->isHidden()); });
    buttons->addWidget(detailsButton_);
    buttons->addStretch();
    pauseButton_ = new QPushButton(tr("Durdur"), tab);
    pauseButton_->setObjectName("pauseButton");
    connect(pauseButton_, &QPushButton::clicked, this, [this] { onPauseResume(); });
    buttons->addWidget(pauseButton_);
    auto* cancel = new QPushButton(tr("İptal"), tab);
    cancel->setObjectName("cancelButton");
    connect(cancel, &QPushButton::clicked, this, [this] { onCancel(); });
    buttons->addWidget(cancel);
    auto* hide = new QPushButton(tr("Gizle"), tab);
    hide->setObjectName("hideButton");
    // hide emits no finished signal, so the window lives on and keeps polling, and showCompletion
    // can bring it back at the end.
    connect(hide, &QPushButton::clicked, this, [this] { this->hide(); });
    buttons->addWidget(hide);
    layout->addLayout(buttons);

    details_ = new QWidget(tab);
    details_->setObjectName("details");
    auto* detailsLayout = new QVBoxLayout(details_);
    detailsLayout->setContentsMargins(0, 6, 0, 0);
    detailsLayout->addWidget(new QLabel(tr("Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi"), details_));
    segmentBar_ = new SegmentBar(details_);
    detailsLayout->addWidget(segmentBar_);
    connections_ = new QTreeWidget(details_);
    connections_->setObjectName("connections");
    connections_->setHeaderLabels({tr("No"), tr("İndirilen"), tr("Durum")});
    connections_->setRootIsDecorated(false);
    connections_->setSelectionMode(QAbstractItemView::NoSelection);
    connections_->setFocusPolicy(Qt::NoFocus);
    // The status column takes whatever width the first two leave over.
    connections_->header()->setStretchLastSection(true);
    // Wider only where a language's header would be cut short.
    connections_->setColumnWidth(0, std::max(48, connections_->header()->sectionSizeHint(0)));
    connections_->setColumnWidth(1, std::max(120, connections_->header()->sectionSizeHint(1)));
    connections_->setMinimumHeight(150);
    detailsLayout->addWidget(connections_);
    layout->addWidget(details_);
    return tab;
}

QWidget* DownloadProgressDialog::buildLimitTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    limitEnabled_ = new QCheckBox(tr("Bu indirmenin hızını sınırla"), tab);
    limitEnabled_->setObjectName("limitEnabled");
    layout->addWidget(limitEnabled_);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("En fazla:"), tab));
    limit_ = new QSpinBox(tab);
    keepLeftToRight(limit_);
    limit_->setObjectName("limit");
    limit_->setRange(1, limitMaxKb);
    limit_->setSuffix(tr(" KB/sn"));
    // The value is set before the signals are connected at the end of this method, so building the
    // tab does not put a limit on the download.
    limit_->setValue(500);
    limit_->setEnabled(false);
    row->addWidget(limit_);
    row->addStretch();
    layout->addLayout(row);

    limitHint_ = wrappedLabel(tab, "color: palette(mid);");
    limitHint_->setObjectName("limitHint");
    limitHint_->setText(tr("Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez."));
    layout->addWidget(limitHint_);
    layout->addStretch();

    // Turning the box off applies the limit again as well, which then sends 0 and lifts it.
    connect(limitEnabled_, &QCheckBox::toggled, this, [this](bool on) {
        limit_->setEnabled(on);
        applySpeedLimit();
    });
    connect(limit_, &QSpinBox::valueChanged, this, [this] { applySpeedLimit(); });
    return tab;
}

// The page starts without a title or message. showCompletion fills both in and decides whether the
// two open buttons are shown.
QWidget* DownloadProgressDialog::buildCompletionPage() {
    auto* page = new QWidget(this);
    page->setMinimumWidth(windowMinimumWidth);
    auto* layout = new QVBoxLayout(page);
    completionTitle_ = new QLabel(page);
    completionTitle_->setObjectName("completionTitle");
    completionTitle_->setStyleSheet("font-size: 16px; font-weight: 600;");
    layout->addWidget(completionTitle_);
    completionMessage_ = wrappedLabel(page);
    completionMessage_->setObjectName("completionMessage");
    completionMessage_->setTextFormat(Qt::PlainText);  // paths and a failure's words, never markup
    // Lets the user copy the path or the error text.
    completionMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(completionMessage_);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    openButton_ = new QPushButton(tr("Aç"), page);
    openButton_->setObjectName("openButton");
    openButton_->setDefault(true);
    connect(openButton_, &QPushButton::clicked, this, [this] { onOpenFile(); });
    buttons->addWidget(openButton_);
    openFolderButton_ = new QPushButton(tr("Klasörü Aç"), page);
    openFolderButton_->setObjectName("openFolderButton");
    connect(openFolderButton_, &QPushButton::clicked, this, [this] { onOpenFolder(); });
    buttons->addWidget(openFolderButton_);
    auto* close = new QPushButton(tr("Kapat"), page);
    close->setObjectName("closeButton");
    connect(close, &QPushButton::clicked, this, [this] { this->close(); });
    buttons->addWidget(close);
    layout->addLayout(buttons);
    return page;
}

void DownloadProgressDialog::applyStartingLimit() {
    const auto task = manager_->get_task(taskId_);
    if (!task) return;
    const int64_t limit = task->snapshot().speed_limit;
    // Zero or less means that the task has no limit, so the checkbox stays off.
    if (limit <= 0) return;
    {
        // The value alone must not reach the task: turning the checkbox on applies it once.
        const QSignalBlocker blocker(limit_);
        // The task counts bytes per second and the field whole KB: 512000 shows as 500, and 700
        // would round down to 0 but is raised to 1.
        limit_->setValue(static_cast<int>(std::clamp<int64_t>(limit / 1024, 1, limitMaxKb)));
    }
    // The checkbox was off until now, so this emits toggled, which enables the field and runs
    // applySpeedLimit. The task gets back the rounded value: a limit of 1500 becomes 1 KB, that is
    // 1024.
    limitEnabled_->setChecked(true);
}

void DownloadProgressDialog::refresh() {
    // The timer is not stopped at the end, so this test is what keeps later ticks from reopening a
    // completion page or closing twice.
    if (done_) return;
    const auto task = manager_->get_task(taskId_);
    if (!task || task->state() == DownloadState::Cancelled) {
        closeForGood();
        return;
    }
    // One snapshot serves the whole update, so the state, the sizes and the name come from the
    // same copy.
    const engine::DownloadInfo info = task->snapshot();
    const DownloadState state = info.state;
    if (state == DownloadState::Completed) {
        // For a completed download the path is treated as the file itself. It is kept because the
        // open buttons need it after polling has ended.
        filePath_ = QString::fromStdString(info.output_path);
        const QFileInfo file(filePath_);
        // The size shown is read from the file on disk, not from the record's counters. All three
        // parts go in with one arg call, so a percent sign in the file name is left as it is.
        QString message = QString("%1\n%2\n%3")
                              .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()),
                                   sizeText(file.size()));
        if (!info.notice.empty()) message += "\n\n" + translateEngineMessage(info.notice);
        showCompletion(tr("İndirme Tamamlandı"), message, true);
        return;
    }
    if (state == DownloadState::Failed) {
        showCompletion(tr("İndirme Başarısız"), translateEngineError(info.error), false);
        return;
    }

    const QString name = QString::fromStdString(info.suggested_filename);
    const int64_t total = info.total_size;
    const int64_t received = info.downloaded;
    // All bytes have arrived but the state may still be Downloading. The status then says that the
    // file is being prepared, and speed and remaining time show a dash. An unknown total never
    // counts as finishing.
    const bool finishing = total >= 1 && received >= total;
    const bool transferring = state == DownloadState::Downloading && !finishing;
    title_->setText(name.isEmpty() ? QString::fromStdString(info.url) : name);

    switch (state) {
        case DownloadState::Connecting:
        case DownloadState::Detecting: status_->setText(tr("Bağlanıyor")); break;
        case DownloadState::Downloading:
            status_->setText(finishing ? tr("Dosya hazırlanıyor") : tr("İndiriliyor"));
            break;
        case DownloadState::Paused: status_->setText(tr("Durduruldu")); break;
        case DownloadState::Retrying: status_->setText(tr("Bağlantı koptu, yeniden denenecek")); break;
        // Completed, Failed and Cancelled were handled above, so what remains is shown as queued.
        default: status_->setText(tr("Sırada")); break;
    }

    downloaded_->setText(total < 1 ? sizeText(received)
                                   : QStringLiteral("%1 / %2").arg(sizeText(received), sizeText(total)));
    //: A speed: %1 is an amount of bytes such as "1.5 KB"
    speed_->setText(transferring ? tr("%1/sn").arg(sizeText(task->speed())) : QStringLiteral("-"));
    // An estimate of zero or less is shown as a dash, just as when nothing is being transferred.
    const int64_t eta = task->eta_ms();
    remaining_->setText(transferring && eta > 0 ? formatRemainingTime(eta) : QStringLiteral("-"));

    if (total < 1) {
        // A range from 0 to 0 turns the bar into Qt's busy indicator, since no percentage exists
        // without a total. The other branch sets the range again in case the total becomes known
        // later.
        progress_->setRange(0, 0);
        setWindowTitle(name);
    } else {
        // Received bytes can exceed the stated total, and the cap keeps the title at 100 percent
        // at most.
        const int64_t shown = std::min(received, total);
        progress_->setRange(0, barSteps);
        // Multiplying comes first because the integer division would otherwise give 0 until the
        // very end: 750 of 3000 bytes gives 250 steps and 25 percent. Rounding is downward, so
        // 2999 of 3000 still shows 99 percent.
        progress_->setValue(static_cast<int>(shown * barSteps / total));
        //: The window's title: %1 is the percentage done (a whole number), %2 the file's name
        setWindowTitle(tr("%%1 %2").arg(numberLocale().toString(shown * 100 / total), name));
    }

    // Media downloads count as resumable whatever supports_range says.
    resumable_->setText(!info.media_format.empty() || info.supports_range ? tr("Evet")
                                                                          : tr("Hayır, durdurulursa baştan başlar"));
    pauseButton_->setText(state == DownloadState::Paused ? tr("Devam Et") : tr("Durdur"));
    // While connecting, retrying or queued the button is greyed out, as it offers only a pause of
    // a running download or a resume of a paused one.
    pauseButton_->setEnabled(state == DownloadState::Downloading || state == DownloadState::Paused);
    // isVisible is also false on the other tab or in a hidden window, so the connection list is
    // not rebuilt when nobody can see it.
    if (details_->isVisible()) refreshSegments();
}

void DownloadProgressDialog::refreshSegments() {
    const auto task = manager_->get_task(taskId_);
    if (!task) return;
    std::vector<engine::SegmentSnapshot> segments = task->segments_snapshot();
    const bool paused = task->state() == DownloadState::Paused;
    const int64_t total = task->snapshot().total_size;

    // Rows are reused, and only the surplus is deleted. With 8 rows and 5 segments, the row at
    // index 5 is taken out three times, which leaves rows 0 to 4.
    const int count = static_cast<int>(segments.size());
    while (connections_->topLevelItemCount() > count) delete connections_->takeTopLevelItem(count);
    for (int i = 0; i < count; ++i) {
        const engine::SegmentSnapshot& s = segments[static_cast<size_t>(i)];
        // An item constructed with the tree as parent appends itself. Rows are filled in order, so
        // the new one lands exactly at index i.
        QTreeWidgetItem* item = i < connections_->topLevelItemCount() ? connections_->topLevelItem(i)
                                                                      : new QTreeWidgetItem(connections_);
        item->setText(0, numberLocale().toString(i + 1));
        item->setText(1, sizeText(s.downloaded));
        QString status;
        // The order of the tests sets the priority: a finished or failed connection keeps that
        // status while the download is paused, and only the others show as stopped.
        if (s.complete) {
            status = tr("Tamamlandı");
        } else if (s.failed) {
            status = tr("Hata, yeniden deneniyor");
        } else if (paused) {
            status = tr("Durduruldu");
        } else if (s.downloaded < 1) {
            status = tr("Bağlanıyor");
        } else {
            status = tr("Veri alınıyor");
        }
        item->setText(2, status);
    }
    // The list is moved away here, so this must stay after the loop that reads it.
    segmentBar_->setSegments(std::move(segments), total);
}

void DownloadProgressDialog::setDetailsVisible(bool show) {
    details_->setVisible(show);
    detailsButton_->setText(show ? tr("<< Ayrıntıları gizle") : tr("Ayrıntılar >>"));
    setting::progressShowDetails.set(show);
    // Fills the panel right away, so it does not show old rows until the next tick.
    if (show) refreshSegments();
}

void DownloadProgressDialog::showCompletion(const QString& title, const QString& message, bool success) {
    // Set first, so that polling has ended and a close from now on deletes the window through the
    // finished handler.
    done_ = true;
    setWindowTitle(title);
    completionTitle_->setText(title);
    completionMessage_->setText(message);
    openButton_->setVisible(success);
    openFolderButton_->setVisible(success);
    // Switching the page emits currentChanged, which hides the tabs so that the window shrinks to
    // the completion page.
    pages_->setCurrentIndex(1);
    // The user may have hidden or closed the window during the download, so it has to be shown
    // again before it can be raised.
    show();
    raise();
    activateWindow();
    bringToFront(this);
}

void DownloadProgressDialog::applySpeedLimit() {
    const auto task = manager_->get_task(taskId_);
    if (!task) return;
    // The field is in KB and the task takes bytes per second, so 500 becomes 512000. An unchecked
    // box gives 0, which stands for no limit.
    const int64_t rate = limitEnabled_->isChecked() ? int64_t{limit_->value()} * 1024 : 0;
    task->set_speed_limit(rate);
    const bool media = !task->snapshot().media_format.empty();
    limitHint_->setText(media && rate > 0
                            ? tr("Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde "
                                 "geçerli olur.")
                            : tr("Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez."));
}

void DownloadProgressDialog::onPauseResume() {
    const auto task = manager_->get_task(taskId_);
    if (!task) return;
    // A refused control changes nothing; the poll shows the state the download is really in.
    if (task->state() == DownloadState::Paused) {
        showControlFailure(this, manager_->resume_task(taskId_));
    } else {
        showControlFailure(this, manager_->pause_task(taskId_));
    }
    // Shows the new state and button text at once instead of at the next tick.
    refresh();
}

void DownloadProgressDialog::onCancel() {
    // The next poll sees the download cancelled and closes the window.
    showControlFailure(this, manager_->cancel_task(taskId_));
}

void DownloadProgressDialog::onOpenFile() {
    // Programs and scripts never run from here: their folder opens instead.
    if (opensFolderInstead(filePath_)) {
        folderShower_(filePath_);
    } else {
        opener_(QUrl::fromLocalFile(filePath_));
    }
    // done_ is already true when this button can be seen, so closing also deletes the window.
    close();
}

// The button is shown only after a successful download, when filePath_ has been set.
void DownloadProgressDialog::onOpenFolder() {
    folderShower_(filePath_);
    close();
}

void DownloadProgressDialog::closeForGood() {
    done_ = true;
    close();
    // A window that is already hidden emits no finished signal on close, so the deletion is
    // requested here as well. If the signal did fire, the second deleteLater has no further
    // effect.
    deleteLater();
}

}  // namespace zandrel::gui

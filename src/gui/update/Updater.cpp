/*
 * Looks for a newer program version on a timer or on request, downloads its installer in the
 * background and asks the user whether to install it. check() runs runCheck on the thread pool, a
 * QFutureWatcher brings the result back to this object's thread, and onCheckFinished keeps it in
 * the pending fields that promptUpdate reads. While an update is pending, further checks repeat
 * the question instead of downloading again. The question waits for active downloads to end, and
 * accepting it launches the installer and quits the program.
 */
#include "gui/update/Updater.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPushButton>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include "engine/downloads/download_manager.h"
#include "engine/update/app_installer.h"
#include "engine/update/version_compare.h"
#include "engine/update/ytdlp_update.h"
#include "engine/util/logger.h"
#include "gui/language/Languages.h"
#include "platform/app_paths.h"
#include "platform/process_paths.h"

namespace zandrel::gui {

namespace {

// Retrying counts too, so a download between two attempts also holds the update question back.
bool isActive(engine::DownloadState state) {
    using enum engine::DownloadState;
    return state == Connecting || state == Detecting || state == Downloading || state == Retrying;
}

}  // namespace

Updater::Places Updater::Places::program() {
    return {engine::default_update_source(), platform::tools_dir(), platform::updates_dir()};
}

Updater::Updater(std::shared_ptr<engine::DownloadManager> manager, QObject* parent)
    : Updater(std::move(manager), Places::program(), Timing{}, parent) {}

Updater::Updater(std::shared_ptr<engine::DownloadManager> manager, Places places, Timing timing, QObject* parent)
    : QObject(parent),
      manager_(std::move(manager)),
      checkTimer_(this),
      retryTimer_(this),
      cancelFlag_(std::make_shared<std::atomic<bool>>(false)),
      places_(std::move(places)),
      timing_(timing),
      quit_([] { QCoreApplication::quit(); }) {
    connect(&checkTimer_, &QTimer::timeout, this, [this] { check(false); });
    // Single shot, because promptUpdate starts it again whenever another wait is needed; a
    // repeating timer would bring the question back after the user had put it off.
    retryTimer_.setSingleShot(true);
    connect(&retryTimer_, &QTimer::timeout, this, &Updater::promptUpdate);
}

// A check still running stops its transfers; its result, if it comes, finds no watcher.
Updater::~Updater() { cancelFlag_->store(true); }

QString Updater::noServerText() { return tr("Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor."); }

void Updater::start() {
    if (!hasServer()) {
        ZLOG_INF("Updates are not checked: this build has no update server");
        return;
    }
    checkTimer_.start(timing_.interval);
    // The repeating timer first fires after a full interval, so the first check has a delay of its
    // own.
    QTimer::singleShot(timing_.firstCheck, this, [this] { check(false); });
}

// `interactive` decides whether the user hears that there is no server, no update, a check under
// way or an error. The question about a found update appears either way.
void Updater::check(bool interactive) {
    if (!hasServer()) {
        if (interactive) QMessageBox::information(nullptr, "Zandrel", noServerText());
        return;
    }
    if (checking_) {
        if (interactive) QMessageBox::information(nullptr, "Zandrel", tr("Güncelleme denetimi sürüyor."));
        return;
    }
    // A non-empty version marks an update that was already fetched, including one the user put
    // off.
    if (!pendingApp_.version.empty()) {
        promptUpdate();
        return;
    }
    checking_ = true;
    auto* watcher = new QFutureWatcher<CheckResult>(this);
    // Connected before setFuture, so that a check that finishes quickly cannot be missed.
    connect(watcher, &QFutureWatcher<CheckResult>::finished, this, [this, watcher, interactive] {
        const CheckResult result = watcher->result();
        watcher->deleteLater();
        // Cleared before the result is handled, because onCheckFinished may open a message box
        // whose event loop runs for as long as the user leaves it open. The check itself is over
        // by then.
        checking_ = false;
        onCheckFinished(result, interactive);
    });
    // The worker gets copies and its own share of the cancel flag, not this object, so it can
    // outlive the updater.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &Updater::runCheck, cancelFlag_,
                                         QCoreApplication::applicationVersion(), places_));
}

Updater::CheckResult Updater::runCheck(std::shared_ptr<std::atomic<bool>> cancel, QString appVersion, Places places) {
    CheckResult result;
    const auto manifest = engine::check_for_update(places.source);
    if (!manifest) {
        result.error = translateEngineError(manifest.error());
        return result;
    }
    // Comes before the version comparison, so yt-dlp is brought up to date even when the program
    // needs no update. A failure here is only logged and does not hold up the program's own
    // update.
    if (auto ytdlp = engine::update_ytdlp(manifest->ytdlp_dir, *cancel, places.tools, places.source.ca_file); !ytdlp) {
        ZLOG_WRN("yt-dlp update failed: {}", ytdlp.error().to_string());
    }
    result.mandatory = manifest->mandatory;
    result.notes = QString::fromStdString(manifest->notes);
    if (engine::is_newer_version(manifest->app.version, appVersion.toStdString())) {
        // Stays true even if the installer download below fails; the error text then tells the two
        // outcomes apart.
        result.available = true;
        result.app = manifest->app;
        auto installer = engine::download_app_update(manifest->app, *cancel, places.updates, places.source.ca_file);
        if (installer) result.installerPath = *installer;
        else
            result.error = translateEngineError(installer.error());
    }
    return result;
}

void Updater::onCheckFinished(const CheckResult& result, bool interactive) {
    // Tested before `available`, so an update whose installer could not be fetched never becomes
    // pending and the next check tries again.
    if (!result.error.isEmpty()) {
        ZLOG_WRN("Update check failed: {}", result.error.toStdString());
        if (interactive) QMessageBox::warning(nullptr, "Zandrel", tr("Güncelleme denetlenemedi: %1").arg(result.error));
        return;
    }
    if (!result.available) {
        if (interactive) QMessageBox::information(nullptr, "Zandrel", tr("Zandrel güncel."));
        return;
    }
    pendingApp_ = result.app;
    pendingInstallerPath_ = result.installerPath;
    pendingNotes_ = result.notes;
    pendingMandatory_ = result.mandatory;
    promptUpdate();
}

bool Updater::hasActiveDownloads() const {
    const auto tasks = manager_->list_tasks();
    return std::any_of(tasks.begin(), tasks.end(), [](const auto& task) { return isActive(task->state()); });
}

void Updater::promptUpdate() {
    // exec() below runs a nested event loop in which both timers can still fire; prompting_ keeps
    // them from opening a second box.
    if (prompting_ || pendingApp_.version.empty()) return;
    if (hasActiveDownloads()) {
        // One waiting question at most: a later check re-arms the same timer.
        retryTimer_.start(timing_.busyRetry);
        return;
    }
    prompting_ = true;
    const QString version = QString::fromStdString(pendingApp_.version);
    // A mandatory update changes the wording and how soon the question returns, but the user can
    // still put it off.
    QMessageBox box(QMessageBox::Information, tr("Zandrel güncellemesi"),
                    pendingMandatory_ ? tr("Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.").arg(version)
                                      : tr("Zandrel %1 hazır.").arg(version));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setInformativeText(pendingNotes_);
    QPushButton* now = box.addButton(tr("Şimdi güncelle"), QMessageBox::AcceptRole);
    box.addButton(tr("Daha sonra"), QMessageBox::RejectRole);
    box.exec();
    prompting_ = false;

    // Closing the box without choosing counts as later. The pending update is kept: a mandatory
    // one is asked about again by the retry timer, any other one at the next check.
    if (box.clickedButton() != now) {
        if (pendingMandatory_) retryTimer_.start(timing_.mandatoryRetry);
        return;
    }
    const auto started = engine::launch_installer(pendingInstallerPath_, pendingApp_);
    if (started) {
        quit_();
        return;
    }
    QMessageBox::warning(nullptr, "Zandrel",
                         tr("Güncelleme başlatılamadı: %1").arg(translateEngineError(started.error())));
    // The next check fetches the manifest and the installer again.
    pendingApp_ = {};
}

}  // namespace zandrel::gui

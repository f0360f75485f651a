// The actions answered at once: status, listing, control of downloads, opening finished files.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <vector>

#include "core/error_codes.h"
#include "engine/downloads/download_manager.h"
#include "gui/bridge/BrowserBridge.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/FinishedDownloads.h"
#include "gui/language/Languages.h"
#include "gui/settings/Settings.h"

namespace zandrel::gui {

namespace {

// A missing key and a value that is not a string both come back as an empty text, so callers test
// for emptiness and never for presence.
QString text(const QJsonObject& request, const char* key) { return request.value(QLatin1String(key)).toString(); }

}  // namespace

// The fields come from one snapshot, while speed and remaining time are asked of the task
// afterwards and may be slightly newer. Sizes travel as doubles, the number type of JSON, which
// hold whole numbers exactly up to 2^53.
QJsonObject BrowserBridge::taskToJson(const engine::DownloadTask& task) {
    const engine::DownloadInfo info = task.snapshot();
    const int64_t total = info.total_size;
    const int64_t downloaded = info.downloaded;
    // Progress is a percentage: 50 of 200 bytes gives 25.0. A total of 0 gives 0.0 instead of a
    // division by zero.
    return QJsonObject{
        {"id", QString::fromStdString(info.id)},
        {"url", QString::fromStdString(info.url)},
        {"filename", QString::fromStdString(info.suggested_filename)},
        {"output_path", QString::fromStdString(info.output_path)},
        {"total_size", static_cast<double>(total)},
        {"downloaded", static_cast<double>(downloaded)},
        {"progress", total > 0 ? static_cast<double>(downloaded) / static_cast<double>(total) * 100.0 : 0.0},
        {"speed", static_cast<double>(task.speed())},
        {"eta", static_cast<double>(task.eta_ms())},
        {"state", static_cast<int>(info.state.load())},
        {"error", translateEngineError(info.error)},
        {"supports_range", info.supports_range.load()},
        {"segments", static_cast<double>(info.segment_count.load())},
    };
}

// Picks the branch by the "action" text and returns its reply; an unknown or missing action falls
// through to the error at the end. The integration setting blocks only the two actions that add
// downloads here. Listing, control and opening still work with it off, and ping then reports
// "limited".
QJsonObject BrowserBridge::handleRequest(const QJsonObject& request) {
    const QString action = text(request, "action");
    if (action == QLatin1String("ping")) {
        emit browserConnected();
        return QJsonObject{{"running", true},
                           {"status", integrationEnabled() ? "ok" : "limited"},
                           {"version", QCoreApplication::applicationVersion()}};
    }
    if (action == QLatin1String("add_media_download")) {
        if (!integrationEnabled()) return errorReply(gateText());
        return addMediaDownload(request);
    }
    if (action == QLatin1String("add_playlist")) {
        if (!integrationEnabled()) return errorReply(gateText());
        return addPlaylist(request);
    }
    if (action == QLatin1String("get_downloads")) return downloadsReply();
    if (action == QLatin1String("open_manager")) {
        if (mainWindow != nullptr) {
            // Only the minimized bit is cleared, so a maximized window comes back maximized.
            mainWindow->setWindowState((mainWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            mainWindow->show();
            mainWindow->raise();
            mainWindow->activateWindow();
        }
        return QJsonObject{{"status", "opened"}};
    }
    if (action == QLatin1String("open_settings")) {
        showSettings();
        return QJsonObject{{"status", "opened"}};
    }
    if (action == QLatin1String("pause_download") || action == QLatin1String("resume_download") ||
        action == QLatin1String("cancel_download") || action == QLatin1String("remove_download")) {
        const QByteArray id = text(request, "id").toUtf8();
        // Answered before the manager is asked, so a request without an id gets its own message
        // and not the one for an unknown task.
        if (id.isEmpty()) return errorReply(QStringLiteral("Missing ID"));
        return controlDownload(action, id);
    }
    if (action == QLatin1String("get_status")) {
        const auto task = manager->get_task(text(request, "id").toStdString());
        if (!task) return errorReply(translateEngineError(core::error_of(core::Kind::task_not_found)));
        return taskToJson(*task);
    }
    if (action == QLatin1String("open_file") || action == QLatin1String("open_folder")) {
        return openPath(action, text(request, "path"));
    }
    if (action == QLatin1String("settings")) {
        return QJsonObject{
            {"default_dir", defaultDownloadFolder()},
            {"global_speed_limit", static_cast<double>(manager->global_speed_limit.load())},
            {"max_concurrent", manager->max_concurrent.load()},
        };
    }
    if (action == QLatin1String("sniff_media")) return QJsonObject{{"media", QJsonArray()}};
    return errorReply(QStringLiteral("Unknown action: ") + action);
}

// Measures the tasks one by one from the end of the list and sends the longest tail that fits. The
// room is worked out once, from the envelope that includes "truncated", so the shorter envelope of
// a complete list fits as well.
QJsonObject BrowserBridge::downloadsReply() const {
    // The host takes a longer frame for a broken connection, so a list that would not fit keeps
    // the newest downloads, the ones a browser asks about.
    static const qsizetype frameRoom = static_cast<qsizetype>(maxFrameLength) -
                                       QJsonDocument(QJsonObject{{"downloads", QJsonArray()}, {"truncated", true}})
                                           .toJson(QJsonDocument::Compact)
                                           .size();
    std::vector<QJsonObject> tasks;
    for (const auto& task : manager->list_tasks()) tasks.push_back(taskToJson(*task));
    qsizetype size = 0;
    size_t first = tasks.size();
    // With room for 1000 bytes and three tasks of 400, the last takes 400 and the middle one 401
    // with its comma, 801 together. The first would make 1202, so the loop stops with `first` at 1
    // and two tasks are sent.
    while (first > 0) {
        // Compact objects joined by commas are exactly what the whole reply holds.
        const qsizetype next = QJsonDocument(tasks[first - 1]).toJson(QJsonDocument::Compact).size() +
                               (size > 0 ? 1 : 0);
        if (size + next > frameRoom) break;
        size += next;
        --first;
    }
    QJsonArray downloads;
    for (size_t i = first; i < tasks.size(); ++i) downloads.append(tasks[i]);
    // Zero means that everything fitted, which includes an empty list. The "truncated" key is then
    // absent, not false.
    if (first == 0) return QJsonObject{{"downloads", downloads}};
    return QJsonObject{{"downloads", downloads}, {"truncated", true}};
}

void BrowserBridge::showSettings() {
    if (mainWindow == nullptr) return;
    // True when an open dialog was brought forward; a hook that is not set counts as no open
    // dialog.
    const auto raiseOpenOne = [this] { return ui_.raiseSettings && ui_.raiseSettings(); };
    // The flag covers the gap between queuing and opening, when there is no dialog to raise yet:
    // without it, two quick requests would queue two dialogs.
    if (raiseOpenOne() || settingsQueued_) return;
    // Queued: the settings dialog runs its own loop, and the reply must go out first. The bridge
    // goes on answering inside that loop; further requests only raise the dialog.
    settingsQueued_ = true;
    QTimer::singleShot(0, this, [this, raiseOpenOne] {
        settingsQueued_ = false;
        // Asked again because the dialog may have been opened some other way since the timer was
        // set. The slot is looked up by its name at run time, so renaming it breaks this call
        // without a compile error.
        if (!raiseOpenOne()) QMetaObject::invokeMethod(mainWindow, "onSettings");
    });
}

// The last branch removes the download for whatever action is left over. An action added to the
// condition in handleRequest therefore needs its own branch here, or it would remove the task.
QJsonObject BrowserBridge::controlDownload(const QString& action, const QByteArray& id) {
    const std::string taskId = id.toStdString();
    const auto task = manager->get_task(taskId);
    if (!task) return errorReply(translateEngineError(core::error_of(core::Kind::task_not_found)));
    core::Result<> result;
    QString word;
    if (action == QLatin1String("pause_download")) {
        result = manager->pause_task(taskId);
        word = QStringLiteral("paused");
    } else if (action == QLatin1String("resume_download")) {
        // Only a paused task is resumed; in any other state, "resume" asks for a retry, and the
        // manager's result decides whether that counts as an error.
        result = task->state() == engine::DownloadState::Paused ? manager->resume_task(taskId)
                                                                : manager->retry_task(taskId);
        word = QStringLiteral("resumed");
    } else if (action == QLatin1String("cancel_download")) {
        result = manager->cancel_task(taskId);
        word = QStringLiteral("cancelled");
    } else {
        result = manager->remove_task(taskId);
        word = QStringLiteral("removed");
    }
    if (!result) return errorReply(translateEngineError(result.error()));
    return QJsonObject{{"status", word}};
}

QJsonObject BrowserBridge::openPath(const QString& action, const QString& path) {
    // Only a finished download's own file can be opened: the browser cannot name any other path.
    const std::string wanted = path.toStdString();
    bool found = false;
    for (const auto& task : manager->list_tasks()) {
        if (task->state() != engine::DownloadState::Completed) continue;
        // The texts must match exactly, so the browser has to send back the "output_path" it got
        // from taskToJson; another spelling of the same file is not found.
        if (task->snapshot().output_path == wanted) {
            found = true;
            break;
        }
    }
    // An empty path is refused even after a match, since a completed task with an empty output
    // path would equal it.
    if (!found || path.isEmpty()) return errorReply(tr("İndirme bulunamadı"));
    const QFileInfo file(path);
    const bool folder = action == QLatin1String("open_folder") || opensFolderInstead(path);
    // For /d/a.zip the folder is /d and the file is the path itself. An "open_file" request also
    // ends at the folder when opensFolderInstead says so.
    const QString target = folder ? file.absolutePath() : file.absoluteFilePath();
    if (opener_(QUrl::fromLocalFile(target))) return QJsonObject{{"status", "opened"}};
    return errorReply(tr("Açılamadı: %1").arg(QDir::toNativeSeparators(target)));
}

// The dialog lists the playlist with the page's own headers and stays on its own: nothing more
// goes back to the browser.
QJsonObject BrowserBridge::addPlaylist(const QJsonObject& request) {
    if (!isYoutubePlaylistUrl(text(request, "url"))) return errorReply(tr("Bu bir oynatma listesi değil"));
    // Checked before confirm(), which queues whatever it is given without a limit of its own.
    if (!roomForAnotherRequest()) return errorReply(tooManyWaitingText());
    // The texts are copied out of the request because the window may open long after this call has
    // returned, once earlier windows have closed.
    confirm([this, url = text(request, "url"), cookies = text(request, "cookies"),
             userAgent = text(request, "user_agent"), referer = text(request, "referer")] {
        // Without the hook the result is null, which openConfirmations skips without counting a
        // window as open.
        return ui_.choosePlaylist ? ui_.choosePlaylist(url, cookies, userAgent, referer) : nullptr;
    });
    return QJsonObject{{"status", "pending"}};
}

}  // namespace zandrel::gui

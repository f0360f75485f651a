// Downloads handed over by the browser: a link is probed first and goes back to the browser when
// it is a web page or cannot be fetched; everything else is confirmed in the information dialog.
#include <QDateTime>
#include <QDir>
#include <QFutureWatcher>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <unordered_map>

#include "engine/downloads/download_task.h"
#include "engine/util/logger.h"
#include "gui/bridge/BrowserBridge.h"
#include "gui/common/DialogHelpers.h"
#include "gui/language/Languages.h"

namespace zandrel::gui {

// Carries one probe's result from the pool thread to the GUI thread. An empty error means success;
// on failure info is still the record as requested, so its url remains at hand for returning the
// link to the browser.
struct ProbeOutcome {
    engine::DownloadInfo info;
    core::Error error;
};

namespace {

// Must not be shorter than the came-back window below, or an entry would be erased while it still
// counts.
constexpr qint64 handBackRetentionMs = 60000;
constexpr qint64 cameBackWindowMs = 4000;

QString text(const QJsonObject& request, const char* key) { return request.value(QLatin1String(key)).toString(); }

// The name part of a path the page gave, whichever separator it used.
QString lastPathComponent(const QString& path) {
    // With neither separator both searches give -1, so mid(0) keeps the whole text. For
    // "C:\dl\a.zip" the cut is 5 and "a.zip" remains; a path ending in a separator gives an empty
    // name.
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

std::string downloadFolder() { return QDir::toNativeSeparators(defaultDownloadFolder()).toStdString(); }

bool isWebUrl(const QUrl& url) { return url.isValid() && (url.scheme() == "http" || url.scheme() == "https"); }

ProbeOutcome runProbe(engine::DownloadInfo info) {
    // Copied before the move below, since a failed probe returns no record.
    ProbeOutcome outcome{info, {}};
    auto probed = engine::probe_file_info(std::move(info));
    if (probed) outcome.info = std::move(*probed);
    else
        outcome.error = probed.error();
    return outcome;
}

}  // namespace

bool BrowserBridge::recentlyHandedBack(const QString& link, bool record) {
    // Process-wide, on the GUI thread only: the links handed back in the last minute.
    static std::unordered_map<std::string, qint64> handedBack;
    const qint64 now = clock_ ? clock_() : QDateTime::currentMSecsSinceEpoch();
    // Pruning on each call keeps the map to about a minute's links without a timer.
    std::erase_if(handedBack, [now](const auto& entry) { return now - entry.second > handBackRetentionMs; });
    const auto found = handedBack.find(link.toStdString());
    // Worked out before the new time is stored, so the answer concerns an earlier return. A link
    // returned at 10000 counts as back at 13999 but no longer at 14000.
    const bool cameBack = found != handedBack.end() && now - found->second < cameBackWindowMs;
    if (record) handedBack[link.toStdString()] = now;
    return cameBack;
}

// Refusals are answered here at once; an accepted link gets its reply from onProbeFinished, when
// its probe ends.
void BrowserBridge::addDownload(QLocalSocket* socket, const QJsonObject& request) {
    const QUrl url(text(request, "url"), QUrl::TolerantMode);
    if (!isWebUrl(url)) return sendReply(socket, errorReply(tr("Yalnızca http ve https bağlantıları indirilebilir")));
    const QString link = QString::fromUtf8(url.toEncoded(QUrl::FullyEncoded));
    // Tested before the integration switch: with the integration off, a returning link would
    // otherwise be sent back with a fallback again and could circle. It passes false so that
    // repeats don't lengthen the 4 s.
    if (recentlyHandedBack(link, false)) {
        ZLOG_WRN("Download came straight back from the browser, left alone: {}", link.toStdString());
        return sendReply(socket, QJsonObject{{"blocked", true}, {"status", "pending"}});
    }
    if (!integrationEnabled()) {
        recentlyHandedBack(link, true);
        return sendReply(socket, QJsonObject{{"blocked", true}, {"error", gateText()}, {"fallback", true}});
    }

    if (!roomForAnotherRequest()) return sendReply(socket, errorReply(tooManyWaitingText()));

    engine::DownloadInfo info;
    info.url = link.toStdString();
    info.referer = text(request, "referer").toStdString();
    info.user_agent = text(request, "user_agent").toStdString();
    info.cookies = text(request, "cookies").toStdString();
    info.auth = text(request, "auth").toStdString();
    // Only the name survives, so folders in the page's path don't reach the record; the folder is
    // set separately below.
    info.suggested_filename = lastPathComponent(text(request, "filename")).toStdString();
    info.output_path = downloadFolder();
    info.output_is_folder = true;
    // The client may disconnect while the link waits; the QPointer then turns null instead of
    // dangling.
    probes_.push_back(PendingProbe{std::move(info), QPointer<QLocalSocket>(socket), text(request, "type")});
    startProbes();
}

// A few at a time: a burst of links must not take every thread of the pool nor a connection each.
void BrowserBridge::startProbes() {
    // Runs after each new link and each finished probe. With a limit of 4 and six links, four
    // start and two wait until a slot is freed.
    while (probing_ < limits_.probes && !probes_.empty()) {
        PendingProbe next = std::move(probes_.front());
        probes_.pop_front();
        ++probing_;
        auto* watcher = new QFutureWatcher<ProbeOutcome>(this);
        // Connected before setFuture, so that even a probe that ends at once is noticed. The
        // lambda copies the socket and type; only info is moved out afterwards.
        connect(watcher, &QFutureWatcher<ProbeOutcome>::finished, this,
                [this, watcher, socket = next.socket, type = next.type] { onProbeFinished(watcher, socket, type); });
        watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), runProbe, std::move(next.info)));
    }
}

void BrowserBridge::onProbeFinished(QFutureWatcher<ProbeOutcome>* watcher, QPointer<QLocalSocket> socket,
                                    const QString& type) {
    // Deferred, because this runs inside the watcher's own signal and its result is still read
    // below.
    watcher->deleteLater();
    // The slot is freed and refilled first, so the early return for a failed probe cannot stall
    // the queue.
    --probing_;
    startProbes();
    ProbeOutcome outcome = watcher->result();
    const QString contentType = QString::fromStdString(outcome.info.content_type).toLower();
    // A web page goes back unless the request's type is "link", which may fetch a page as a file.
    // The prefix test also matches "text/html; charset=utf-8".
    if (!outcome.error.empty() || (type != QLatin1String("link") && contentType.startsWith("text/html"))) {
        ZLOG_WRN("Probe failed, back to browser: {} {}", outcome.info.url, outcome.error.to_string());
        // Noted before the reply goes out, and even when the client is gone, so the browser's next
        // attempt is recognised.
        recentlyHandedBack(QString::fromStdString(outcome.info.url), true);
        if (socket) {
            sendReply(socket, QJsonObject{{"error", translateEngineError(outcome.error)}, {"fallback", true}});
        }
        return;
    }
    const bool isImage = type == QLatin1String("image") || contentType.startsWith("image/");
    // The record is captured by value because the window may have to wait its turn, long after
    // this method has returned.
    confirm([this, info = std::move(outcome.info), isImage] {
        return ui_.confirmDownload ? ui_.confirmDownload(info, isImage, QJsonArray(), QString()) : nullptr;
    });
    // Says only that the request was taken; the user's decision is not reported here.
    if (socket) sendReply(socket, QJsonObject{{"status", "pending"}});
}

// Unlike addDownload this starts no probe: title, size and qualities come from the request itself,
// so the reply can be returned directly.
QJsonObject BrowserBridge::addMediaDownload(const QJsonObject& request) {
    const QUrl source = mediaSourceUrl(request);
    if (!isWebUrl(source)) return errorReply(tr("Geçersiz adres"));
    const QString format = text(request, "format");
    static const QRegularExpression formatId(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    // An empty format fails as well, and so does "137+140", since the plus is not in the set.
    if (!formatId.match(format).hasMatch()) return errorReply(tr("Geçersiz kalite"));
    if (!roomForAnotherRequest()) return errorReply(tooManyWaitingText());

    engine::DownloadInfo info;
    info.url = source.toEncoded(QUrl::FullyEncoded).toStdString();
    info.media_format = format.toStdString();
    info.suggested_filename = text(request, "title").toStdString();
    const QJsonValue size = request.value("size");
    // A size the page cannot know, or one no file has, is an open size.
    const double bytes = size.isDouble() ? size.toDouble() : -1.0;
    // The upper bound stays below the int64_t maximum of about 9.22e18, beyond which the cast
    // would be undefined. 1536.7 becomes 1536, 0 stays 0, and a size sent as a string becomes -1.
    info.total_size = bytes >= 0.0 && bytes < 9.0e18 ? static_cast<int64_t>(bytes) : -1;
    info.output_path = downloadFolder();
    info.output_is_folder = true;
    info.referer = text(request, "referer").toStdString();
    info.origin = text(request, "origin").toStdString();
    info.user_agent = text(request, "user_agent").toStdString();
    info.cookies = text(request, "cookies").toStdString();
    const QJsonArray options = request.value("options").toArray();

    confirm([this, info = std::move(info), options, format] {
        return ui_.confirmDownload ? ui_.confirmDownload(info, false, options, format) : nullptr;
    });
    return QJsonObject{{"status", "pending"}};
}

}  // namespace zandrel::gui

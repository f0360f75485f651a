// The media formats of a page, listed by yt-dlp and ranked for the browser.
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <cmath>
#include <map>
#include <string_view>

#include "engine/http/network_config.h"
#include "engine/media/media_command.h"
#include "engine/media/media_listing.h"
#include "engine/media/media_tools.h"
#include "engine/util/logger.h"
#include "gui/bridge/BrowserBridge.h"
#include "gui/common/ListingRunner.h"

namespace zandrel::gui {

namespace {

// Content hosts of the social networks' pictures and videos, and the sites whose pages embed them.
constexpr std::array<std::string_view, 2> mediaCdnSuffixes{"fbcdn.net", "cdninstagram.com"};
constexpr std::array<std::string_view, 3> mediaPageSuffixes{"facebook.com", "instagram.com", "threads.net"};

// Plain text suffixes: both hosts come from the same request, so a look-alike host only picks
// which of its two addresses the tool reads.
template <std::size_t N>
bool hostUnder(const QString& host, const std::array<std::string_view, N>& suffixes) {
    for (const std::string_view suffix : suffixes) {
        if (host.endsWith(QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size())))) return true;
    }
    return false;
}

// The chosen format of one picture height, or of one format without a height.
struct MediaOption {
    QString id;
    QString label;
    double score = -1.0;
    qint64 size = 0;
    bool hasAudio = false;
};

qint64 formatSize(const QJsonObject& format) {
    double size = format.value("filesize").toDouble();
    if (size <= 0) size = format.value("filesize_approx").toDouble();
    return size > 0 ? static_cast<qint64>(size) : 0;
}

QString formatLabel(const QJsonObject& format, int height) {
    const QString container = format.value("ext").toString().toUpper();
    if (height >= 1) {
        // Only the high frame rates are worth naming; 59.94 reads 60.
        const long fps = std::lround(format.value("fps").toDouble());
        const QString rate = fps >= 50 ? QString::number(fps) : QString();
        return QStringLiteral("%1p%2 %3").arg(height).arg(rate, container);
    }
    const double rate = format.value("tbr").toDouble();
    if (rate > 0) return QStringLiteral("%1 %2 kbps").arg(container).arg(static_cast<qint64>(rate + 0.5));
    return container;
}

double formatScore(const QJsonObject& format) {
    // Plain https downloads first, then the H.264 MP4 every player opens, then the bit rate.
    double score = format.value("tbr").toDouble();
    if (format.value("ext").toString() == QLatin1String("mp4") &&
        format.value("vcodec").toString().startsWith(QLatin1String("avc"))) {
        score += 1000000;
    }
    if (format.value("protocol").toString() == QLatin1String("https")) score += 2000000;
    return score;
}

QJsonObject audioOption(const char* id, const char* label, qint64 size) {
    return QJsonObject{{"audio", true}, {"id", id}, {"label", label}, {"size", static_cast<double>(size)}};
}

}  // namespace

QUrl BrowserBridge::mediaSourceUrl(const QJsonObject& request) {
    const QUrl url(request.value("url").toString(), QUrl::TolerantMode);
    const QUrl referer(request.value("referer").toString(), QUrl::TolerantMode);
    const QString scheme = referer.scheme();
    if (hostUnder(url.host().toLower(), mediaCdnSuffixes) && hostUnder(referer.host().toLower(), mediaPageSuffixes) &&
        (scheme == QLatin1String("https") || scheme == QLatin1String("http"))) {
        return referer;
    }
    return url;
}

QJsonObject BrowserBridge::buildFormatOptions(const QJsonObject& info) {
    if (info.value("is_live").toBool()) return errorReply(tr("Canlı yayınlar indirilemiyor"));
    if (info.contains("entries")) return errorReply(tr("Bu bir liste sayfası. Videoyu açıp tekrar dene."));
    if (!info.contains("formats")) return errorReply(tr("Bu sayfada indirilebilir video bulunamadı"));

    std::map<int, MediaOption> options;
    bool drmSeen = false;
    double bestAudioRate = -1;
    qint64 bestAudioSize = 0;
    int nextKeyWithoutHeight = -1;
    for (const QJsonValue& value : info.value("formats").toArray()) {
        const QJsonObject format = value.toObject();
        if (format.value("has_drm").toBool()) {
            drmSeen = true;
            continue;
        }
        const QString vcodec = format.value("vcodec").toString();
        const QString acodec = format.value("acodec").toString();
        const QLatin1String none("none");
        if (format.value("ext").toString() == QLatin1String("mhtml")) continue;  // storyboard pictures
        if (vcodec == none && acodec == none) continue;

        if (vcodec == none || format.value("video_ext").toString() == none) {
            const double rate = format.value("tbr").toDouble();
            if (rate > bestAudioRate) {
                bestAudioRate = rate;
                bestAudioSize = formatSize(format);
            }
            continue;
        }
        const int height = format.value("height").toInt();
        MediaOption& option = options[height >= 1 ? height : nextKeyWithoutHeight--];
        const double score = formatScore(format);
        if (score <= option.score) continue;  // equal scores keep the earlier format
        option = MediaOption{format.value("format_id").toString(), formatLabel(format, height), score,
                             formatSize(format), acodec != none};
    }

    if (options.empty() && bestAudioRate < 0) {
        return errorReply(drmSeen ? tr("Bu içerik DRM ile korunuyor, indirilemez.")
                                  : tr("Bu sayfada indirilebilir video bulunamadı"));
    }
    QJsonArray list;
    bool muxedAudio = false;
    // Tallest first; the formats without a height have the negative keys, in list order.
    for (auto it = options.rbegin(); it != options.rend(); ++it) {
        const MediaOption& option = it->second;
        muxedAudio = muxedAudio || option.hasAudio;
        const qint64 size = option.size < 1 ? 0 : option.size + (option.hasAudio ? 0 : bestAudioSize);
        list.append(QJsonObject{{"id", option.id}, {"label", option.label}, {"size", static_cast<double>(size)}});
    }
    if (bestAudioRate >= 0 || muxedAudio) {
        list.append(audioOption("audio_mp3", "MP3", bestAudioSize));
        list.append(audioOption("audio_m4a", "M4A", bestAudioSize));
    }
    return QJsonObject{{"options", list}, {"title", info.value("title").toString()}};
}

namespace {

// A client that left gets nothing; its closed socket may still await its deletion.
bool stillConnected(const QPointer<QLocalSocket>& socket) {
    return socket && socket->state() == QLocalSocket::ConnectedState;
}

}  // namespace

void BrowserBridge::getMediaFormats(QLocalSocket* socket, const QJsonObject& request) {
    if (!integrationEnabled()) return sendReply(socket, errorReply(gateText()));
    const QUrl url = mediaSourceUrl(request);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        return sendReply(socket, errorReply(tr("Geçersiz adres")));
    }
    // Each listing is a yt-dlp process and its whole output in memory: a few at a time.
    if (listings_ >= limits_.listings) {
        return sendReply(socket, errorReply(tr("Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.")));
    }
    const QByteArray encoded = url.toEncoded(QUrl::FullyEncoded);
    const engine::MediaTools tools = engine::find_media_tools(programDir_.empty() ? engine::executable_dir()
                                                                                  : programDir_);

    // The page's own headers go along even when empty: the browser sent exactly these.
    const auto carried = [&request](const char* key) -> std::optional<std::string> {
        if (!request.contains(QLatin1String(key))) return std::nullopt;
        return request.value(QLatin1String(key)).toString().toStdString();
    };
    engine::ListingCommand command = engine::build_listing_command(
        engine::ListingKind::formats,
        {.url = encoded.toStdString(),
         .cookies = request.value("cookies").toString().toStdString(),
         .referer = carried("referer"),
         .origin = carried("origin"),
         .user_agent = carried("user_agent")},
        tools);
    // The tool and whatever it starts (a JavaScript runtime, say) form one process group, so that
    // the time-out or the bridge's end stops them all.
    auto* runner = new ListingRunner(this);
    ++listings_;
    runner->start(std::move(command), tools.tools_dir, formatsTimeout_,
                  [this, runner, guarded = QPointer<QLocalSocket>(socket)](const engine::ListingResult& result) {
                      runner->deleteLater();
                      onFormatsListed(guarded, result);
                  });
}

void BrowserBridge::endListing(QPointer<QLocalSocket> socket, const QJsonObject& reply) {
    --listings_;
    if (stillConnected(socket) && !reply.isEmpty()) sendReply(socket, reply);
}

void BrowserBridge::onFormatsListed(QPointer<QLocalSocket> socket, const engine::ListingResult& result) {
    if (!result.started) {
        ZLOG_WRN("yt-dlp could not be started: {}", result.start_error);
        return endListing(socket, errorReply(tr("Video aracı bulunamadı. Zandrel'i yeniden kurun.")));
    }
    if (!result.errors.empty()) ZLOG_WRN("yt-dlp: {}", result.errors);
    if (!stillConnected(socket)) return endListing(socket, {});

    if (!result.succeeded()) {
        const QString message = QString::fromStdString(engine::last_error_line(result.errors));
        return endListing(socket, errorReply(message.isEmpty() ? tr("Bu video okunamadı") : message));
    }
    // A page with thousands of formats prints tens of megabytes: parsed off the GUI thread.
    auto* watcher = new QFutureWatcher<QJsonObject>(this);
    connect(watcher, &QFutureWatcher<QJsonObject>::finished, this,
            [this, watcher, socket] { onFormatsParsed(watcher, socket); });
    watcher->setFuture(QtConcurrent::run([output = QByteArray::fromStdString(result.json)] {
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(output, &parseError);
        QJsonObject reply = buildFormatOptions(document.object());
        ZLOG_INF("Media formats: {} options, json: {}", reply.value("options").toArray().size(),
                 parseError.errorString().toStdString());
        return reply;
    }));
}

void BrowserBridge::onFormatsParsed(QFutureWatcher<QJsonObject>* watcher, QPointer<QLocalSocket> socket) {
    watcher->deleteLater();
    endListing(socket, watcher->result());
}

}  // namespace zandrel::gui

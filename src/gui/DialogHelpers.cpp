/*
 * Small helpers for dialogs: they raise windows, format times, check links from playlist listings,
 * and build or adjust widgets and folder names. Each public function stands alone, and state
 * outside its arguments is limited to settings, translations and the locale. Links from a listing
 * go through isWebLink or a strict id pattern before they are returned, and an empty string means
 * there is no usable link.
 */
#include "gui/DialogHelpers.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

#include "engine/util/file_names.h"
#include "gui/settings/Settings.h"

namespace zandrel::gui {

namespace {

// The video site's hosts, in one place.
constexpr auto videoSiteDomain = "youtube.com";  // host suffix of every page of the site
constexpr auto videoSiteShortHost = "youtu.be";  // short links, compared whole
constexpr auto videoSiteWatchHost = "www.youtube.com";

// A web link as a download may take it from a listing: http or https, a host, nothing that is
// not allowed in an address.
bool isWebLink(const QString& text) {
    if (!text.startsWith("http://") && !text.startsWith("https://")) return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host(QUrl::FullyDecoded).isEmpty();
}

void raise(QWidget* widget) {
    // The Qt form of joining the topmost band and taking the foreground.
    if (!widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // Changing a window flag hides the widget, which is why show() must follow. The test above
        // keeps a second call from hiding it again.
        widget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    widget->show();
    widget->raise();
    widget->activateWindow();
}

}  // namespace

void bringToFront(QWidget* widget) {
    if (widget == nullptr) return;
    raise(widget);
    // The widget is also the timer's context, so the second raise is dropped if the widget is
    // destroyed within the 150 ms.
    QTimer::singleShot(150, widget, [widget] { raise(widget); });
}

QString defaultDownloadFolder() { return setting::defaultDir.get(); }

QString formatSectionTime(const QTime& time, QChar separator) {
    const int hours = time.hour();
    // Minutes are padded only when hours stand before them: 0:05:09 gives "5:09" and 1:05:09 gives
    // "1:05:09".
    QString text = (hours > 0 ? QString("%1").arg(time.minute(), 2, 10, QChar('0')) : QString::number(time.minute())) +
                   separator + QString("%1").arg(time.second(), 2, 10, QChar('0'));
    if (hours > 0) text = QString::number(hours) + separator + text;
    return text;
}

QString formatRemainingTime(qint64 ms) {
    const qint64 s = ms / 1000;
    QLocale locale;
    // Numbers use the locale's digits, but without a thousands separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto n = [&](qint64 value) { return locale.toString(value); };
    if (s >= 3600) {
        const qint64 h = s / 3600;
        // Seconds are dropped from an hour upwards: 3,725,000 ms is 3725 s and shows 1 hour and 2
        // minutes.
        return QCoreApplication::translate("DownloadProgressDialog", "%1 sa %2 dk").arg(n(h), n((s - h * 3600) / 60));
    }
    if (s < 60) return QCoreApplication::translate("DownloadProgressDialog", "%1 sn").arg(n(s));
    const qint64 m = s / 60;
    return QCoreApplication::translate("DownloadProgressDialog", "%1 dk %2 sn").arg(n(m), n(s - m * 60));
}

QString formatDuration(double seconds) {
    // Written as a negation so that NaN, too, gives an empty text.
    if (!(seconds > 0)) return {};
    // Rounding comes before the split, so 59.6 becomes "1:00" and not "0:60".
    const qint64 n = static_cast<qint64>(seconds + 0.5);
    const qint64 h = n / 3600;
    const qint64 m = n / 60 - h * 60;
    const qint64 s = n % 60;
    if (h == 0) return QString("%1:%2").arg(m).arg(s, 2, 10, QChar('0'));
    return QString("%1:%2:%3").arg(h).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0'));
}

// Tries the entry's own link, then the video id, then the page address. A web link or id that
// fails its check ends the search with an empty result; a "url" that is not a web link, such as a
// bare id, moves on to the next source.
QString playlistEntryUrl(const QJsonObject& entry) {
    const QString url = entry.value("url").toString();
    if (url.startsWith("http://") || url.startsWith("https://")) return isWebLink(url) ? url : QString();
    // The site's video ids are eleven URL-safe characters; anything else could reshape the address.
    static const QRegularExpression videoId(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
    const QString id = entry.value("id").toString();
    if (entry.value("ie_key").toString() == "Youtube" && !id.isEmpty()) {
        return videoId.match(id).hasMatch() ? QString("https://%1/watch?v=%2").arg(videoSiteWatchHost, id) : QString();
    }
    const QString page = entry.value("webpage_url").toString();
    return isWebLink(page) ? page : QString();
}

bool isYoutubePlaylistUrl(const QString& text) {
    // Text without a scheme has no host for QUrl, so "youtube.com/playlist" alone gives false.
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    if (!host.endsWith(videoSiteDomain) && host != videoSiteShortHost) return false;
    if (url.path(QUrl::FullyDecoded) == "/playlist") return true;
    // A video page opened from within a playlist counts as well, as its query carries "list".
    return QUrlQuery(url).hasQueryItem("list");
}

// Set on the editor itself, this overrides the direction inherited from a right-to-left parent.
void keepLeftToRight(QAbstractSpinBox* editor) { editor->setLayoutDirection(Qt::LeftToRight); }

// The parent given here owns the label; with a null parent the caller does.
QLabel* smartSpeedNote(QWidget* parent) {
    // The text keeps the catalogue entry of the dialog that showed it first.
    auto* note = new QLabel(QCoreApplication::translate("zandrel::gui::DownloadInfoDialog",
                                                        "Oyun, tam ekran video veya görüntülü görüşme açıkken "
                                                        "indirme yavaşlar, bunlar kapanınca eski hızına döner."),
                            parent);
    note->setWordWrap(true);
    // A disabled label is drawn in the palette's muted text colour.
    note->setEnabled(false);
    // The point size is -1 for a font sized in pixels, and scaling that would give an invalid
    // size.
    if (QFont font = note->font(); font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 0.9);
        note->setFont(font);
    }
    return note;
}

// Unlike sanitize_filename, separators become "_" instead of cutting the name, so "a/b" gives
// "a_b". The result can be empty, as for "..", and the caller must handle that.
QString sanitizeFolderName(const QString& name) {
    QString out = name;
    for (QChar& c : out) {
        if (engine::is_reserved_name_char(c.unicode())) c = '_';
    }
    // Trimming follows the cut, since the cut can leave a blank or a dot at the end.
    out = out.left(100).trimmed();
    while (out.endsWith('.') || out.endsWith(' ')) out.chop(1);
    return out;
}

}  // namespace zandrel::gui

#include "gui/common/DialogHelpers.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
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
        widget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    widget->show();
    widget->raise();
    widget->activateWindow();
}

// Return goes to a push button with the focus only when the keyboard took the focus there: after
// a click it stays with the window's default button. The switch is made as the focus arrives,
// before the button decides whether it stands in for the default.
class ReturnFollowsTheKeyboard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            auto* button = static_cast<QPushButton*>(watched);
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) button->setAutoDefault(true);
            else if (reason == Qt::MouseFocusReason)
                button->setAutoDefault(false);
        }
        return false;
    }
};

}  // namespace

void bringToFront(QWidget* widget) {
    if (widget == nullptr) return;
    raise(widget);
    // Closed in the meantime, it stays closed: raising shows the window again.
    QTimer::singleShot(150, widget, [widget] {
        if (widget->isVisible()) raise(widget);
    });
}

void showOnTop(QWidget* widget, bool takeKeyboard) {
    widget->setAttribute(Qt::WA_ShowWithoutActivating, !takeKeyboard);
    widget->show();
    widget->raise();
    // Already open, showing it again would not give it the keys.
    if (takeKeyboard) widget->activateWindow();
}

void returnPresses(QPushButton* button) {
    button->setDefault(true);
    QWidget* window = button->window();
    auto* filter = new ReturnFollowsTheKeyboard(window);
    for (QPushButton* other : window->findChildren<QPushButton*>()) {
        if (other == button) continue;
        other->setAutoDefault(false);
        other->installEventFilter(filter);
    }
}

QString defaultDownloadFolder() { return setting::defaultDir.get(); }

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
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    if (!host.endsWith(videoSiteDomain) && host != videoSiteShortHost) return false;
    if (url.path(QUrl::FullyDecoded) == "/playlist") return true;
    return QUrlQuery(url).hasQueryItem("list");
}

void keepLeftToRight(QAbstractSpinBox* editor) { editor->setLayoutDirection(Qt::LeftToRight); }

QLabel* smartSpeedNote(QWidget* parent) {
    // The text keeps the catalogue entry of the dialog that showed it first.
    auto* note = new QLabel(QCoreApplication::translate("zandrel::gui::DownloadInfoDialog",
                                                        "Oyun, tam ekran video veya görüntülü görüşme açıkken "
                                                        "indirme yavaşlar, bunlar kapanınca eski hızına döner."),
                            parent);
    note->setWordWrap(true);
    note->setEnabled(false);
    if (QFont font = note->font(); font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 0.9);
        note->setFont(font);
    }
    return note;
}

QString sanitizeFolderName(const QString& name) {
    QString out = name;
    for (QChar& c : out) {
        if (engine::is_reserved_name_char(c.unicode())) c = '_';
    }
    out = out.left(100).trimmed();
    while (out.endsWith('.') || out.endsWith(' ')) out.chop(1);
    return out;
}

}  // namespace zandrel::gui

#include "gui/platform/SystemProxy.h"

#include <QStringList>

namespace zandrel::gui {

namespace {

QString variable(const QProcessEnvironment& environment, const QString& name) {
    // Trimming comes before the test, so a lower-case variable of blanks alone also gives way to
    // the upper-case one.
    const QString lower = environment.value(name).trimmed();
    return lower.isEmpty() ? environment.value(name.toUpper()).trimmed() : lower;
}

}  // namespace

QString proxyStringFromEnvironment(const QProcessEnvironment& environment) {
    QStringList entries;
    if (const QString https = variable(environment, QStringLiteral("https_proxy")); !https.isEmpty()) {
        entries << QStringLiteral("https=") + https;
    }
    if (const QString http = variable(environment, QStringLiteral("http_proxy")); !http.isEmpty()) {
        entries << QStringLiteral("http=") + http;
    }
    if (const QString all = variable(environment, QStringLiteral("all_proxy")); !all.isEmpty()) {
        // The parser puts "socks4://" before a socks entry's value, so only a SOCKS4 proxy fits
        // there; any other scheme (socks5h://, http://...) rides in an http entry, which the
        // parser keeps as it is, and which comes after http_proxy's so that one wins.
        static const QString socks4 = QStringLiteral("socks4://");
        if (all.startsWith(socks4, Qt::CaseInsensitive)) {
            entries << QStringLiteral("socks=") + all.mid(socks4.size());
        } else {
            entries << QStringLiteral("http=") + all;
        }
    }
    return entries.join(QLatin1Char(';'));
}

QString proxyUrlFromProxyString(const QString& proxyString) {
    QString proxy = proxyString;
    if (proxy.isEmpty()) return {};
    if (proxy.contains(QLatin1Char('='))) {
        QString choice;
        // An https entry overwrites the choice wherever it stands, while http and socks only fill
        // an empty one: "http=a:1;https=b:2" yields b:2.
        for (const QString& entry : proxy.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            if (equals < 0) continue;
            const QString key = entry.left(equals).trimmed().toLower();
            const QString value = entry.mid(equals + 1).trimmed();
            if (key == QLatin1String("https")) {
                choice = value;
            } else if (key == QLatin1String("http")) {
                if (choice.isEmpty()) choice = value;
            } else if (key == QLatin1String("socks")) {
                if (choice.isEmpty()) choice = QStringLiteral("socks4://") + value;
            }
        }
        proxy = choice;
    }
    proxy = proxy.section(QLatin1Char(';'), 0, 0).trimmed();
    if (proxy.isEmpty()) return {};
    return proxy.contains(QLatin1String("://")) ? proxy : QStringLiteral("http://") + proxy;
}

}  // namespace zandrel::gui

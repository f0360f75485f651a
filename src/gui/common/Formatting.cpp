/*
 * Turns byte counts, speeds, percentages, times and dates into text for the screen. The functions
 * keep no state: those that depend on the language build a QLocale on each call, so a change of
 * the default locale shows from the next call on. Amounts, percentages and remaining times take
 * their digits from numberLocale(), while formatDuration and formatSectionTime write plain 0-9 in
 * every language.
 */
#include "gui/common/Formatting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTime>

namespace zandrel::gui {

namespace {

// The texts keep the catalogue entries of the windows that showed them first (lupdate reads
// the contexts of the other calls only as literals).
constexpr const char* listContext = "zandrel::gui::DownloadListWidget";

}  // namespace

QLocale numberLocale() {
    QLocale locale;
    // Set on a copy, so the program's default locale keeps its separators. Without it, 1023 MB
    // would read "1,023 MB" in English.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString formatBytes(uint64_t bytes, int decimals) {
    static constexpr const char* units[] = {
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 B"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 KB"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 MB"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 GB"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 TB"),
        QT_TRANSLATE_NOOP("zandrel::gui::DownloadListWidget", "%1 PB"),
    };
    double v = static_cast<double>(bytes);
    int unit = 0;
    // The limit 5 is the index of the last unit: larger amounts stay in PB, and the largest
    // uint64_t gives 16384 PB. With one decimal, 1536 is divided once and becomes "1.5 KB".
    while (v >= 1024.0 && unit < 5) {
        v /= 1024.0;
        ++unit;
    }
    return QCoreApplication::translate(listContext, units[unit]).arg(numberLocale().toString(v, 'f', decimals));
}

// Scaling by 1/1024 and dividing by 1024 give the same doubles, so the byte text serves here.
QString formatSpeed(uint64_t bytesPerSecond, int decimals) {
    //: A speed: %1 is an amount of bytes such as "1.5 KB"
    return QCoreApplication::translate("zandrel::gui::DownloadListWidget", "%1/s")
        .arg(formatBytes(bytesPerSecond, decimals));
}

// Takes the percentage itself, not a fraction: 37.66, not 0.3766. In the source text "%%1" the
// first sign is literal and %1 is the number.
QString percentText(double percent) {
    //: Where the percent sign goes; %1 is the number with two decimals.
    return QCoreApplication::translate("zandrel::gui::DownloadListWidget", "%%1")
        .arg(numberLocale().toString(percent, 'f', 2));
}

// Part seconds are cut off, so 59999 ms reads "00:59"; 3661000 ms gives 3661 s and reads
// "01:01:01". From 100 hours on the first part simply grows wider.
QString remainingTimeText(int64_t ms) {
    const int64_t s = ms / 1000;
    const int64_t h = s / 3600;
    const int64_t m = (s - h * 3600) / 60;
    const int64_t sec = s % 60;
    const QLocale locale = numberLocale();
    const auto two = [&](int64_t n) {
        // Padded with the language's own zero, since a plain '0' would mix two sets of digits in
        // one number.
        return locale.toString(static_cast<qlonglong>(n)).rightJustified(2, locale.zeroDigit().front());
    };
    return h > 0 ? two(h) + ':' + two(m) + ':' + two(sec) : two(m) + ':' + two(sec);
}

// Shows at most two units and drops the rest: 7325000 ms is 7325 s, 2 hours with 125 s left, so "2
// sa 2 dk".
QString formatRemainingTime(qint64 ms) {
    const qint64 s = ms / 1000;
    const QLocale locale = numberLocale();
    const auto n = [&](qint64 value) { return locale.toString(value); };
    if (s >= 3600) {
        const qint64 h = s / 3600;
        return QCoreApplication::translate("DownloadProgressDialog", "%1 sa %2 dk").arg(n(h), n((s - h * 3600) / 60));
    }
    if (s < 60) return QCoreApplication::translate("DownloadProgressDialog", "%1 sn").arg(n(s));
    const qint64 m = s / 60;
    return QCoreApplication::translate("DownloadProgressDialog", "%1 dk %2 sn").arg(n(m), n(s - m * 60));
}

QString formatDuration(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, also ends here and never
    // reaches the integer cast.
    if (!(seconds > 0)) return {};
    // Rounds to the nearest second before splitting, so 59.5 becomes 60 and reads "1:00", never
    // "0:60".
    const qint64 n = static_cast<qint64>(seconds + 0.5);
    const qint64 h = n / 3600;
    const qint64 m = n / 60 - h * 60;
    const qint64 s = n % 60;
    if (h == 0) return QString("%1:%2").arg(m).arg(s, 2, 10, QChar('0'));
    return QString("%1:%2:%3").arg(h).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0'));
}

QString formatSectionTime(const QTime& time, QChar separator) {
    const int hours = time.hour();
    // Minutes are padded only behind an hour: with '.' as separator, 00:05:07 gives "5.07" and
    // 01:05:07 gives "1.05.07".
    QString text = (hours > 0 ? QString("%1").arg(time.minute(), 2, 10, QChar('0')) : QString::number(time.minute())) +
                   separator + QString("%1").arg(time.second(), 2, 10, QChar('0'));
    if (hours > 0) text = QString::number(hours) + separator + text;
    return text;
}

QString shortDateTimeText(const QDateTime& when) { return QLocale().toString(when, QLocale::ShortFormat); }

QString shortDateText(const QDate& day) { return QLocale().toString(day, QLocale::ShortFormat); }

// Uses the pattern that time editors get from shortTimeFormat(), so a time reads the same in a
// label and in an editor.
QString shortTimeText(const QTime& time) { return QLocale().toString(time, shortTimeFormat()); }

QString shortTimeFormat() { return QLocale().timeFormat(QLocale::ShortFormat); }

}  // namespace zandrel::gui

#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <cstdint>

class QDate;
class QDateTime;
class QTime;

// How the program writes amounts, speeds, times and dates, in the user's language.
namespace zandrel::gui {

// The default locale for the numbers on screen, without group separators.
QLocale numberLocale();

// "1.5 KB": bytes in steps of 1024 up to PB, with `decimals` decimals, in the user's language.
QString formatBytes(uint64_t bytes, int decimals);
// "1.5 KB/s": a speed in the same steps.
QString formatSpeed(uint64_t bytesPerSecond, int decimals);
// "%37.66" in Turkish, "37.66%" in English: two decimals, the sign where the language puts it.
QString percentText(double percent);

// The remaining-time cell: "mm:ss", or "hh:mm:ss" from one hour on, in the language's digits.
QString remainingTimeText(int64_t ms);
// "5 sn", "1 dk 1 sn" or "2 sa 2 dk".
QString formatRemainingTime(qint64 ms);
// "m:ss" or "h:mm:ss"; empty for zero or less.
QString formatDuration(double seconds);
// "m:ss", or "h:mm:ss" with an hour, with `separator` between the parts.
QString formatSectionTime(const QTime& time, QChar separator);

// Clock times and dates, written one way everywhere: the short forms of the user's language
// ("12/28/00 11:58 PM" in English, "28.12.00 23:58" in German).
QString shortDateTimeText(const QDateTime& when);
QString shortDateText(const QDate& day);
QString shortTimeText(const QTime& time);
// The same form of a time for a time editor.
QString shortTimeFormat();

}  // namespace zandrel::gui

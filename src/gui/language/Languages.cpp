/*
 * Picks the interface language and turns source strings into it. languageFor settles on one code,
 * and installTranslators loads the catalogues whose resource names end in that code.
 * QCoreApplication::translate then answers from them, and translateEngineMessage ends in that
 * lookup, while translateInLanguage loads a catalogue of its own. The codes in availableLanguages
 * therefore have to agree with the catalogue names.
 */
#include "gui/language/Languages.h"

#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include "gui/settings/Settings.h"

namespace zandrel::gui {

QList<QPair<QString, QString>> availableLanguages() {
    return {
        {"tr", QString::fromUtf8("Türkçe")},
        {"en", "English"},
        {"es", QString::fromUtf8("Español")},
        {"pt_BR", QString::fromUtf8("Português (Brasil)")},
        {"ru", QString::fromUtf8("Русский")},
        {"ar", QString::fromUtf8("العربية")},
        {"de", "Deutsch"},
        {"fr", QString::fromUtf8("Français")},
        {"id", "Bahasa Indonesia"},
        {"vi", QString::fromUtf8("Tiếng Việt")},
    };
}

// All forms of one tag are tried before the next tag. With no saved match and the system list
// zh-Hant-TW, fr-CA, neither zh_Hant_TW nor zh is offered, fr_CA is not either, and the base fr is
// returned.
QString languageFor(const QString& saved, const QStringList& uiLanguages) {
    const auto languages = availableLanguages();
    // Returns the code as the list spells it, not as the caller did, because the result becomes
    // part of a resource name. An empty result means no match.
    auto exact = [&](const QString& code, Qt::CaseSensitivity cs) -> QString {
        for (const auto& [c, name] : languages) {
            if (c.compare(code, cs) == 0) return c;
        }
        return {};
    };
    if (const QString hit = exact(saved, Qt::CaseSensitive); !hit.isEmpty()) return hit;
    for (QString tag : uiLanguages) {
        tag.replace('-', '_');
        if (const QString hit = exact(tag, Qt::CaseInsensitive); !hit.isEmpty()) return hit;
        const QString base = tag.section('_', 0, 0);
        // Portuguese is listed only as pt_BR, so pt or pt_PT would match nothing without this
        // step.
        if (base.compare("pt", Qt::CaseInsensitive) == 0) return "pt_BR";
        if (const QString hit = exact(base, Qt::CaseInsensitive); !hit.isEmpty()) return hit;
    }
    return "en";
}

QString currentLanguage() { return languageFor(setting::language.get(), QLocale::system().uiLanguages()); }

void installTranslators(QObject* parent) {
    const QString lang = currentLanguage();
    QLocale::setDefault(QLocale(lang));
    for (const QString& catalogue : {QStringLiteral(":/i18n/zandrel_"), QStringLiteral(":/i18n/qtbase_")}) {
        auto* translator = new QTranslator(parent);
        // load also tries shorter names cut at "_", so pt_BR can be served by a catalogue that
        // ends in pt.
        if (translator->load(catalogue + lang)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
    if (lang == "ar") QApplication::setLayoutDirection(Qt::RightToLeft);
}

QString translateInLanguage(const QString& lang, const char* context, const char* source) {
    // Never installed, so the running interface keeps its language.
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/i18n/zandrel_") + lang)) return QString::fromUtf8(source);
    const QString text = translator.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

namespace {

// The sentence for a server's error status, with the status itself for whoever asks the site.
QString httpStatusText(int status) {
    // The macro only marks the literal for the catalogues; the lookup happens at the end, once the
    // status has chosen the sentence.
    const char* text = nullptr;
    if (status == 404 || status == 410) {
        text = QT_TRANSLATE_NOOP("Engine", "The server has no such file (HTTP %1)");
    } else if (status == 401) {
        text = QT_TRANSLATE_NOOP("Engine", "The server asks for a user name and password (HTTP %1)");
    } else if (status == 403) {
        text = QT_TRANSLATE_NOOP("Engine", "The server does not allow this download (HTTP %1)");
    } else if (status == 408 || status == 429 || status >= 500) {
        text = QT_TRANSLATE_NOOP("Engine", "The server is busy or having trouble (HTTP %1)");
    } else {
        text = QT_TRANSLATE_NOOP("Engine", "The server refused the request (HTTP %1)");
    }
    // The number goes in after the lookup, since the catalogue's key contains the bare %1.
    return QCoreApplication::translate("Engine", text).arg(status);
}

}  // namespace

QString translateEngineMessage(std::string_view text) {
    // A failure reads "[where] message": the place is for the log, the message for the user.
    if (text.starts_with('[')) {
        // "[fetch] HTTP 404" goes round again as "HTTP 404" and then matches the status pattern. A
        // bracket with no "] " after it stays part of the message.
        const size_t end = text.find("] ");
        if (end != std::string_view::npos) return translateEngineMessage(text.substr(end + 2));
    }
    static const QRegularExpression httpStatus(QStringLiteral("^HTTP ([1-9][0-9]{2})$"));
    const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (const auto match = httpStatus.match(whole); match.hasMatch()) return httpStatusText(match.captured(1).toInt());
    // A string_view need not end in a null byte, which translate expects, so the text is copied.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate("Engine", source.constData());
}

}  // namespace zandrel::gui

/*
 * Chooses the interface language and translates texts into it. The saved setting and the system's
 * language list are reduced to one code from the table of offered languages, and that code also
 * forms the catalogue names loaded at installation. Engine messages and errors then go through the
 * installed translators, while a separate lookup can use another language without installing it.
 */
#include "gui/language/Languages.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "core/error_codes.h"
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

QString languageFor(const QString& saved, const QStringList& uiLanguages) {
    const auto languages = availableLanguages();
    // Returns the table's own spelling, not the caller's: "PT_br" gives "pt_BR", as the result
    // becomes part of a resource name.
    auto exact = [&](const QString& code, Qt::CaseSensitivity cs) -> QString {
        for (const auto& [c, name] : languages) {
            if (c.compare(code, cs) == 0) return c;
        }
        return {};
    };
    if (const QString hit = exact(saved, Qt::CaseSensitive); !hit.isEmpty()) return hit;
    // Each tag is tried in full and then by its base before the next one: "de-AT", "en" gives
    // "de", not "en".
    for (QString tag : uiLanguages) {
        tag.replace('-', '_');
        if (const QString hit = exact(tag, Qt::CaseInsensitive); !hit.isEmpty()) return hit;
        const QString base = tag.section('_', 0, 0);
        // The table has no plain "pt", so "pt-PT" would otherwise fall through to the next tag.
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
        // An installed translator has to outlive its use, so the parent owns it. Qt asks the one
        // installed last first, here the qtbase catalogue.
        auto* translator = new QTranslator(parent);
        if (translator->load(catalogue + lang)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
    if (lang == "ar") QApplication::setLayoutDirection(Qt::RightToLeft);
}

QString translateInLanguage(const QString& lang, const char* context, const char* source) {
    QTranslator translator;
    // This translator is local and never installed, so the running interface keeps its language.
    if (!translator.load(QStringLiteral(":/i18n/zandrel_") + lang)) return QString::fromUtf8(source);
    const QString text = translator.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString translateEngineMessage(std::string_view text) {
    // The copy adds the terminating zero that translate() needs and a string_view need not have.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate("Engine", source.constData());
}

QString translateEngineError(const core::Error& error) {
    if (error.empty()) return {};
    const char* sentence = core::kind_entry(error.kind).sentence;
    // Without a fixed sentence the error's own message is used, or its bare code when that is
    // empty too.
    if (error.kind == core::Kind::text || sentence[0] == '\0') {
        return error.message.empty() ? QString::number(error.code) : translateEngineMessage(error.message);
    }
    QString text = QCoreApplication::translate("Engine", sentence);
    const auto arg = [&](size_t i) {
        return i < error.args.size() ? QString::fromStdString(error.args[i]) : QString();
    };
    // In one pass, so that a "%2" inside a path stays as it is.
    switch (error.args.size()) {
        case 0: return text;
        case 1: return text.arg(arg(0));
        case 2: return text.arg(arg(0), arg(1));
        // Arguments after the third are ignored.
        default: return text.arg(arg(0), arg(1), arg(2));
    }
}

}  // namespace zandrel::gui

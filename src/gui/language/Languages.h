#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

#include "core/error.h"

class QObject;

namespace zandrel::gui {

// The ten interface languages as (code, native name), in the order the choosers show them.
QList<QPair<QString, QString>> availableLanguages();

// The language to use: the saved choice when it is one of the codes exactly, else the first of the
// system's languages that is offered, else "en".
QString currentLanguage();
// The same rule on explicit inputs (`uiLanguages` as QLocale gives them, with "-").
QString languageFor(const QString& saved, const QStringList& uiLanguages);

// Makes the chosen language the default locale and installs the program's and Qt's catalogues
// as children of `parent`; Arabic turns the layout right-to-left.
void installTranslators(QObject* parent);

// `source` of `context` in the catalogue of `lang`, whatever language is installed; the source
// itself when that catalogue does not have it.
QString translateInLanguage(const QString& lang, const char* context, const char* source);

// An engine text in the user's language (context "Engine"), unchanged when untranslated.
QString translateEngineMessage(std::string_view text);
// A failure as a sentence in the user's language: its kind's sentence with its arguments, or, for
// a failure without a kind, its text as translateEngineMessage gives it; empty for no failure.
QString translateEngineError(const core::Error& error);
// Every fixed engine message, as listed for the catalogues (EngineMessages.cpp).
std::span<const char* const> engineMessages();

}  // namespace zandrel::gui

/*
 * Checks how the interface language is chosen and what follows once it is in force. languageFor
 * turns a saved code and the system's languages into one of the codes offered. The other language
 * tests hold a WithLanguage object while they look texts up, because translate, QLocale and the
 * layout direction are read from application-wide state. Source texts of the interface are
 * Turkish, those of the engine English, and each is looked up under its own context. The last test
 * compares folders and needs no language.
 */
#include "gui/language/Languages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include "core/error_codes.h"
#include "gui/gui_fixture.h"
#include "platform/app_paths.h"

namespace zandrel::gui {
namespace {

using test::WithLanguage;

TEST(Languages, OfferedInOrder) {
    QStringList codes;
    for (const auto& [code, name] : availableLanguages()) codes << code;
    EXPECT_EQ(codes, (QStringList{"tr", "en", "es", "pt_BR", "ru", "ar", "de", "fr", "id", "vi"}));
    // Index 5 is the sixth entry, "ar"; the name is given in the language's own script.
    EXPECT_EQ(availableLanguages().at(5).second, QString::fromUtf8("العربية"));
}

TEST(Languages, SelectionRule) {
    struct Case {
        QString saved;
        QStringList system;
        QString expected;
    };
    // A saved code counts only when it matches exactly, so "DE" and "de_DE" are passed over. The
    // system's languages are then tried in order, ignoring case and region: "pt-PT" gives pt_BR,
    // and with "zh-CN", "fr-FR" the first is not offered, so the result is fr. When nothing
    // matches, the answer is en.
    const Case cases[] = {
        {"de", {"fr-FR"}, "de"},
        {"DE", {"fr-FR"}, "fr"},
        {"de_DE", {}, "en"},
        {"", {"pt-PT"}, "pt_BR"},
        {"", {"pt-BR"}, "pt_BR"},
        {"", {"en-GB"}, "en"},
        {"", {"zh-CN", "fr-FR"}, "fr"},
        {"", {"zh-CN"}, "en"},
        {"", {"PT_br"}, "pt_BR"},
        {"", {"tr"}, "tr"},
        {"pt_BR", {"ru"}, "pt_BR"},
    };
    for (const auto& c : cases) EXPECT_EQ(languageFor(c.saved, c.system), c.expected) << c.saved.toStdString();
}

TEST(Languages, EveryCatalogueLoadsAndTranslates) {
    const std::pair<QString, QString> loading[] = {
        {"tr", "Yükleniyor..."}, {"en", "Loading..."},     {"es", "Cargando..."},     {"pt_BR", "Carregando..."},
        {"ru", "Запуск..."},     {"ar", "جارٍ التحميل..."}, {"de", "Wird geladen..."}, {"fr", "Chargement..."},
        {"id", "Memuat..."},     {"vi", "Đang tải..."},
    };
    for (const auto& [lang, text] : loading) {
        WithLanguage with(lang);
        EXPECT_EQ(QCoreApplication::translate("main", "Yükleniyor..."), text) << lang.toStdString();
        // Two letters are compared because the locale's name also carries a territory; for pt_BR
        // both sides give "pt".
        EXPECT_EQ(QLocale().name().left(2), lang.left(2));
        // Arabic comes in the middle of the list, so the rows after it also show that the
        // direction goes back to left to right.
        EXPECT_EQ(QApplication::layoutDirection(), lang == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

TEST(Languages, SystemLanguageAndAccountTextsInEveryCatalogue) {
    struct Case {
        QString lang, systemLanguage, passwordHint;
    };
    // The keys are the Turkish source texts, so the "tr" row expects them unchanged while the
    // others need a real translation.
    const Case cases[] = {
        {"tr", "Sistem dili", "Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır."},
        {"en", "System language", "The password is encrypted and stored for this user account only."},
        {"es", "Idioma del sistema", "La contraseña se cifra y se guarda solo para esta cuenta de usuario."},
        {"pt_BR", "Idioma do sistema", "A senha é criptografada e armazenada apenas para esta conta de usuário."},
        {"ru", "Язык системы", "Пароль шифруется и хранится только для этой учётной записи."},
        {"ar", "لغة النظام", "تُشفَّر كلمة المرور وتُحفَظ لحساب المستخدم هذا فقط."},
        {"de", "Systemsprache", "Das Passwort wird verschlüsselt und nur für dieses Benutzerkonto gespeichert."},
        {"fr", "Langue du système", "Le mot de passe est chiffré et enregistré pour ce compte utilisateur uniquement."},
        {"id", "Bahasa sistem", "Kata sandi dienkripsi dan disimpan khusus untuk akun pengguna ini."},
        {"vi", "Ngôn ngữ hệ thống", "Mật khẩu được mã hóa và chỉ lưu cho tài khoản người dùng này."},
    };
    for (const auto& c : cases) {
        WithLanguage with(c.lang);
        // The context must be the full class name with its namespaces, as lookups are kept apart
        // by context. Both sides are turned into UTF-8 strings for the comparison.
        EXPECT_EQ(QCoreApplication::translate("zandrel::gui::SettingsDialog", "Sistem dili").toStdString(),
                  c.systemLanguage.toStdString())
            << c.lang.toStdString();
        EXPECT_EQ(QCoreApplication::translate("zandrel::gui::SettingsDialog",
                                              "Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.")
                      .toStdString(),
                  c.passwordHint.toStdString())
            << c.lang.toStdString();
    }
}

TEST(Languages, QtOwnTextsFollowExceptForIndonesianAndVietnamese) {
    {
        // The braces end the French object before the Vietnamese one is made, so the two never
        // overlap.
        WithLanguage with("fr");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    }
    {
        WithLanguage with("vi");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
        // This shows that the program's own Vietnamese catalogue is loaded, so the English
        // "Cancel" above does not come from a language that failed to load.
        EXPECT_EQ(QCoreApplication::translate("main", "Yükleniyor..."), QString::fromUtf8("Đang tải..."));
    }
}

// A failure is worded from its kind and arguments in the user's language, never from its text.
TEST(Languages, EngineFailuresReadAsSentencesOfTheirKind) {
    WithLanguage with("de");
    // Arguments fill the sentence of their kind, so "404" ends up inside the German text, while
    // the step name given as third argument is not shown. Errors of kind "text" are looked up by
    // their whole text and shown as they are when unknown. With no text the code is shown, 5004
    // here, and a default error gives an empty string.
    const struct {
        core::Error error;
        const char* shown;
    } cases[] = {
        {core::error_of(core::Kind::cannot_create_temp_file, {"/proc/x/file01.bin.zandrelpart"}),
         "Temporäre Datei kann nicht angelegt werden: /proc/x/file01.bin.zandrelpart"},
        {core::error_of(core::Kind::http_not_found, {"404"}, "read_file_info"),
         "Der Server hat diese Datei nicht (HTTP 404)"},
        {core::error_of(core::Kind::http_busy, {"503"}, "download_segment"),
         "Der Server ist ausgelastet oder gestört (HTTP 503)"},
        {core::error_of(core::Kind::proxy_unreachable, {"127.0.0.1:9"}),
         "Keine Verbindung zum Proxy 127.0.0.1:9 möglich"},
        // The text of an older list file, or another program's words: looked up whole, else as it is.
        {core::Error{3001, "Cannot write to disk", "", core::Kind::text, {}},
         "Schreiben auf den Datenträger nicht möglich"},
        {core::Error{1003, "[read_file_info] HTTP 404", "", core::Kind::text, {}}, "[read_file_info] HTTP 404"},
        {core::Error{5004, "", "", core::Kind::text, {}}, "5004"},
        {core::Error{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(translateEngineError(c.error), QString::fromUtf8(c.shown)) << c.shown;
    // The German object is still alive here, and the newer one takes effect. The same error now
    // reads in English, so the wording is made at the call and not stored in the error.
    WithLanguage english("en");
    EXPECT_EQ(translateEngineError(core::error_of(core::Kind::http_not_found, {"404"})),
              "The server has no such file (HTTP 404)");
}

TEST(Languages, EngineAndQtAgreeOnTheDataFolder) {
    // The engine works out this folder without Qt's help in the test, and the interface asks Qt
    // for it; if the two differed, each side would look for its data in a different place.
    EXPECT_EQ(QString::fromStdString(platform::app_data_dir().string()),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace
}  // namespace zandrel::gui

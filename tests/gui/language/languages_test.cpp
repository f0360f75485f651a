/*
 * Checks the list of offered languages, the rule that picks one from the saved setting and the
 * system's list, and the texts that appear once a language is installed. The tests that need a
 * catalogue hold a WithLanguage for a scope and ask for texts inside it, by their source text and
 * context. Translators, default locale and layout direction belong to the whole application, so
 * each expectation has to run while its own WithLanguage is alive.
 */
#include "gui/language/Languages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include "gui/gui_fixture.h"
#include "platform/app_paths.h"

namespace zandrel::gui {
namespace {

using test::WithLanguage;

// The order is fixed as well as the set: the check by position below counts from zero, so index 5
// is "ar", whose name is written in its own script.
TEST(Languages, OfferedInOrder) {
    QStringList codes;
    for (const auto& [code, name] : availableLanguages()) codes << code;
    EXPECT_EQ(codes, (QStringList{"tr", "en", "es", "pt_BR", "ru", "ar", "de", "fr", "id", "vi"}));
    EXPECT_EQ(availableLanguages().at(5).second, QString::fromUtf8("العربية"));
}

// A saved code wins only when it matches an offered code exactly: "DE" and "de_DE" do not, so the
// system list decides. That list is tried in order, ignoring case, separator and region: "PT_br"
// and "pt-PT" both give "pt_BR", and {"zh-CN", "fr-FR"} passes over Chinese to "fr". When nothing
// matches, or the list is empty, the answer is "en".
TEST(Languages, SelectionRule) {
    struct Case {
        QString saved;
        QStringList system;
        QString expected;
    };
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
    // The source texts are Turkish, so the "tr" row expects its key back unchanged.
    const std::pair<QString, QString> loading[] = {
        {"tr", "Yükleniyor..."}, {"en", "Loading..."},     {"es", "Cargando..."},     {"pt_BR", "Carregando..."},
        {"ru", "Запуск..."},     {"ar", "جارٍ التحميل..."}, {"de", "Wird geladen..."}, {"fr", "Chargement..."},
        {"id", "Memuat..."},     {"vi", "Đang tải..."},
    };
    for (const auto& [lang, text] : loading) {
        WithLanguage with(lang);
        EXPECT_EQ(QCoreApplication::translate("main", "Yükleniyor..."), text) << lang.toStdString();
        // The default locale may carry a territory, so only the language part is compared: a name
        // such as "de_DE" is cut to "de", and "pt_BR" to "pt".
        EXPECT_EQ(QLocale().name().left(2), lang.left(2));
        EXPECT_EQ(QApplication::layoutDirection(), lang == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

TEST(Languages, SystemLanguageAndAccountTextsInEveryCatalogue) {
    struct Case {
        QString lang, systemLanguage, passwordHint;
    };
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
        // translate() returns the source text when it finds nothing, so a wrong context or a
        // single changed letter in the key shows up as Turkish in the other nine rows. The context
        // is the class name with its namespaces, as tr() uses it. Comparing as UTF-8 strings keeps
        // a failure readable.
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
        WithLanguage with("fr");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    }
    {
        // The braces end the French scope first, so "Annuler" cannot come from a translator that
        // is still installed.
        WithLanguage with("vi");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
        // Shows that Vietnamese really is active, so the English "Cancel" above is not just the
        // result of no language being installed.
        EXPECT_EQ(QCoreApplication::translate("main", "Yükleniyor..."), QString::fromUtf8("Đang tải..."));
    }
}

TEST(Languages, EngineMessagesUseTheirOwnContext) {
    WithLanguage with("de");
    EXPECT_EQ(translateEngineMessage("Download complete"), "Download abgeschlossen");
    // The place where a failure happened is for the log; the user reads its message alone.
    EXPECT_EQ(translateEngineMessage("[download_segment] Cannot write to disk"),
              translateEngineMessage("Cannot write to disk"));
    // The comparison above would also hold if neither text were translated; this line rules that
    // out.
    EXPECT_NE(translateEngineMessage("Cannot write to disk"), "Cannot write to disk");
    // Without a closing bracket there is no place to cut off, so the whole text stays as it came,
    // even though its end could be translated alone.
    EXPECT_EQ(translateEngineMessage("[unclosed Cannot write to disk"), "[unclosed Cannot write to disk");
    // A server's status becomes a sentence that keeps the number.
    const std::pair<const char*, const char*> statuses[] = {
        {"[read_file_info] HTTP 404", "Der Server hat diese Datei nicht (HTTP 404)"},
        {"HTTP 410", "Der Server hat diese Datei nicht (HTTP 410)"},
        {"[read_file_info] HTTP 401", "Der Server verlangt Benutzername und Passwort (HTTP 401)"},
        {"[read_file_info] HTTP 403", "Der Server erlaubt diesen Download nicht (HTTP 403)"},
        {"[read_file_info] HTTP 429", "Der Server ist ausgelastet oder gestört (HTTP 429)"},
        {"[read_file_info] HTTP 503", "Der Server ist ausgelastet oder gestört (HTTP 503)"},
        {"[read_file_info] HTTP 418", "Der Server hat die Anfrage abgelehnt (HTTP 418)"},
        {"HTTP 404 and more", "HTTP 404 and more"},
        // libcurl's commonest texts read as sentences too.
        {"[read_file_info] Couldn't connect to server", "Keine Verbindung zum Server möglich"},
        {"[download_segment] Timeout was reached", "Der Server hat nicht rechtzeitig geantwortet"},
    };
    // 404 and 410 share a sentence, as do 429 and 503; 418 has none of its own and gets the
    // general refusal. The status must be the whole message after the place: "HTTP 404 and more"
    // comes back untouched.
    for (const auto& [text, shown] : statuses) EXPECT_EQ(translateEngineMessage(text), QString::fromUtf8(shown));
    // Created while the German one is still alive, so the newer language has to win; the two are
    // then destroyed in reverse order.
    WithLanguage english("en");
    EXPECT_EQ(translateEngineMessage("[read_file_info] HTTP 404"), "The server has no such file (HTTP 404)");
}

// Qt builds its path from the organisation and application names, so changing either name, or the
// engine's path, on one side alone would split the program's data over two folders.
TEST(Languages, EngineAndQtAgreeOnTheDataFolder) {
    EXPECT_EQ(QString::fromStdString(platform::app_data_dir().string()),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace
}  // namespace zandrel::gui

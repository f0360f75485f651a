// What a user of each language sees: every text of the main window and of the dialogs, collected
// from the real widgets after the catalogues are installed.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/BatchDownloadDialog.h"
#include "gui/dialogs/DownloadInfoDialog.h"
#include "gui/dialogs/NewDownloadDialog.h"
#include "gui/dialogs/SettingsDialog.h"
#include "gui/dialogs/SpeedLimitDialog.h"
#include "gui/gui_fixture.h"
#include "gui/window/MainWindow.h"
#include "gui/window/SystemTray.h"

namespace zandrel::test {
namespace {

// Builds the main window, the tray menu and the dialogs under a chosen language and checks the
// texts and directions their widgets hold. textsOf() walks a widget tree and passes what it reads
// through add(), which drops blank strings, so a test gets one flat list to search. The language
// is installed before any widget is built, and no test has to show a window.
void add(QStringList& texts, const QString& text) {
    if (!text.trimmed().isEmpty()) texts << text;
}

QStringList textsOf(QWidget* root) {
    QStringList texts;
    add(texts, root->windowTitle());
    // findChildren() goes through all levels and includes hidden widgets, so pages behind an
    // unselected tab are read too. It leaves out the root itself, which matters when that is a
    // QMenu with a title of its own.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets << root;
    for (QWidget* w : widgets) {
        if (auto* l = qobject_cast<QLabel*>(w)) add(texts, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(texts, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(texts, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) add(texts, e->placeholderText());
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) add(texts, e->placeholderText());
        if (auto* d = qobject_cast<QDockWidget*>(w)) add(texts, d->windowTitle());
        if (auto* m = qobject_cast<QMenu*>(w)) add(texts, m->title());
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
            add(texts, s->suffix());
            // Qt shows this text in place of the number at the minimum, so it is read whatever the
            // current value is.
            add(texts, s->specialValueText());
        }
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i) add(texts, t->tabText(i));
        }
        // The language chooser names each language in that language, on purpose.
        if (auto* c = qobject_cast<QComboBox*>(w); c != nullptr && c->objectName() != "language") {
            for (int i = 0; i < c->count(); ++i) add(texts, c->itemText(i));
        }
        if (auto* v = qobject_cast<QTableView*>(w)) {
            // The titles come from the model, so a table without rows still gives them; the view
            // must have its model by now.
            for (int c = 0; c < v->model()->columnCount(); ++c)
                add(texts, v->model()->headerData(c, Qt::Horizontal).toString());
        }
        if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            for (QTreeWidgetItemIterator it(t); *it; ++it) add(texts, (*it)->text(0));
        }
    }
    // Actions are not widgets, so the search above misses them. Unless set, iconText() is derived
    // from text() without mnemonic and ellipsis: "&Open..." gives "Open".
    for (QAction* a : root->findChildren<QAction*>()) {
        add(texts, a->text());
        add(texts, a->iconText());
    }
    return texts;
}

class TranslatedTexts : public ManagerFixture {};

// Letters only Turkish has among the ten languages: any of them outside the Turkish interface is a
// text that missed its catalogue.
TEST_F(TranslatedTexts, NoTurkishLeftInTheOtherLanguages) {
    static const QRegularExpression turkishOnly(QString::fromUtf8("[ğĞıİşŞ]"));
    // German uses some of these letters rightly, as in "Größe", so this pattern is applied to
    // English alone. There it catches a word such as "Çöp", which has none of the letters above.
    static const QRegularExpression turkishOrGerman(QString::fromUtf8("[çÇöÖüÜ]"));
    for (const QString lang : {"en", "es", "pt_BR", "ru", "ar", "de", "fr", "id", "vi"}) {
        SCOPED_TRACE(lang.toStdString());
        // Declared before the widgets, so it is destroyed after them and covers their whole life.
        WithLanguage with(lang);
        gui::MainWindow window(manager, database);
        gui::SystemTray tray(&window);
        QStringList texts = textsOf(&window);
        texts << textsOf(tray.menu());
        gui::NewDownloadDialog newDownload(manager);
        gui::BatchDownloadDialog batch({}, manager);
        gui::SettingsDialog settings(manager);
        gui::SpeedLimitDialog speed(manager);
        gui::AboutDialog about;
        const QJsonArray formats{QJsonObject{{"id", "22"}, {"label", "720p MP4"}, {"size", 0}},
                                 QJsonObject{{"audio", true}, {"id", "audio_mp3"}, {"label", "MP3"}, {"size", 0}}};
        // The same dialog is built with three sets of arguments, so that texts depending on them
        // are collected too.
        gui::DownloadInfoDialog link(manager, {}, false, {}, {});
        gui::DownloadInfoDialog media(manager, {}, false, formats, "22");
        gui::DownloadInfoDialog image(manager, {}, true, {}, {});
        for (QWidget* dialog :
             std::initializer_list<QWidget*>{&newDownload, &batch, &settings, &speed, &about, &link, &media, &image}) {
            texts << textsOf(dialog);
        }
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(turkishOnly)) << text.toStdString();
            if (lang == "en") {
                EXPECT_FALSE(text.contains(turkishOrGerman)) << text.toStdString();
            }
        }
    }
}

// Mirrored, a time reads backwards (23:00 as 00:23): in Arabic every time and number editor
// stays left to right while the dialog around it is right to left.
TEST_F(TranslatedTexts, TimeAndNumberEditorsReadLeftToRightInArabic) {
    WithLanguage with("ar");
    gui::NewDownloadDialog newDownload(manager);
    gui::SettingsDialog settings(manager);
    gui::SpeedLimitDialog speed(manager);
    const QJsonArray formats{QJsonObject{{"id", "22"}, {"label", "720p MP4"}, {"size", 0}}};
    gui::DownloadInfoDialog media(manager, {}, false, formats, "22");
    for (QWidget* dialog : std::initializer_list<QWidget*>{&newDownload, &settings, &speed, &media}) {
        SCOPED_TRACE(dialog->metaObject()->className());
        // The editors' direction means something only if the dialog around them is really
        // mirrored.
        EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
        // QAbstractSpinBox is the base of Qt's number, date and time editors, so one search finds
        // them all.
        const auto editors = dialog->findChildren<QAbstractSpinBox*>();
        // With no editors the loop below would pass without checking anything.
        EXPECT_FALSE(editors.isEmpty());
        for (QAbstractSpinBox* editor : editors) {
            EXPECT_EQ(editor->layoutDirection(), Qt::LeftToRight) << editor->metaObject()->className();
            // The digits are drawn by the inner line edit, which has a layout direction of its
            // own.
            EXPECT_EQ(editor->findChild<QLineEdit*>()->layoutDirection(), Qt::LeftToRight);
        }
    }
}

}  // namespace
}  // namespace zandrel::test

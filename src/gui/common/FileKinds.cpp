#include "gui/common/FileKinds.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace zandrel::gui {

namespace {

struct FileKind {
    const char* folder;  // as the engine names it on disk
    const char* name;
};

constexpr const char* context = "zandrel::gui::FileKinds";

// In the order of the engine's category table.
constexpr FileKind kinds[] = {
    {"Videos", QT_TRANSLATE_NOOP("zandrel::gui::FileKinds", "Video")},
    {"Music", QT_TRANSLATE_NOOP("zandrel::gui::FileKinds", "Müzik")},
    {"Pictures", QT_TRANSLATE_NOOP("zandrel::gui::FileKinds", "Resimler")},
    {"Documents", QT_TRANSLATE_NOOP("zandrel::gui::FileKinds", "Belgeler")},
    {"Programs", QT_TRANSLATE_NOOP("zandrel::gui::FileKinds", "Programlar")},
    {"Compressed", QT_TRANSLATE_NOOP("zandrel::gui::FileKinds", "Sıkıştırılmış")},
};

}  // namespace

QString fileKindName(std::string_view folder) {
    for (const FileKind& kind : kinds) {
        if (folder == kind.folder) return QCoreApplication::translate(context, kind.name);
    }
    return QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size()));
}

QString fileKindFolderList() {
    QStringList entries;
    for (const FileKind& kind : kinds) {
        const QString name = QCoreApplication::translate(context, kind.name);
        const QString folder = QString::fromLatin1(kind.folder);
        // The folder keeps its name in every language: where the kind reads otherwise, the user
        // still learns which folder to look in.
        entries << (name.compare(folder, Qt::CaseInsensitive) == 0 ? name
                                                                   : QStringLiteral("%1 (%2)").arg(name, folder));
    }
    return QLocale().createSeparatedList(entries);
}

}  // namespace zandrel::gui

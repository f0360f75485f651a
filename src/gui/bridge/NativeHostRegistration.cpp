// Native-messaging registration: Chrome, Chromium and Edge start the host only through a manifest
// in their own NativeMessagingHosts folder, so the program writes it there at every start, for
// each of them that has a configuration folder (is in use for this user).
#include "gui/bridge/BrowserBridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/media/media_tools.h"
#include "engine/util/logger.h"
#include "platform/session.h"

namespace zandrel::gui {

namespace {

// The browsers' own folders under the user's configuration folder.
constexpr const char* browserFolders[] = {"google-chrome", "chromium", "microsoft-edge"};

QByteArray manifestText() {
    const QString host = QCoreApplication::applicationDirPath() + "/" +
                         QString::fromUtf8(engine::native_host_program_name.data(),
                                           static_cast<qsizetype>(engine::native_host_program_name.size()));
    const QJsonObject manifest{
        {"allowed_origins", QJsonArray{QStringLiteral("chrome-extension://%1/").arg(BrowserBridge::extensionId)}},
        {"description", "Zandrel Native Messaging Host"},
        {"name", BrowserBridge::nativeHostName},
        {"path", QDir::toNativeSeparators(host)},
        {"type", "stdio"},
    };
    return QJsonDocument(manifest).toJson(QJsonDocument::Indented);
}

// Through a temporary twin and a rename, so that a browser never reads half a manifest.
bool writeManifest(const QString& folder, const QByteArray& text) {
    QDir().mkpath(folder);
    QSaveFile file(folder + "/" + BrowserBridge::nativeHostName + ".json");
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

}  // namespace

// The Chrome Web Store page serves Edge too once it allows extensions from other stores.
QString BrowserBridge::extensionStorePage() {
    return QStringLiteral("https://chromewebstore.google.com/detail/%1").arg(extensionId);
}

bool BrowserBridge::registerNativeHost() {
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QByteArray text = manifestText();
    if (dataDir.isEmpty() || !writeManifest(dataDir, text)) return false;
    const QString config = QFile::decodeName(platform::user_config_home().c_str());
    if (config.isEmpty()) return true;
    for (const char* browser : browserFolders) {
        // A browser that was never started here has no folder: making one would make it look in use.
        if (!QFileInfo(config + "/" + browser).isDir()) continue;
        const QString folder = config + "/" + browser + "/NativeMessagingHosts";
        // The browser keeps whatever it had; the program runs on either way.
        if (!writeManifest(folder, text)) ZLOG_WRN("Could not register the native host in {}", folder.toStdString());
    }
    return true;
}

}  // namespace zandrel::gui

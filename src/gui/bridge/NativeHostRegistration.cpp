// Native-messaging registration: Chrome, Chromium and Edge start the host only through a manifest
// in their own NativeMessagingHosts folder, so the program writes it there at every start, for
// each of them that is installed or in use for this user.
#include "gui/bridge/BrowserBridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>

#include "engine/media/media_tools.h"
#include "engine/util/logger.h"
#include "platform/session.h"

namespace zandrel::gui {

namespace {

struct Browser {
    const char* folder;                   // its own, under the user's configuration folder
    std::array<const char*, 2> programs;  // the names its packages put on PATH
};
constexpr Browser browsers[] = {
    {"google-chrome", {"google-chrome", "google-chrome-stable"}},
    {"chromium", {"chromium", "chromium-browser"}},
    {"microsoft-edge", {"microsoft-edge", "microsoft-edge-stable"}},
};

// In use (its folder exists) or installed (its program is on PATH). A browser installed but never
// started yet counts: the extension it installs at its first start must find the host at once.
bool present(const Browser& browser, const QString& config) {
    if (QFileInfo(config + "/" + browser.folder).isDir()) return true;
    return std::ranges::any_of(browser.programs, [](const char* program) {
        return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
    });
}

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
    for (const Browser& browser : browsers) {
        // Neither installed nor used: a folder made for it would only make it look in use.
        if (!present(browser, config)) continue;
        const QString folder = config + "/" + browser.folder + "/NativeMessagingHosts";
        // The browser keeps whatever it had; the program runs on either way.
        if (!writeManifest(folder, text)) ZLOG_WRN("Could not register the native host in {}", folder.toStdString());
    }
    return true;
}

}  // namespace zandrel::gui

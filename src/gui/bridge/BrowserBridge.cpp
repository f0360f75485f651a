// The local socket server and its framing: a 4-byte little-endian length, then a JSON object.
#include "gui/bridge/BrowserBridge.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QtEndian>

#include "engine/downloads/download_manager.h"
#include "engine/util/logger.h"
#include "gui/SettingsKeys.h"
#include "platform/local_socket.h"
#include "platform/session.h"

#include <QSettings>

namespace zandrel::gui {

namespace {

QString defaultServerPath() {
    auto path = platform::bridge_socket_path();
    if (!path) {
        ZLOG_ERR("Browser bridge failed: {}", path.error().to_string());
        return {};
    }
    return QString::fromStdString(path->string());
}

}  // namespace

BrowserBridge::BrowserBridge(std::shared_ptr<engine::DownloadManager> manager_, QWidget* mainWindow_, QObject* parent)
    : QObject(parent),
      manager(std::move(manager_)),
      mainWindow(mainWindow_),
      server(new QLocalServer(this)),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &BrowserBridge::onNewConnection);
}

BrowserBridge::~BrowserBridge() {
    // A listing still running goes with its whole process group, not only the tool itself.
    for (QProcess* process : findChildren<QProcess*>()) killToolGroup(process);
}

bool BrowserBridge::start(const QString& name) {
    const QString path = name.isEmpty() ? defaultServerPath() : name;
    if (path.isEmpty()) return false;
    // Only a socket file that nobody answers on is left over. A living server keeps its own: the
    // listen below would replace its file.
    if (platform::local_socket_answers(path.toStdString())) {
        ZLOG_ERR("Browser bridge failed: another program already answers on {}", path.toStdString());
        return false;
    }
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        ZLOG_ERR("Browser bridge failed: {}", server->errorString().toStdString());
        return false;
    }
    return true;
}

QString BrowserBridge::serverPath() const { return server->fullServerName(); }

bool BrowserBridge::integrationEnabled() {
    return QSettings().value(key::browserIntegration, key::browserIntegrationDefault).toBool();
}

QString BrowserBridge::gateText() {
    return QCoreApplication::translate("BrowserBridge", "Tarayıcı desteği Zandrel seçeneklerinde kapalı");
}

QJsonObject BrowserBridge::errorReply(const QString& text) { return QJsonObject{{"error", text}}; }

void BrowserBridge::onNewConnection() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        // The socket file's mode is not enough: only this user's own processes may talk to us.
        if (!platform::peer_is_current_user(static_cast<int>(socket->socketDescriptor()))) {
            const auto uid = platform::peer_uid(static_cast<int>(socket->socketDescriptor()));
            ZLOG_WRN("Browser bridge refused a connection of another user (uid {})",
                     uid ? std::to_string(*uid) : std::string("unknown"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        buffers.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { processIncoming(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { onSocketDisconnected(socket); });
    }
}

void BrowserBridge::onSocketDisconnected(QLocalSocket* socket) {
    buffers.remove(socket);
    socket->deleteLater();
}

void BrowserBridge::processIncoming(QLocalSocket* socket) {
    auto entry = buffers.find(socket);
    if (entry == buffers.end()) return;
    entry->append(socket->readAll());
    while (true) {
        entry = buffers.find(socket);  // a handler may have closed the connection
        if (entry == buffers.end() || entry->size() < 4) return;
        const quint32 length = qFromLittleEndian<quint32>(entry->constData());
        if (length > maxFrameLength) {
            // The buffer goes with the disconnection; nothing more is read or answered.
            buffers.remove(socket);
            socket->abort();
            return;
        }
        if (entry->size() < 4 + static_cast<qsizetype>(length)) return;
        const QByteArray body = entry->mid(4, length);
        entry->remove(0, 4 + static_cast<qsizetype>(length));

        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            sendReply(socket, errorReply(QStringLiteral("Invalid JSON")));
            continue;
        }
        dispatch(socket, document.object());
    }
}

void BrowserBridge::dispatch(QLocalSocket* socket, const QJsonObject& request) {
    const QString action = request.value("action").toString();
    if (action == QLatin1String("get_media_formats")) return getMediaFormats(socket, request);
    if (action == QLatin1String("add_download")) return addDownload(socket, request);
    sendReply(socket, handleRequest(request));
}

void BrowserBridge::sendReply(QLocalSocket* socket, const QJsonObject& reply) {
    const QByteArray body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    char length[4];
    qToLittleEndian<quint32>(static_cast<quint32>(body.size()), length);
    socket->write(length, sizeof length);
    socket->write(body);
    socket->flush();
}

}  // namespace zandrel::gui

// The local socket server and its framing: a 4-byte little-endian length, then a JSON object.
#include "gui/bridge/BrowserBridge.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <utility>

#include "engine/downloads/download_manager.h"
#include "engine/util/logger.h"
#include "gui/settings/Settings.h"
#include "platform/local_socket.h"
#include "platform/session.h"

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

BrowserBridge::BrowserBridge(std::shared_ptr<engine::DownloadManager> manager_, QWidget* mainWindow_, BridgeUi ui,
                             QObject* parent)
    : QObject(parent),
      manager(std::move(manager_)),
      mainWindow(mainWindow_),
      ui_(std::move(ui)),
      server(new QLocalServer(this)),
      relisten_(new QTimer(this)),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &BrowserBridge::onNewConnection);
    // The server drops its listening notifier when it closes itself; that is the only sign of it.
    server->installEventFilter(this);
    relisten_->setSingleShot(true);
    relisten_->setInterval(250);
    connect(relisten_, &QTimer::timeout, this, &BrowserBridge::retryListening);
}

// A listing still running goes with its runner, a child of the bridge, and its whole process group.
BrowserBridge::~BrowserBridge() = default;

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
    path_ = path;
    return true;
}

bool BrowserBridge::eventFilter(QObject* watched, QEvent* event) {
    if (watched == server && event->type() == QEvent::ChildRemoved) onServerChildRemoved();
    return QObject::eventFilter(watched, event);
}

void BrowserBridge::onServerChildRemoved() {
    if (path_.isEmpty() || server->isListening() || relisten_->isActive()) return;
    ZLOG_WRN("Browser bridge stopped listening ({}); listening again on {}", server->errorString().toStdString(),
             path_.toStdString());
    retryListening();
}

void BrowserBridge::retryListening() {
    if (server->isListening()) return;
    // Another start of the program may have taken the path meanwhile: it keeps it.
    if (platform::local_socket_answers(path_.toStdString())) {
        ZLOG_ERR("Browser bridge failed: another program already answers on {}", path_.toStdString());
        path_.clear();
        return;
    }
    // A file is removed only once listening got as far as finding it there: while descriptors are
    // short, the check above cannot connect and would take a living server for a dead one.
    if (!server->listen(path_) && server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(path_);
        (void)server->listen(path_);
    }
    if (server->isListening()) {
        ZLOG_WRN("Browser bridge listens again on {}", path_.toStdString());
        return;
    }
    // Most likely still out of descriptors: try again shortly, without a line each time.
    relisten_->start();
}

QString BrowserBridge::serverPath() const { return server->fullServerName(); }

bool BrowserBridge::integrationEnabled() { return setting::browserIntegration.get(); }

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
        // Idle connections must neither use up the program's descriptors nor lock the browser out:
        // the newcomer takes the place of the one idle longest.
        if (connections.size() >= limits_.connections) {
            if (!tableFull_) {
                ZLOG_WRN("Browser bridge has {} connections open: the one idle longest makes room", connections.size());
            }
            tableFull_ = true;
            if (!closeIdlestConnection()) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
        } else {
            tableFull_ = false;
        }
        auto* partialFrame = new QTimer(socket);
        partialFrame->setSingleShot(true);
        partialFrame->setInterval(limits_.partialFrame);
        connect(partialFrame, &QTimer::timeout, this,
                [this, socket] { dropClient(socket, "a request did not arrive in full in time"); });
        connections.insert(socket, Connection{QByteArray(), partialFrame, 0, ++activity_});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { processIncoming(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { onSocketDisconnected(socket); });
    }
}

void BrowserBridge::onSocketDisconnected(QLocalSocket* socket) {
    connections.remove(socket);
    socket->deleteLater();
}

void BrowserBridge::dropClient(QLocalSocket* socket, const char* reason) {
    connections.remove(socket);
    if (reason != nullptr) ZLOG_WRN("Browser bridge dropped a client: {}", reason);
    socket->abort();
    socket->deleteLater();
}

bool BrowserBridge::closeIdlestConnection() {
    // One that waits for nothing goes before one that waits for an answer (which would be lost);
    // one whose frame is still arriving is not idle, and its frame has a time limit anyway.
    QLocalSocket* idlest = nullptr;
    std::pair<bool, quint64> rank;
    for (auto it = connections.cbegin(); it != connections.cend(); ++it) {
        const Connection& c = it.value();
        if (!c.buffer.isEmpty()) continue;
        const std::pair<bool, quint64> mine{c.unanswered > 0, c.lastActive};
        if (idlest == nullptr || mine < rank) {
            idlest = it.key();
            rank = mine;
        }
    }
    if (idlest == nullptr) return false;
    dropClient(idlest, nullptr);
    return true;
}

void BrowserBridge::processIncoming(QLocalSocket* socket) {
    auto entry = connections.find(socket);
    if (entry == connections.end()) return;
    entry->buffer.append(socket->readAll());
    bool answered = false;
    while (true) {
        entry = connections.find(socket);  // a handler may have closed the connection
        if (entry == connections.end()) return;
        QByteArray& buffer = entry->buffer;
        if (buffer.size() < 4) break;
        const quint32 length = qFromLittleEndian<quint32>(buffer.constData());
        if (length > maxFrameLength) {
            // Nothing more is read or answered.
            dropClient(socket, nullptr);
            return;
        }
        if (buffer.size() < 4 + static_cast<qsizetype>(length)) break;
        const QByteArray body = buffer.mid(4, length);
        buffer.remove(0, 4 + static_cast<qsizetype>(length));
        answered = true;
        ++entry->unanswered;
        entry->lastActive = ++activity_;

        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            sendReply(socket, errorReply(QStringLiteral("Invalid JSON")));
            continue;
        }
        dispatch(socket, document.object());
    }
    // The frame in front has its time from its first byte on; trickling it in buys none.
    if (entry->buffer.isEmpty()) {
        entry->buffer = QByteArray();  // gives back what a large frame took
        entry->partialFrame->stop();
    } else if (answered || !entry->partialFrame->isActive()) {
        entry->partialFrame->start();
    }
}
void BrowserBridge::dispatch(QLocalSocket* socket, const QJsonObject& request) {
    const QString action = request.value("action").toString();
    if (action == QLatin1String("get_media_formats")) return getMediaFormats(socket, request);
    if (action == QLatin1String("add_download")) return addDownload(socket, request);
    sendReply(socket, handleRequest(request));
}

void writeBridgeFrame(QIODevice& device, const QByteArray& body) {
    char length[4];
    qToLittleEndian<quint32>(static_cast<quint32>(body.size()), length);
    device.write(length, sizeof length);
    device.write(body);
}

void BrowserBridge::sendReply(QLocalSocket* socket, const QJsonObject& reply) {
    QByteArray body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    if (body.size() > static_cast<qsizetype>(maxFrameLength)) {
        // The host takes a longer frame for a broken connection, so the browser would get nothing.
        ZLOG_WRN("Browser bridge reply of {} bytes is too large to send", body.size());
        body = QJsonDocument(errorReply(QStringLiteral("Reply too large"))).toJson(QJsonDocument::Compact);
    }
    writeBridgeFrame(*socket, body);
    socket->flush();
    if (auto entry = connections.find(socket); entry != connections.end()) {
        entry->unanswered = std::max(0, entry->unanswered - 1);
        entry->lastActive = ++activity_;
    }
    if (socket->bytesToWrite() > limits_.unsentBytes) dropClient(socket, "it does not read its replies");
}

}  // namespace zandrel::gui

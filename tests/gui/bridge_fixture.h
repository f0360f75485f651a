#pragma once

// The bridge on a socket of its own, with the real manager and main window, and a raw client.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QJsonDocument>

#include <cstring>
#include <optional>

#include "gui/bridge/BrowserBridge.h"
#include "gui/window/MainWindow.h"
#include "gui_fixture.h"
#include "platform/unique_fd.h"

namespace zandrel::test {

using namespace std::chrono_literals;

inline std::string frame(const std::string& body) {
    const auto n = static_cast<uint32_t>(body.size());
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((n >> (8 * i)) & 0xff);  // little-endian
    return out + body;
}

// A plain AF_UNIX client that never blocks the GUI thread: while it waits, Qt's events run, so the
// bridge in the same thread can answer.
class RawClient {
public:
    explicit RawClient(const QString& path) {
        fd_.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
        connected_ = ::connect(fd_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    bool connected() const { return connected_; }

    void send(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd_.get(), bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n > 0) done += static_cast<size_t>(n);
            else if (n < 0 && errno != EAGAIN)
                return;  // the bridge closed the connection
            else
                QTest::qWait(1);
        }
    }
    void request(const std::string& body) { send(frame(body)); }
    void send(const QJsonObject& body) { request(QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString()); }

    // The body of the next reply frame; empty when the connection ended or the time ran out first.
    std::optional<std::string> reply(std::chrono::milliseconds timeout = 10s) {
        std::optional<std::string> body;
        waitUntil(
            [&] {
                pump();
                if (buffer_.size() >= 4) {
                    uint32_t n = 0;
                    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(buffer_[i]);
                    if (buffer_.size() >= 4 + n) {
                        body = buffer_.substr(4, n);
                        buffer_.erase(0, 4 + n);
                        return true;
                    }
                }
                return closed_;
            },
            timeout);
        return body;
    }
    // The next reply as an object; empty when none came.
    std::optional<QJsonObject> replyJson(std::chrono::milliseconds timeout = 20s) {
        const auto body = reply(timeout);
        if (!body) return std::nullopt;
        return QJsonDocument::fromJson(QByteArray::fromStdString(*body)).object();
    }
    QJsonObject replyObject() {
        const auto body = reply();
        return body ? QJsonDocument::fromJson(QByteArray::fromStdString(*body)).object() : QJsonObject{};
    }
    // True once the bridge closed the connection; bytes that arrived count against it.
    bool closedWithoutReply(std::chrono::milliseconds timeout = 10s) {
        waitUntil(
            [&] {
                pump();
                return closed_;
            },
            timeout);
        return closed_ && buffer_.empty();
    }
    // Nothing arrives within `quiet`, and the connection stays open.
    bool silentFor(std::chrono::milliseconds quiet) {
        QTest::qWait(static_cast<int>(quiet.count()));
        pump();
        return buffer_.empty() && !closed_;
    }
    void close() { fd_.reset(); }
    // True once the bridge closed its end; `received` tells whether any byte came before.
    bool ended() {
        pump();
        return closed_;
    }
    bool received() const { return !buffer_.empty(); }
    // Ends our sending side only: the bridge sees the client go, we still see what it writes.
    void shutdownSending() const { ::shutdown(fd_.get(), SHUT_WR); }

private:
    void pump() {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::recv(fd_.get(), chunk, sizeof chunk, 0);
            if (n > 0) buffer_.append(chunk, static_cast<size_t>(n));
            else {
                if (n == 0 || errno != EAGAIN) closed_ = true;
                return;
            }
        }
    }
    platform::UniqueFd fd_;
    bool connected_ = false;
    bool closed_ = false;
    std::string buffer_;
};

class Bridge : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        QSettings().clear();
        window = std::make_unique<gui::MainWindow>(manager, database);
        bridge = std::make_unique<gui::BrowserBridge>(manager, window.get(), window->bridgeUi());
        bridge->setDesktopOpener([this](const QUrl& url) {
            opened.push_back(url);
            return openerWorks;
        });
        socketPath = QString::fromStdString((dir.path() / "ZandrelBridge").string());
        ASSERT_TRUE(bridge->start(socketPath));
    }
    void TearDown() override {
        bridge.reset();
        window.reset();
        QSettings().clear();
        ManagerFixture::TearDown();
    }
    std::string ask(const std::string& body) {
        RawClient client(socketPath);
        EXPECT_TRUE(client.connected());
        client.request(body);
        return client.reply().value_or("<no reply>");
    }

    std::unique_ptr<gui::MainWindow> window;
    std::unique_ptr<gui::BrowserBridge> bridge;
    QString socketPath;
    std::vector<QUrl> opened;
    bool openerWorks = true;
};

}  // namespace zandrel::test

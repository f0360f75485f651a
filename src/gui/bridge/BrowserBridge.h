#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "gui/bridge/BridgeUi.h"

template <typename T>
class QFutureWatcher;
class QLocalServer;
class QLocalSocket;
class QTemporaryFile;
class QTimer;
class QWidget;

namespace zandrel::engine {
class DownloadManager;
class DownloadTask;
struct ListingResult;
}  // namespace zandrel::engine

namespace zandrel::gui {

struct ProbeOutcome;

// The program's end of the browser integration: answers framed JSON requests from the native host
// and from a second start of the program on the local socket "ZandrelBridge". Everything runs on
// the GUI thread.
// Writes one frame of the bridge: the body's length in 4 bytes, little-endian, then the body.
void writeBridgeFrame(QIODevice& device, const QByteArray& body);

class BrowserBridge : public QObject {
    Q_OBJECT

public:
    // The largest frame body a client may announce, and the largest reply the host relays.
    static constexpr quint32 maxFrameLength = 1048576;
    // How long a media-format listing may run.
    static constexpr std::chrono::milliseconds formatsTimeout{60000};

    // What one client may hold of the program: a browser needs one connection and a few small
    // replies, so anything far beyond that is a stuck or hostile client.
    struct Limits {
        // Open connections; one more closes the one idle longest, or itself when none is idle.
        int connections = 64;
        // Replies written but not yet read by the client; beyond this the client is dropped.
        qint64 unsentBytes = 4 * 1024 * 1024;
        // Time for a frame that has begun to arrive in full; then the client is dropped.
        std::chrono::milliseconds partialFrame{15000};
        // Media-format listings at once; one more is answered with the busy text.
        int listings = 3;
        // Windows the browser's requests open at once (a download's or a playlist's); the requests
        // behind them wait their turn, one window opening as another closes.
        int windows = 3;
        // Requests waiting for their probe or their window; one more is refused at once.
        int waiting = 1000;
        // Links probed at once.
        int probes = 4;
    };

    // Opens a local file or folder URL with the desktop; true when the desktop took it.
    using DesktopOpener = std::function<bool(const QUrl&)>;

    // `ui` shows what the bridge asks the user; `mainWindow` is raised and opens the settings.
    BrowserBridge(std::shared_ptr<engine::DownloadManager> manager, QWidget* mainWindow, BridgeUi ui,
                  QObject* parent = nullptr);
    ~BrowserBridge() override;

    // Listens on `name`: a full socket path, or the user's "ZandrelBridge" socket when empty.
    bool start(const QString& name = {});

    // The server's full socket path once listening.
    QString serverPath() const;

    // Tests replace the desktop so that no real application opens.
    void setDesktopOpener(DesktopOpener opener) { opener_ = std::move(opener); }
    // Tests point the media-format listing at another program folder and a shorter time-out.
    void setProgramDir(const std::filesystem::path& dir) { programDir_ = dir; }
    void setFormatsTimeout(std::chrono::milliseconds timeout) { formatsTimeout_ = timeout; }
    // Tests drive the came-back tracker's clock (milliseconds since 1970) instead of waiting.
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }
    // Tests shrink the limits so that a flood is short.
    void setLimits(const Limits& limits) { limits_ = limits; }

    // True when `link` was handed back to the browser less than 4 s ago; with `record`, notes
    // that it is handed back now.
    bool recentlyHandedBack(const QString& link, bool record);

    // The extension that may start the native host, and the host's name in its manifest.
    static constexpr const char* extensionId = "komdpbmenillpabfedibnfbldbdlopij";
    static constexpr const char* nativeHostName = "com.zandrel.native";
    // The extension's store page.
    static QString extensionStorePage();
    // Writes the host's manifest, naming the host beside this program, into the data folder and
    // each browser's NativeMessagingHosts folder. False only when the data folder's copy cannot be
    // written; the browsers' copies are then left as they were.
    static bool registerNativeHost();

    static bool integrationEnabled();
    // The text sent when the user switched the integration off.
    static QString gateText();

    QJsonObject handleRequest(const QJsonObject& request);
    QJsonObject controlDownload(const QString& action, const QByteArray& id);
    QJsonObject openPath(const QString& action, const QString& path);
    static QJsonObject taskToJson(const engine::DownloadTask& task);
    static QJsonObject errorReply(const QString& text);
    // The "get_downloads" reply: every download, or when that would not fit in one frame, the
    // newest that fit (still in the order of adding), marked "truncated".
    QJsonObject downloadsReply() const;
    // Writes one frame; a client whose unread replies pass the limit is dropped instead.
    void sendReply(QLocalSocket* socket, const QJsonObject& reply);

    // The address a media request stands for: the embedding page for media on a social network's
    // content hosts, else the request's own "url".
    static QUrl mediaSourceUrl(const QJsonObject& request);
    // Ranks yt-dlp's information object into the option list and title, or an error reply.
    static QJsonObject buildFormatOptions(const QJsonObject& info);

signals:
    void browserConnected();

private slots:
    void onNewConnection();

private:
    // One open connection: the bytes of frames still arriving, the time the one in front has, the
    // requests not answered yet, and when it was last busy (a count, not a time: later is larger).
    struct Connection {
        QByteArray buffer;
        QTimer* partialFrame = nullptr;
        int unanswered = 0;
        quint64 lastActive = 0;
    };

    bool listen();
    // Listening again after the server closed itself (it does so when an accept fails, for
    // instance when the program ran out of file descriptors).
    void onServerChildRemoved();
    void retryListening();
    void processIncoming(QLocalSocket* socket);
    void onSocketDisconnected(QLocalSocket* socket);
    void dropClient(QLocalSocket* socket, const char* reason);
    // Closes the connection idle longest (no frame arriving), one with nothing left to answer
    // first; false when every connection has a frame arriving.
    bool closeIdlestConnection();
    // Shows the one settings window: a repeated request raises the open one.
    void showSettings();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dispatch(QLocalSocket* socket, const QJsonObject& request);

    // Opens the window a request from the browser waits for; the window, or none.
    using OpenWindow = std::function<QWidget*()>;
    // A link that waits for its probe, and whom to answer when it ends.
    struct PendingProbe {
        engine::DownloadInfo info;
        QPointer<QLocalSocket> socket;
        QString type;
    };

    void addDownload(QLocalSocket* socket, const QJsonObject& request);
    void startProbes();
    void onProbeFinished(QFutureWatcher<ProbeOutcome>* watcher, QPointer<QLocalSocket> socket, const QString& type);
    // Requests from the browser that have not reached their window yet.
    int waitingRequests() const;
    // False, logged once a burst, when no further request may wait.
    bool roomForAnotherRequest();
    static QString tooManyWaitingText();
    void confirm(OpenWindow open);
    void openConfirmations();
    QJsonObject addMediaDownload(const QJsonObject& request);
    QJsonObject addPlaylist(const QJsonObject& request);

    void getMediaFormats(QLocalSocket* socket, const QJsonObject& request);
    void onFormatsListed(QPointer<QLocalSocket> socket, const engine::ListingResult& result);
    void onFormatsParsed(QFutureWatcher<QJsonObject>* watcher, QPointer<QLocalSocket> socket);
    void endListing(QPointer<QLocalSocket> socket, const QJsonObject& reply);

    std::shared_ptr<engine::DownloadManager> manager;
    QWidget* mainWindow;
    BridgeUi ui_;
    QLocalServer* server;
    QHash<QLocalSocket*, Connection> connections;
    QString path_;  // where the server listens once started
    QTimer* relisten_;
    bool tableFull_ = false;  // at the connection limit: logged once, not per connection
    quint64 activity_ = 0;
    bool settingsQueued_ = false;
    int listings_ = 0;
    std::deque<PendingProbe> probes_;
    int probing_ = 0;
    std::deque<OpenWindow> confirmations_;
    int windowsOpen_ = 0;
    bool refusingDownloads_ = false;  // logged once, not per refused download
    Limits limits_;

    DesktopOpener opener_;
    std::filesystem::path programDir_;
    std::chrono::milliseconds formatsTimeout_ = formatsTimeout;
    std::function<qint64()> clock_;
};

}  // namespace zandrel::gui

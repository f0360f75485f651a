#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QUrl>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

template <typename T>
class QFutureWatcher;
class QLocalServer;
class QLocalSocket;
class QTemporaryFile;
class QWidget;

namespace zandrel::engine {
class DownloadManager;
class DownloadTask;
}  // namespace zandrel::engine

namespace zandrel::gui {

struct ProbeOutcome;

// The program's end of the browser integration: answers framed JSON requests from the native host
// and from a second start of the program on the local socket "ZandrelBridge". Everything runs on
// the GUI thread.
// Kills a running media-format listing and every process it started.
void killToolGroup(QProcess* process);

class BrowserBridge : public QObject {
    Q_OBJECT

public:
    // The largest frame body a client may announce.
    static constexpr quint32 maxFrameLength = 1048576;
    // How long a media-format listing may run.
    static constexpr std::chrono::milliseconds formatsTimeout{60000};

    // Opens a local file or folder URL with the desktop; true when the desktop took it.
    using DesktopOpener = std::function<bool(const QUrl&)>;

    BrowserBridge(std::shared_ptr<engine::DownloadManager> manager, QWidget* mainWindow, QObject* parent = nullptr);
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

    // True when `link` was handed back to the browser less than 4 s ago; with `record`, notes
    // that it is handed back now.
    bool recentlyHandedBack(const QString& link, bool record);

    // The extension that may start the native host, and the host's name in its manifest.
    static constexpr const char* extensionId = "komdpbmenillpabfedibnfbldbdlopij";
    static constexpr const char* nativeHostName = "com.zandrel.native";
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
    static void sendReply(QLocalSocket* socket, const QJsonObject& reply);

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
    void processIncoming(QLocalSocket* socket);
    void onSocketDisconnected(QLocalSocket* socket);
    void dispatch(QLocalSocket* socket, const QJsonObject& request);

    void addDownload(QLocalSocket* socket, const QJsonObject& request);
    void onProbeFinished(QFutureWatcher<ProbeOutcome>* watcher, QPointer<QLocalSocket> socket, const QString& type);
    QJsonObject addMediaDownload(const QJsonObject& request);
    QJsonObject addPlaylist(const QJsonObject& request);

    void getMediaFormats(QLocalSocket* socket, const QJsonObject& request);
    void onFormatsProcessFinished(QProcess* process, QPointer<QLocalSocket> socket, int exitCode);
    void onFormatsProcessError(QProcess* process, QPointer<QLocalSocket> socket, QProcess::ProcessError error);

    std::shared_ptr<engine::DownloadManager> manager;
    QWidget* mainWindow;
    QLocalServer* server;
    QHash<QLocalSocket*, QByteArray> buffers;

    DesktopOpener opener_;
    std::filesystem::path programDir_;
    std::chrono::milliseconds formatsTimeout_ = formatsTimeout;
    std::function<qint64()> clock_;
};

}  // namespace zandrel::gui

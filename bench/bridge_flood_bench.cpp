// The bridge under floods, in a program limited to 1024 descriptors: how soon after 1100 idle
// connections went away a "ping" is answered, and how soon while 300 "open_settings" requests
// arrived in one write, with how many settings windows open; then 2000 "add_download" requests in
// one write, with the longest "ping" while they are answered, the most confirmation windows open
// at once and the resident memory before and after. The bridge and the main window run here
// offscreen in a private home; the clients, and the HTTP server their links name, are a child
// process with descriptors of its own.
//   bridge_flood_bench [CONNECTIONS] [SETTINGS_REQUESTS] [DOWNLOAD_REQUESTS]
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/downloads/download_manager.h"
#include "engine/store/download_database.h"
#include "engine/util/logger.h"
#include "gui/bridge/BrowserBridge.h"
#include "gui/dialogs/DownloadInfoDialog.h"
#include "gui/dialogs/SettingsDialog.h"
#include "gui/platform/SettingsFormat.h"
#include "gui/window/MainWindow.h"

using namespace zandrel;
using Clock = std::chrono::steady_clock;

namespace {

// The body goes out behind a four-byte length, lowest byte first. The 17-byte {"action":"ping"}
// becomes 11 00 00 00 and then the text, 21 bytes in all; a 300-byte body would start with 2C 01
// 00 00.
std::string frame(const std::string& body) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((body.size() >> (8 * i)) & 0xff);
    return out + body;
}

int connectTo(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // At most size - 1 bytes are copied, so the last byte of the zeroed address stays as the
    // terminator. The path main() builds is 53 characters long, well within sun_path.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // send() may take only part of a long flood, hence the loop. MSG_NOSIGNAL turns a peer
        // that has closed into an error return, where SIGPIPE would end the process.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads `count` reply frames, each within `timeout`; false when one did not come.
bool readReplies(int fd, int count, std::chrono::milliseconds timeout) {
    std::string buffer;
    char chunk[65536];
    while (count > 0) {
        // One recv() can bring many replies or a piece of one, so every complete frame is taken
        // out before waiting for more bytes.
        while (buffer.size() >= 4) {
            uint32_t n = 0;
            // Rebuilds the length from the highest byte down: 2C 01 00 00 goes through 0, 0 and 1
            // to 0x12C, which is 300.
            for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(buffer[i]);
            if (buffer.size() < 4 + n) break;
            buffer.erase(0, 4 + n);
            // Bytes behind the last counted reply are lost with the local buffer, so a caller must
            // not go on reading this connection. Both callers close it next; readReply() is the
            // one for reading on.
            if (--count == 0) return true;
        }
        pollfd p{fd, POLLIN, 0};
        // The timeout starts anew with each wait, so it bounds the silence between two arrivals
        // and not the whole call.
        if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
    }
    return true;
}

// Milliseconds until a new connection's "ping" is answered, trying again until `limit`.
double msUntilPing(const std::string& path, std::chrono::seconds limit) {
    // The clock covers failed tries too: refused connections, waits of up to a second for a reply
    // and the 10 ms pauses. The limit is checked only between tries, so the last one can run past
    // it. -1 means that no try succeeded.
    const auto start = Clock::now();
    while (Clock::now() - start < limit) {
        const int fd = connectTo(path);
        if (fd >= 0) {
            const bool answered = writeAll(fd, frame(R"({"action":"ping"})")) &&
                                  readReplies(fd, 1, std::chrono::seconds(1));
            ::close(fd);
            if (answered) return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        ::usleep(10000);
    }
    return -1;
}

// Reads one reply frame's body within `timeout`; empty when none came.
std::optional<std::string> readReply(int fd, std::string& buffer, std::chrono::milliseconds timeout) {
    char chunk[65536];
    for (;;) {
        // The buffer belongs to the caller and must be passed again for the same connection. When
        // one recv() brings three replies, the first is returned and the next two calls are served
        // from the buffer without touching the socket.
        if (buffer.size() >= 4) {
            uint32_t n = 0;
            for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(buffer[i]);
            if (buffer.size() >= 4 + n) {
                std::string body = buffer.substr(4, n);
                buffer.erase(0, 4 + n);
                return body;
            }
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // A closed connection and a timeout both end as nullopt; the caller cannot tell them
        // apart. A reply with an empty body is still a value.
        if (n <= 0) return std::nullopt;
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

// The server the links name: every request gets the same small file, as a real one would send it.
int serveFiles() {
    // The port is left at zero, so the kernel picks a free one and getsockname() reads it back for
    // the return value. Binding to the loopback address keeps the server local to this machine.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 128) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return -1;
    // The thread outlives this function, so it captures the listener by value. It serves one
    // connection at a time and runs until the child process exits.
    std::thread([listener] {
        const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
            "Content-Length: 1000\r\nConnection: close\r\n\r\n" +
            std::string(1000, 'x');
        for (;;) {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::string request;
            char chunk[4096];
            // The request is read to its blank line before the answer goes out. Closing a TCP
            // socket with unread input can send a reset, which may cut off the answer at the other
            // end.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0) break;
                request.append(chunk, static_cast<size_t>(n));
            }
            (void)writeAll(fd, answer);
            ::close(fd);
        }
    }).detach();
    return ntohs(address.sin_port);
}

// Sends `count` add_download requests in one write, pings on a connection of its own every 20 ms
// until all are answered, and says how that went.
std::string floodDownloads(const std::string& path, int count, int port) {
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/file.bin";
    std::string flood;
    // The URL is put in without JSON escaping, which works because it holds no quote or backslash.
    // All the requests name the same link.
    for (int i = 0; i < count; ++i) flood += frame(R"({"action":"add_download","url":")" + url + "\"}");
    const int fd = connectTo(path);
    if (fd < 0 || !writeAll(fd, flood)) return "downloads=" + std::to_string(count) + " connected=0\n";
    // Starts only when the socket has taken the whole flood, so replies_ms leaves out the time
    // spent sending it.
    const auto start = Clock::now();
    // Pings need their own connection: on the flooded one they would queue in the byte stream
    // behind every add_download and measure the backlog instead.
    const int pinger = connectTo(path);
    std::string buffer, pingBuffer;
    int replies = 0, refused = 0, pings = 0, unanswered = 0;
    double worstPing = 0;
    auto nextPing = Clock::now();
    // After 120 s the loop gives up, and the result line then shows fewer replies than downloads.
    while (replies < count && Clock::now() - start < std::chrono::seconds(120)) {
        if (Clock::now() >= nextPing) {
            const auto sent = Clock::now();
            const bool answered = writeAll(pinger, frame(R"({"action":"ping"})")) &&
                                  readReply(pinger, pingBuffer, std::chrono::seconds(5));
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
            ++pings;
            if (!answered) ++unanswered;
            // An unanswered ping counts here as well, with the time it was waited for, up to about
            // five seconds.
            worstPing = std::max(worstPing, ms);
            // Counted from the sending, not from the answer: after a ping that took 50 ms the next
            // one is due at once, on the following pass.
            nextPing = sent + std::chrono::milliseconds(20);
        }
        // Takes at most one reply per pass and waits no longer than a ping interval for it, so a
        // quiet flood connection does not hold up the pings.
        if (const auto body = readReply(fd, buffer, std::chrono::milliseconds(20))) {
            ++replies;
            // A plain text search, not a JSON parse: any reply holding the quoted word "error"
            // counts as refused.
            if (body->find("\"error\"") != std::string::npos) ++refused;
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ::close(fd);
    ::close(pinger);
    return "downloads=" + std::to_string(count) + " replies=" + std::to_string(replies) +
           " refused=" + std::to_string(refused) + " replies_ms=" + std::to_string(ms) +
           " pings=" + std::to_string(pings) + " unanswered_pings=" + std::to_string(unanswered) +
           " worst_ping_ms=" + std::to_string(worstPing) + "\n";
}

// The clients' side, in a child without Qt: one command byte at a time from the parent, one line back.
void runClients(int control, const std::string& path, int connections, int settings, int downloads) {
    // Holding 1100 connections takes more descriptors than a soft limit of 1024 allows, so the
    // child raises its own to the hard limit. Limits belong to a process, so the parent's lower
    // one does not apply here.
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    own.rlim_cur = own.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &own);
    char command = 0;
    // The loop ends when the parent closes its end of the pair, since read() then returns 0. Each
    // answer must end in a newline, by which the parent knows that the line is complete.
    while (::read(control, &command, 1) == 1) {
        std::string answer;
        if (command == 'f') {
            std::vector<int> held;
            for (int i = 0; i < connections; ++i) {
                const int fd = connectTo(path);
                if (fd >= 0) held.push_back(fd);
            }
            ::sleep(1);  // idle, as a stuck or hostile client holds them
            for (int fd : held) ::close(fd);
            // Timing starts once every held connection is closed, so the result is how long the
            // program takes to get back to answering new clients.
            const double ms = msUntilPing(path, std::chrono::seconds(30));
            answer = "connections=" + std::to_string(connections) + " connected=" + std::to_string(held.size()) +
                     " ping_after_release_ms=" + std::to_string(ms) + "\n";
        } else if (command == 's') {
            std::string flood;
            for (int i = 0; i < settings; ++i) flood += frame(R"({"action":"open_settings"})");
            const int fd = connectTo(path);
            const auto start = Clock::now();
            const bool replied = fd >= 0 && writeAll(fd, flood) && readReplies(fd, settings, std::chrono::seconds(30));
            const double repliesMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (fd >= 0) ::close(fd);
            // Measured while the settings windows are still open: the parent rejects them only
            // after it has received this line.
            const double ms = msUntilPing(path, std::chrono::seconds(30));
            answer = "settings_requests=" + std::to_string(settings) + " all_replied=" + (replied ? "1" : "0") +
                     " replies_ms=" + std::to_string(repliesMs) + " ping_ms=" + std::to_string(ms) + "\n";
        } else if (command == 'd') {
            answer = floodDownloads(path, downloads, serveFiles());
        }
        if (!writeAll(control, answer)) return;
    }
}

// Skips the six characters of "VmRSS:"; atol() then passes over the blanks and stops at the unit,
// so "VmRSS:   51200 kB" gives 51200. Returns -1 when there is no such line.
long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// topLevelWidgets() also lists hidden windows, so a dialog that was closed but not yet deleted is
// left out by isVisible().
template <typename Dialog>
int openWindows() {
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<Dialog*>(window);
        if (dialog != nullptr && dialog->isVisible()) ++open;
    }
    return open;
}

}  // namespace

// Runs three steps, one command byte each: 'f' holds and drops idle connections, 's' floods with
// settings requests, 'd' with downloads. The next byte is sent only when the line answering the
// last one is in, so the steps never overlap.
int main(int argc, char** argv) {
    const int connections = argc > 1 ? std::atoi(argv[1]) : 1100;
    const int settings = argc > 2 ? std::atoi(argv[2]) : 300;
    const int downloads = argc > 3 ? std::atoi(argv[3]) : 2000;
    char pattern[] = "/tmp/zandrel-flood-bench-XXXXXX";
    // mkdtemp() comes last in the condition, so bad arguments return before a folder is made. Text
    // that is no number becomes 0 through atoi() and is turned away here. The call writes the real
    // name into pattern.
    if (connections <= 0 || settings <= 0 || downloads <= 0 || mkdtemp(pattern) == nullptr) return 1;
    const std::filesystem::path home = pattern;
    for (const char* sub : {"config", "data", "runtime"}) std::filesystem::create_directories(home / sub);
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    const std::string path = (home / "runtime" / "ZandrelBridge").string();

    // The clients first, before any thread exists here.
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return 1;
    const pid_t clients = ::fork();
    // The child closes its copy of the parent's end; while it held one, its read() would never see
    // the end of the stream. _exit() leaves without running exit handlers or flushing stdio
    // buffers copied from the parent.
    if (clients == 0) {
        ::close(pair[0]);
        runClients(pair[1], path, connections, settings, downloads);
        ::_exit(0);
    }
    ::close(pair[1]);
    const int control = pair[0];

    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // Changes the soft limit only, and never asks for more than the hard one: a hard limit of 4096
    // gives 1024, one of 512 stays at 512. The first printed line states the value.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 1024);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Stays 1 when the bridge cannot start; otherwise the event loop's exit code replaces it.
    int rc = 1;
    {
        // Built only after the variables above are set, because the constructor picks the platform
        // plugin from QT_QPA_PLATFORM. The enclosing block makes sure the application is gone
        // before the home folder is removed.
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName("Zandrel");
        QCoreApplication::setApplicationName("Zandrel");
        gui::useSettingsFormat();
        engine::Logger::instance().console = false;
        auto manager = std::make_shared<engine::DownloadManager>(home / "data" / "list");
        auto database = std::make_shared<engine::DownloadDatabase>();
        (void)database->open((home / "data" / "downloads.db").string());
        {
            gui::MainWindow window(manager, database);
            // Declared after the window it points to, so it is destroyed first.
            gui::BrowserBridge bridge(manager, &window, window.bridgeUi());
            // Event-driven like the program: the settings window runs its own loop, inside which
            // the child's lines must still be read.
            QSocketNotifier lines(control, QSocketNotifier::Read);
            std::string line;
            int step = 0;
            long residentBefore = 0;
            int mostWindows = 0;
            QTimer windows;
            // Samples every 10 ms, so a window that opens and closes between two ticks is not
            // seen.
            QObject::connect(&windows, &QTimer::timeout,
                             [&] { mostWindows = std::max(mostWindows, openWindows<gui::DownloadInfoDialog>()); });
            QObject::connect(&lines, &QSocketNotifier::activated, [&] {
                char c = 0;
                // Reads one byte per activation; the notifier fires again while more are waiting.
                // Anything but one byte means that the child is gone, and the run ends with 1.
                if (::read(control, &c, 1) != 1) return QApplication::exit(1);
                if (c != '\n') return line.push_back(c);
                // step goes up on every complete line, whichever branch runs. The first line finds
                // 0 and leaves 1; the second fails this test but leaves 2, which the next test
                // matches; the third leaves 3 and falls to the last branch.
                if (step++ == 0) {
                    std::printf("descriptor_limit=%llu %s\n", static_cast<unsigned long long>(limit.rlim_cur),
                                line.c_str());
                    (void)::write(control, "s", 1);
                } else if (step == 2) {
                    std::printf("%s settings_windows=%d\n", line.c_str(), openWindows<gui::SettingsDialog>());
                    for (QWidget* w : QApplication::topLevelWidgets()) {
                        // Closed after they were counted and before residentBefore is read, so
                        // that the download step does not start with these windows open.
                        if (auto* dialog = qobject_cast<gui::SettingsDialog*>(w)) dialog->reject();
                    }
                    residentBefore = residentKb();
                    windows.start(10);
                    (void)::write(control, "d", 1);
                } else {
                    windows.stop();
                    // A last sample, for windows that opened after the timer's final tick.
                    mostWindows = std::max(mostWindows, openWindows<gui::DownloadInfoDialog>());
                    std::printf("%s most_windows=%d rss_before_kb=%ld rss_after_kb=%ld\n", line.c_str(), mostWindows,
                                residentBefore, residentKb());
                    QApplication::exit(0);
                }
                line.clear();
            });
            if (bridge.start(QString::fromStdString(path))) {
                (void)::write(control, "f", 1);
                // The first command is sent only when the bridge has started, so the child does
                // not connect before there is something to connect to. Closing control afterwards
                // ends the child's loop, without which waitpid() below would not return.
                rc = QApplication::exec();
            }
            ::close(control);
        }
        // The windows still open, once the bridge that would open the next is gone.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // topLevelWidgets() returns its list by value, so deleting a window does not change
            // the list being walked.
            if (qobject_cast<gui::DownloadInfoDialog*>(w) != nullptr) delete w;
        }
        manager->shutdown();
    }
    ::waitpid(clients, nullptr, 0);
    // Comes after the block that held the manager and the database has ended and the child has
    // been waited for, as both processes use this folder.
    std::filesystem::remove_all(home);
    return rc;
}

/*
 * Runs the Python test server as a child process and steers it over HTTP. start() makes a
 * certificate if TLS is on, spawns the script with pipes on its stdin and stdout, and waits for
 * the line naming its port; url() and thus control() depend on that port. route(), requests() and
 * reset() are libcurl requests sent through control(), so the routes and the request log live in
 * the child, not in this object. stop() ends the child and closes the pipes, both on destruction
 * and when a constructor fails.
 */
#include "support/test_http_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

#include "support/test_files.h"

#ifndef ZANDREL_TEST_SERVER_SCRIPT
#error "ZANDREL_TEST_SERVER_SCRIPT must name http_test_server.py"
#endif
#ifndef ZANDREL_TEST_PYTHON
// Started with posix_spawn, which does not search PATH, so this has to be a path to the
// interpreter.
#define ZANDREL_TEST_PYTHON "/usr/bin/python3"
#endif
#ifndef ZANDREL_TEST_OPENSSL
// Started with posix_spawnp, so a bare name is looked up in PATH.
#define ZANDREL_TEST_OPENSSL "openssl"
#endif

// POSIX leaves this declaration to the program. It is handed to both spawn calls so that children
// inherit our environment.
extern char** environ;

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;

// Limits the whole wait for the port line in start(), not each single read.
constexpr auto startup_timeout = 20s;
// How long stop() waits after SIGTERM before it sends SIGKILL.
constexpr auto stop_grace = 2s;

std::string lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, which a plain char may hold; hence
    // the unsigned char parameter.
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The posix_spawn family returns its error instead of setting errno, so those callers pass err
// themselves.
std::string errno_text(const char* what, int err = errno) { return std::string(what) + ": " + std::strerror(err); }

// Turns a waitpid status into words: a child that called exit(1) gives "exited with status 1", one
// ended by SIGKILL "killed by signal 9".
std::string describe_status(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended with wait status " + std::to_string(status);
}

// waitpid that resumes after a signal. Returns pid once the child is reaped, 0 if WNOHANG was
// given and it still runs, or -1 on error.
pid_t wait_for(pid_t pid, int& status, int options) {
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, options);
        if (r >= 0 || errno != EINTR) return r;
    }
}

// Owns a list of descriptor changes that the child performs, in the order added, before the
// program starts.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Runs a program to completion with stdin from /dev/null and its output in `log`.
void run_quietly(const std::vector<std::string>& args, const std::filesystem::path& log) {
    // The pointers borrow from args, which must stay unchanged until the spawn call returns.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open of descriptor 1: stderr then shares that open file and its offset, so
    // the two streams do not overwrite each other.
    posix_spawn_file_actions_adddup2(actions.get(), 1, 2);
    pid_t pid = -1;
    if (const int err = posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), environ); err != 0)
        throw std::runtime_error(errno_text(("cannot start " + args[0]).c_str(), err));
    int status = 0;
    if (wait_for(pid, status, 0) < 0) throw std::runtime_error(errno_text("waitpid"));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string output;
        // An unreadable log must not hide the real failure; the message then just lacks the
        // program's output.
        try {
            output = read_file(log);
        } catch (const std::exception&) {
        }
        throw std::runtime_error(args[0] + " " + describe_status(status) + ": " + output);
    }
}

// libcurl's write callback. Returning any number other than the one received would make libcurl
// abort the transfer.
size_t append_to_string(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

struct CurlFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

std::string RecordedRequest::header(std::string_view lower_name) const {
    // Keys are stored in lower case and the argument is lowered here, so "Range" finds "range"
    // too. An empty header and an absent one both give ""; has_header() tells them apart.
    const auto it = headers.find(lower(lower_name));
    return it == headers.end() ? std::string() : it->second;
}

bool RecordedRequest::has_header(std::string_view lower_name) const { return headers.contains(lower(lower_name)); }

TestHttpServer::TestHttpServer() : TestHttpServer(false) {}

// The destructor does not run for an object whose constructor threw, so a failed start() must be
// cleaned up here, or a child already spawned would be left behind.
TestHttpServer::TestHttpServer(bool tls) : tls_(tls) {
    try {
        start();
    } catch (...) {
        stop();
        throw;
    }
}

// Choosing a certificate implies TLS. Certificate::valid gives the same server as passing true.
TestHttpServer::TestHttpServer(Certificate certificate) : tls_(true), certificate_(certificate) {
    try {
        start();
    } catch (...) {
        stop();
        throw;
    }
}

TestHttpServer::~TestHttpServer() { stop(); }

// Writes cert_ and key_ with the openssl program. start() must have set cert_dir_ and both paths
// before.
void TestHttpServer::make_certificate() {
    const std::filesystem::path folder = cert_dir_->path();
    const std::filesystem::path log = folder / "openssl.log";
    // An EC key is made in an instant; the IP SAN lets a client verify "127.0.0.1".
    const std::vector<std::string> key{"-newkey", "ec",      "-pkeyopt",   "ec_paramgen_curve:prime256v1",
                                       "-nodes",  "-keyout", key_.string()};
    // Each call makes a new key at key_ along with a certificate or a signing request, and
    // replaces the log of the previous command.
    auto req = [&](std::vector<std::string> args) {
        std::vector<std::string> all{ZANDREL_TEST_OPENSSL, "req"};
        all.insert(all.end(), key.begin(), key.end());
        all.insert(all.end(), args.begin(), args.end());
        run_quietly(all, log);
    };
    switch (certificate_) {
        case Certificate::valid:
            req({"-x509", "-out", cert_.string(), "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                 "subjectAltName=IP:127.0.0.1"});
            break;
        case Certificate::other_host:
            req({"-x509", "-out", cert_.string(), "-days", "2", "-subj", "/CN=elsewhere.example", "-addext",
                 "subjectAltName=DNS:elsewhere.example"});
            break;
        case Certificate::expired: {
            // `req` cannot date a certificate in the past; a one-off CA signing itself can.
            const std::filesystem::path request = folder / "request.csr";
            // Without -x509 this yields a signing request rather than a certificate.
            req({"-out", request.string(), "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
            // `openssl ca` keeps its records in files: an initially empty database and the next
            // serial number in hex.
            write_file(folder / "index.txt", "");
            write_file(folder / "serial", "01\n");
            // copy_extensions carries the IP SAN over from the request. Without it the certificate
            // would also lack the right address, and expiry would no longer be its only defect.
            write_file(folder / "ca.cnf",
                       "[ca]\ndefault_ca = d\n[d]\ndatabase = " + (folder / "index.txt").string() +
                           "\nnew_certs_dir = " + folder.string() + "\nserial = " + (folder / "serial").string() +
                           "\ndefault_md = sha256\npolicy = p\ncopy_extensions = copy\n[p]\ncommonName = supplied\n");
            // -selfsign signs with the key that made the request, so the result is self-signed
            // like the other two. The explicit dates span a single day that has already passed.
            run_quietly({ZANDREL_TEST_OPENSSL, "ca", "-batch", "-config", (folder / "ca.cnf").string(), "-selfsign",
                         "-keyfile", key_.string(), "-in", request.string(), "-out", cert_.string(), "-startdate",
                         "20200101000000Z", "-enddate", "20200102000000Z"},
                        log);
            break;
        }
    }
}

void TestHttpServer::start() {
    // The flag ties the server's life to the pipe on its stdin, whose write end is held in
    // stdin_fd_.
    std::vector<std::string> args{ZANDREL_TEST_PYTHON, ZANDREL_TEST_SERVER_SCRIPT, "--exit-on-stdin-eof"};
    if (tls_) {
        cert_dir_ = std::make_unique<TempDir>();
        cert_ = cert_dir_->path() / "cert.pem";
        key_ = cert_dir_->path() / "key.pem";
        make_certificate();
        args.insert(args.end(), {"--tls", cert_.string(), key_.string()});
    }

    // O_CLOEXEC on both ends: only the dup2'd copies reach the server, and no other child
    // spawned meanwhile holds the stdin pipe open past our death.
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error(errno_text("pipe2"));
    // Stored in the member at once so that stop() closes it if a later step throws; in[0] and
    // out[1] stay local and are closed by hand.
    stdin_fd_ = in[1];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        throw std::runtime_error(errno_text("pipe2"));
    }
    stdout_fd_ = out[0];

    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int err = 0;
    {
        FileActions actions;
        // The copies made by dup2 do not inherit close-on-exec, so they survive into the server.
        // Its stderr is not redirected and goes wherever ours goes.
        posix_spawn_file_actions_adddup2(actions.get(), in[0], 0);
        posix_spawn_file_actions_adddup2(actions.get(), out[1], 1);
        // The child's pipe ends are closed here afterwards, whether or not the spawn worked. If we
        // kept out[1] open, the read below would not see end of file when the server dies.
        err = posix_spawn(&pid_, argv[0], actions.get(), nullptr, argv.data(), environ);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (err != 0) {
        // After a failed spawn the value of pid_ is unspecified, and stop() must not signal it.
        pid_ = -1;
        throw std::runtime_error(errno_text("cannot start " ZANDREL_TEST_PYTHON, err));
    }

    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + startup_timeout;
    // The line may arrive in pieces, so bytes are collected until a newline shows up.
    while (line.find('\n') == std::string::npos) {
        // Recomputed on each round, so that partial output or signals cannot stretch the total
        // wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms)
            throw std::runtime_error("test HTTP server printed no port within " +
                                     std::to_string(startup_timeout.count()) + " s");
        pollfd pfd{stdout_fd_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) throw std::runtime_error(errno_text("poll"));
        // Timed out or interrupted: back to the top, where the deadline check decides whether to
        // give up.
        if (ready <= 0) continue;
        char buffer[256];
        const ssize_t n = ::read(stdout_fd_, buffer, sizeof buffer);
        if (n < 0 && errno != EINTR) throw std::runtime_error(errno_text("read"));
        // End of file: the server closed its stdout before a full line came. Reaping it gives the
        // exit status for the message.
        if (n == 0) {
            int status = 0;
            const std::string how = wait_for(pid_, status, 0) == pid_ ? describe_status(status) : "closed stdout";
            // The child has been reaped and its number may be reused, so stop() must not signal
            // it.
            pid_ = -1;
            throw std::runtime_error("test HTTP server " ZANDREL_TEST_SERVER_SCRIPT " " + how +
                                     " before printing its port (its stderr is above)");
        }
        if (n > 0) line.append(buffer, static_cast<size_t>(n));
    }
    // Keeps only the first line: "PORT 8080\n" becomes "PORT 8080" and yields 8080.
    line.resize(line.find('\n'));
    unsigned port = 0;
    // Rejecting 0 and values above 65535 makes the cast to uint16_t below lossless.
    if (std::sscanf(line.c_str(), "PORT %u", &port) != 1 || port == 0 || port > 65535)
        throw std::runtime_error("test HTTP server printed \"" + line + "\" instead of \"PORT <n>\"");
    port_ = static_cast<uint16_t>(port);
}

// Can be called repeatedly and after a partial start(): pid_ and both descriptors are reset to -1
// once dealt with.
void TestHttpServer::stop() noexcept {
    // The check matters beyond saving work: kill() with -1 would signal every process we are
    // allowed to signal.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        bool gone = false;
        const auto deadline = std::chrono::steady_clock::now() + stop_grace;
        while (!gone && std::chrono::steady_clock::now() < deadline) {
            const pid_t r = wait_for(pid_, status, WNOHANG);
            // An error from waitpid also ends the wait, as there is then no child left to wait
            // for.
            gone = r == pid_ || r < 0;
            if (!gone) std::this_thread::sleep_for(10ms);
        }
        if (!gone) {
            ::kill(pid_, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends soon; it also reaps the child
            // so that no zombie remains.
            wait_for(pid_, status, 0);
        }
        pid_ = -1;
    }
    for (int* fd : {&stdin_fd_, &stdout_fd_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

std::string TestHttpServer::url(std::string_view path) const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + std::string(path);
}

// Sends one request to the server and returns the response body. A transfer error or any status
// other than 200 throws, with method and target in the message.
std::string TestHttpServer::control(const char* method, const std::string& target, const std::string& body) const {
    std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl) throw std::runtime_error("curl_easy_init failed");
    // libcurl does not copy this list, so it has to live until the transfer is over.
    std::unique_ptr<curl_slist, SlistFree> headers(curl_slist_append(nullptr, "Content-Type: application/json"));
    const std::string address = url(target);
    std::string response;
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    // Ignores proxy settings from the environment, which could otherwise divert requests meant for
    // the local server.
    curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    if (std::strcmp(method, "GET") != 0) {
        // libcurl keeps only the pointer, so body must outlive the transfer. An explicit size
        // spares it from looking for a terminating zero.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, append_to_string);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 30L);
    // The certificate is self-signed, so it is itself the authority to trust.
    if (tls_) curl_easy_setopt(h, CURLOPT_CAINFO, cert_.c_str());
    // Control requests must work even where the certificate is meant to be refused. Each case
    // drops just the check that would fail: the chain check for an expired one, the name check for
    // another host.
    if (certificate_ == Certificate::expired) curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 0L);  // made to fail
    if (certificate_ == Certificate::other_host) curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 0L);

    if (const CURLcode rc = curl_easy_perform(h); rc != CURLE_OK)
        throw std::runtime_error(std::string("test HTTP server control request ") + method + " " + target +
                                 " failed: " + curl_easy_strerror(rc));
    long code = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
    // libcurl reports success for any complete HTTP exchange, error statuses included, so the code
    // is checked separately.
    if (code != 200)
        throw std::runtime_error(std::string("test HTTP server control request ") + method + " " + target +
                                 " answered " + std::to_string(code) + ": " + response);
    return response;
}

void TestHttpServer::route(std::string_view path, const nlohmann::json& options) {
    // Escaping the whole path keeps a query inside the one parameter: "/a?b=1" is sent as
    // "%2Fa%3Fb%3D1". The buffer belongs to libcurl and is released with curl_free.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, path.data(), static_cast<int>(path.size())), &curl_free);
    if (!escaped) throw std::runtime_error("curl_easy_escape failed");
    control("PUT", std::string("/__route?path=") + escaped.get(), options.dump());
}

// Fetches the full log anew on each call. at() and get() throw if a field is missing or has the
// wrong type, so a mismatch with the script shows up here.
std::vector<RecordedRequest> TestHttpServer::requests() const {
    const auto list = nlohmann::json::parse(control("GET", "/__requests", ""));
    std::vector<RecordedRequest> out;
    out.reserve(list.size());
    for (const auto& item : list) {
        RecordedRequest r;
        r.method = item.at("method").get<std::string>();
        r.path = item.at("path").get<std::string>();
        r.range = item.at("range").get<std::string>();
        r.connection = item.at("connection").get<std::string>();
        r.tls_resumed = item.at("tls_resumed").get<bool>();
        for (const auto& [name, value] : item.at("headers").items()) r.headers[name] = value.get<std::string>();
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<RecordedRequest> TestHttpServer::requests_for(std::string_view path) const {
    // "/a" matches "/a" and "/a?x=1", while "/a?x=1" matches only that exact target.
    const bool whole_target = path.find('?') != std::string_view::npos;
    std::vector<RecordedRequest> out;
    for (auto& r : requests()) {
        // A view into r.path, valid only until r is moved into the result below.
        const std::string_view target = r.path;
        if (target == path || (!whole_target && target.substr(0, target.find('?')) == path))
            out.push_back(std::move(r));
    }
    return out;
}

void TestHttpServer::reset() { control("POST", "/__reset", ""); }

}  // namespace zandrel::test

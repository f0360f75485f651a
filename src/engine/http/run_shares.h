#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/http/curl_connection.h"
#include "engine/http/curl_share.h"
#include "engine/http/tls_trust.h"
#include "engine/util/worker_threads.h"

namespace zandrel::engine {

// Connections (their handles) that stay open after a run, for the next runs' requests to the
// same servers: a list of downloads from one server costs a few connections instead of one per file.
class IdleConnections {
public:
    // The connection kept last, open; empty when none is kept.
    CurlConnection take();
    // Keeps the connection with its handle's options reset (they name the run's objects), up to a
    // few; the oldest go first.
    void keep(CurlConnection connection);
    // Closes what was kept longer than servers usually keep an idle connection.
    void drop_stale();

private:
    struct Idle {
        CurlConnection connection;
        int64_t since = 0;  // steady nanoseconds
    };
    std::mutex mutex_;
    std::vector<Idle> idle_;  // under mutex_, oldest first
};

// The certificates connections trust, the TLS sessions (and resolved names) they hand on to one
// another and their idle connections. A resumed session or an open connection is not verified
// again, so either is taken up only by connections that trust the certificates that verified it.
struct TrustedShare {
    explicit TrustedShare(std::string ca_file) : trust(std::move(ca_file)) {}
    TlsTrust trust;
    CurlShare share;
    IdleConnections idle;  // last: the connections go before the share and the trust they use
};

// What the runs of many downloads (a manager's) share: one TrustedShare, so that the certificates
// are read once and the downloads of a list from one server resume one session instead of each
// making a full handshake. A run that starts after the certificate file changed, or with another
// one to trust, gets a new one.
// It also keeps the threads the runs' connections run on, which a list of downloads would
// otherwise start and end by the thousand.
class RunShares {
public:
    RunShares();
    std::shared_ptr<TrustedShare> current(const std::string& ca_file);
    void drop_stale_connections();
    WorkerThreads& connection_threads() { return threads_; }

private:
    std::mutex mutex_;
    std::shared_ptr<TrustedShare> current_;  // under mutex_
    WorkerThreads threads_;                  // goes first: it waits for the connections still running
};

}  // namespace zandrel::engine

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/http/curl_handle.h"
#include "engine/http/curl_share.h"
#include "engine/http/tls_trust.h"

namespace zandrel::engine {

// Handles whose connections stay open after a run, for the next runs' requests to the same
// servers: a list of downloads from one server costs a few connections instead of one per file.
class IdleHandles {
public:
    // The handle kept last, its connections open; empty when none is kept.
    CurlHandle take();
    // Keeps the handle with its options reset (they name the run's objects), up to a few; the
    // oldest go first.
    void keep(CurlHandle handle);
    // Closes what was kept longer than servers usually keep an idle connection.
    void drop_stale();

private:
    struct Idle {
        CurlHandle handle;
        int64_t since = 0;  // steady nanoseconds
    };
    std::mutex mutex_;
    std::vector<Idle> idle_;  // under mutex_, oldest first
};

// The certificates connections trust, the TLS sessions (and resolved names) they hand on to one
// another and their idle handles. A resumed session or an open connection is not verified
// again, so either is taken up only by connections that trust the certificates that verified it.
struct TrustedShare {
    explicit TrustedShare(std::string ca_file) : trust(std::move(ca_file)) {}
    TlsTrust trust;
    CurlShare share;
    IdleHandles idle;  // last: the handles go before the share and the trust they use
};

// What the runs of many downloads (a manager's) share: one TrustedShare, so that the certificates
// are read once and the downloads of a list from one server resume one session instead of each
// making a full handshake. A run that starts after the certificate file changed, or with another
// one to trust, gets a new one.
class RunShares {
public:
    std::shared_ptr<TrustedShare> current(const std::string& ca_file);
    void drop_stale_handles();

private:
    std::mutex mutex_;
    std::shared_ptr<TrustedShare> current_;  // under mutex_
};

}  // namespace zandrel::engine

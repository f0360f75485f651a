#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/http/curl_share.h"
#include "engine/http/tls_trust.h"

namespace zandrel::engine {

// The certificates connections trust and the TLS sessions (and resolved names) they hand on to
// one another. A resumed session is not verified again, so it is resumed only by connections
// that trust the certificates that verified it.
struct TrustedShare {
    explicit TrustedShare(std::string ca_file) : trust(std::move(ca_file)) {}
    TlsTrust trust;
    CurlShare share;
};

// What the runs of many downloads (a manager's) share: one TrustedShare, so that the certificates
// are read once and the downloads of a list from one server resume one session instead of each
// making a full handshake. A run that starts after the certificate file changed, or with another
// one to trust, gets a new one.
class RunShares {
public:
    std::shared_ptr<TrustedShare> current(const std::string& ca_file);

private:
    std::mutex mutex_;
    std::shared_ptr<TrustedShare> current_;  // under mutex_
};

}  // namespace zandrel::engine

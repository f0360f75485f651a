#pragma once

#include <mutex>
#include <string>

typedef void CURL;
struct x509_store_st;

namespace zandrel::engine {

// The certificates one download trusts, read once and handed to each of its connections. Each
// libcurl handle otherwise parses the whole certificate bundle again, and parallel parses contend
// on OpenSSL's global locks until they cost many times the transfer itself. Verification is
// unchanged: peer and host name are checked against the same certificates as before.
class TlsTrust {
public:
    // `ca_file`: certificates to trust instead of the system's; empty for those libcurl uses.
    explicit TlsTrust(std::string ca_file = {});
    ~TlsTrust();
    TlsTrust(const TlsTrust&) = delete;
    TlsTrust& operator=(const TlsTrust&) = delete;

    // Makes the handle's TLS connections verify against the shared certificates, read at the
    // first one. The object must outlive the handle's transfers.
    void apply(CURL* handle);

    // The shared certificates, read on the first call; null when they cannot be read.
    x509_store_st* store(CURL* handle);

private:
    std::string ca_file_;
    std::once_flag loaded_;
    x509_store_st* store_ = nullptr;
};

}  // namespace zandrel::engine

#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/files.h"

typedef void CURL;
struct x509_store_st;

namespace zandrel::engine {

// The certificates the connections of one or many downloads trust, read once and handed to each.
// Each libcurl handle otherwise parses the whole certificate bundle again, and parallel parses
// contend on OpenSSL's global locks until they cost many times the transfer itself. Verification
// is unchanged: peer and host name are checked against the same certificates as before.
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

    const std::string& ca_file() const { return ca_file_; }
    // False once the file the certificates were read from has changed.
    bool current() const;

private:
    std::string ca_file_;
    mutable std::mutex mutex_;
    bool read_ = false;
    std::string read_from_;                     // the bundle read; empty for none
    std::optional<platform::FileStamp> stamp_;  // of read_from_, taken before it was read
    x509_store_st* store_ = nullptr;
};

}  // namespace zandrel::engine

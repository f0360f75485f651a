#pragma once

#include <mutex>

typedef void CURL;
typedef void CURLSH;

namespace zandrel::engine {

// What the handles of one download's run, or of every run of a manager's downloads, share across
// their threads: TLS sessions, so that every connection after the first resumes the first one's
// session instead of a full handshake, and resolved addresses. Connections themselves are not shared: libcurl's shared
// connection cache is not safe between threads. Every handle given to it must be gone before it is.
class CurlShare {
public:
    CurlShare();
    ~CurlShare();
    CurlShare(const CurlShare&) = delete;
    CurlShare& operator=(const CurlShare&) = delete;

    void apply(CURL* handle) const;
    // The lock of one kind of shared data (libcurl's curl_lock_data), for libcurl's callbacks.
    std::mutex& mutex_for(int data);

private:
    CURLSH* share_ = nullptr;
    std::mutex sessions_;
    std::mutex names_;
    std::mutex other_;  // share's own bookkeeping
};

}  // namespace zandrel::engine

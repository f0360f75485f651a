#pragma once

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/http/curl_handle.h"

namespace zandrel::engine {

struct CurlMultiDeleter {
    void operator()(CURLM* multi) const;
};

// An easy handle with a multi handle of its own. Its requests run in the loop curl_easy_perform
// runs inside, so they cost the same, but another thread can cut short the wait for the next
// bytes, which curl_easy_perform notices only when they come or after a second. The multi keeps
// the open connection from one request to the next.
class CurlConnection {
public:
    CurlConnection() = default;
    // Empty when libcurl cannot make the multi handle.
    explicit CurlConnection(CurlHandle handle);

    CURL* handle() const { return easy_.get(); }
    explicit operator bool() const { return easy_ && multi_; }

    // Runs the handle's request to its end and returns its result, unless `wanted` turns false
    // first: it is asked after every step and every wake. The request is then given up, its
    // connection closed, and CURLE_ABORTED_BY_CALLBACK returned.
    CURLcode perform(const std::function<bool()>& wanted);
    // Makes a perform() in progress ask `wanted` at once. Any thread, while the connection lives.
    void wake() const;

private:
    std::unique_ptr<CURLM, CurlMultiDeleter> multi_;  // first in, last out: it holds the handle's connection
    CurlHandle easy_;
};

// The connections of one download that a pause or a stop has to reach at once, whatever thread
// runs them. A connection is listed while an Entry for it lives.
class CurlConnectionList {
public:
    class Entry {
    public:
        Entry(CurlConnectionList& list, const CurlConnection& connection);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        CurlConnectionList& list_;
        const CurlConnection& connection_;
    };

    void wake_all() const;

private:
    mutable std::mutex mutex_;
    std::vector<const CurlConnection*> connections_;  // under mutex_
};

}  // namespace zandrel::engine

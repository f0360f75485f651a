/*
 * Drives one easy handle through its own multi handle in a loop of perform, ask `wanted`, poll.
 * `wake` ends the poll early from another thread, and the list passes that on to each registered
 * connection under its mutex.
 */
#include "engine/http/curl_connection.h"

#include <algorithm>

namespace zandrel::engine {

namespace {

// As long as curl_easy_perform waits at most between two looks at its transfers.
constexpr int poll_timeout_ms = 1000;

CURLcode from_multi(CURLMcode code) {
    return code == CURLM_OUT_OF_MEMORY ? CURLE_OUT_OF_MEMORY : CURLE_BAD_FUNCTION_ARGUMENT;
}

}  // namespace

void CurlMultiDeleter::operator()(CURLM* multi) const { curl_multi_cleanup(multi); }

CurlConnection::CurlConnection(CurlHandle handle) : multi_(curl_multi_init()) {
    // Without a multi the handle is not kept, so the object tests false; `perform` must not be
    // called on it.
    if (multi_) easy_ = std::move(handle);
}

CURLcode CurlConnection::perform(const std::function<bool()>& wanted) {
    CURLM* multi = multi_.get();
    CURL* easy = easy_.get();
    if (const CURLMcode added = curl_multi_add_handle(multi, easy); added != CURLM_OK) return from_multi(added);
    CURLcode result = CURLE_OK;
    for (;;) {
        int running = 0;
        CURLMcode code = curl_multi_perform(multi, &running);
        // Completion is tested before `wanted`, so a request that has just finished reports its
        // own result even if it is no longer wanted.
        if (code == CURLM_OK && running == 0) {
            int left = 0;
            const CURLMsg* message = curl_multi_info_read(multi, &left);
            result = message != nullptr ? message->data.result : CURLE_OK;
            break;
        }
        if (code == CURLM_OK && !wanted()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // A wakeup sent while no poll is running makes the next poll return at once, so one
        // arriving between the `wanted` check and this line is not lost.
        if (code == CURLM_OK) code = curl_multi_poll(multi, nullptr, 0, poll_timeout_ms, nullptr);
        if (code != CURLM_OK) {
            result = from_multi(code);
            break;
        }
    }
    // Every exit after a successful add passes here; a handle still attached could not be added
    // again by the next `perform`.
    curl_multi_remove_handle(multi, easy);
    return result;
}

void CurlConnection::wake() const {
    if (multi_) curl_multi_wakeup(multi_.get());
}

CurlConnectionList::Entry::Entry(CurlConnectionList& list, const CurlConnection& connection)
    : list_(list), connection_(connection) {
    std::lock_guard lock(list_.mutex_);
    list_.connections_.push_back(&connection_);
}

// Waits for a running `wake_all`, so the entry must be destroyed before its connection is.
CurlConnectionList::Entry::~Entry() {
    std::lock_guard lock(list_.mutex_);
    std::erase(list_.connections_, &connection_);
}

void CurlConnectionList::wake_all() const {
    std::lock_guard lock(mutex_);
    for (const CurlConnection* connection : connections_) connection->wake();
}

}  // namespace zandrel::engine

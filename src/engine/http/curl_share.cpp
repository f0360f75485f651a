/*
 * Sets up a libcurl share object whose lock callbacks lead back to this object's mutexes, one each
 * for TLS sessions and addresses and one for the rest. Handles join through `apply`.
 */
#include "engine/http/curl_share.h"

#include <curl/curl.h>

namespace zandrel::engine {

namespace {

// The access kind is ignored, so readers exclude each other too; a plain mutex has no shared mode.
void lock_shared(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<CurlShare*>(self)->mutex_for(data).lock();
}

void unlock_shared(CURL*, curl_lock_data data, void* self) { static_cast<CurlShare*>(self)->mutex_for(data).unlock(); }

}  // namespace

CurlShare::CurlShare() : share_(curl_share_init()) {
    // Without a share object `apply` does nothing, and requests simply run unshared.
    if (share_ == nullptr) return;
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, lock_shared);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, unlock_shared);
    // libcurl keeps this pointer, so the object must stay at its address.
    curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
}

CurlShare::~CurlShare() {
    if (share_ != nullptr) curl_share_cleanup(share_);
}

void CurlShare::apply(CURL* handle) const {
    if (share_ != nullptr) curl_easy_setopt(handle, CURLOPT_SHARE, share_);
}

std::mutex& CurlShare::mutex_for(int data) {
    switch (data) {
        case CURL_LOCK_DATA_SSL_SESSION: return sessions_;
        case CURL_LOCK_DATA_DNS: return names_;
        default: return other_;
    }
}

}  // namespace zandrel::engine

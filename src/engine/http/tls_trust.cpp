#include "engine/http/tls_trust.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <utility>

namespace zandrel::engine {

namespace {

CURLcode attach_store(CURL* handle, void* ssl_ctx, void* trust) {
    X509_STORE* store = static_cast<TlsTrust*>(trust)->store(handle);
    // Without certificates no peer can be verified: refused as libcurl refuses a missing bundle.
    if (!store) return CURLE_SSL_CACERT_BADFILE;
    SSL_CTX* context = static_cast<SSL_CTX*>(ssl_ctx);
    // The context takes its own reference; the store stays shared.
    SSL_CTX_set1_cert_store(context, store);
    // libcurl turns session tickets off. Over TLS 1.2 its shared sessions then resume only on a
    // server that keeps a session cache, which many (nginx by default) do not, and every
    // connection of a download makes a full handshake. A ticket lets the server keep nothing.
    SSL_CTX_clear_options(context, SSL_OP_NO_TICKET);
    return CURLE_OK;
}

}  // namespace

TlsTrust::TlsTrust(std::string ca_file) : ca_file_(std::move(ca_file)) {}

TlsTrust::~TlsTrust() { X509_STORE_free(store_); }

X509_STORE* TlsTrust::store(CURL* handle) {
    std::lock_guard lock(mutex_);
    if (read_) return store_;
    read_ = true;
    const char* file = ca_file_.empty() ? nullptr : ca_file_.c_str();
    const char* folder = nullptr;
    if (!file) {
        // The bundle and the folder libcurl would read itself.
        curl_easy_getinfo(handle, CURLINFO_CAINFO, &file);
        curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder);
    }
    if (file) {
        read_from_ = file;
        stamp_ = platform::file_stamp(read_from_);
    }
    if (!file && !folder) return nullptr;
    X509_STORE* store = X509_STORE_new();
    if (!store) return nullptr;
    bool ok = true;
    if (file && X509_STORE_load_file(store, file) != 1) ok = false;
    // A folder is searched one hashed name at a time when a chain needs it, as libcurl does.
    if (ok && folder && X509_STORE_load_path(store, folder) != 1) ok = false;
    if (!ok) {
        X509_STORE_free(store);
        return nullptr;
    }
    // libcurl sets this on the store it builds: a trusted intermediate is an anchor too.
    X509_STORE_set_flags(store, X509_V_FLAG_PARTIAL_CHAIN);
    store_ = store;
    return store_;
}

bool TlsTrust::current() const {
    std::lock_guard lock(mutex_);
    return read_from_.empty() || platform::file_stamp(read_from_) == stamp_;
}

void TlsTrust::apply(CURL* handle) {
    if (curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, attach_store) != CURLE_OK) {
        // A libcurl that cannot take a store reads the certificates itself.
        if (!ca_file_.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, ca_file_.c_str());
        return;
    }
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, this);
    // Nothing left for libcurl to read per connection: the shared store holds it all.
    curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
}

}  // namespace zandrel::engine

#pragma once

#include <memory>

// libcurl's own declarations, so that users of the owners below need not include curl.h.
typedef void CURL;
struct curl_slist;

namespace zandrel::engine {

struct CurlEasyDeleter {
    void operator()(CURL* handle) const;
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const;
};

// Owners of libcurl handles and header lists, released on every path.
using CurlHandle = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlHeaders = std::unique_ptr<curl_slist, CurlListDeleter>;

}  // namespace zandrel::engine

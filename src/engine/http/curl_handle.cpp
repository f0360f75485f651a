/*
 * Frees easy handles and header lists with libcurl's own calls, as delete could not.
 */
#include "engine/http/curl_handle.h"

#include <curl/curl.h>

namespace zandrel::engine {

void CurlEasyDeleter::operator()(CURL* handle) const { curl_easy_cleanup(handle); }

void CurlListDeleter::operator()(curl_slist* list) const { curl_slist_free_all(list); }

}  // namespace zandrel::engine

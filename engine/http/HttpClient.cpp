/*
 * Creates the request handle and passes it to the backend's Start(), except for an empty URL,
 * whose handle comes back already failed.
 */
#include "engine/http/HttpClient.h"

namespace vellura {

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, double timeout_seconds) {
  auto request = std::make_shared<HttpRequest>(url, timeout_seconds);
  if (url.empty()) {
    request->Finish(0, {}, "no URL given");
    return request;
  }
  Start(request);
  return request;
}

}  // namespace vellura

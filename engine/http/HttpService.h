#pragma once
// The world's HTTP client. It is polled at the start of every frame, so a request
// that finished is seen by that frame's handlers. The scene setting
// "http_timeout_seconds" replaces the default time-out of requests.
#include <memory>
#include <string>

#include "engine/core/WorldService.h"
#include "engine/http/HttpClient.h"

namespace vellura {

class HttpService : public WorldService {
 public:
  explicit HttpService(World& world);

  std::shared_ptr<HttpRequest> Get(const std::string& url) { return client_->Get(url); }
  std::shared_ptr<HttpRequest> Get(const std::string& url, double timeout_seconds) {
    return client_->Get(url, timeout_seconds);
  }
  HttpClient& client() { return *client_; }
  // Another backend (tests, the browser); requests of the old one are dropped.
  void UseClient(std::unique_ptr<HttpClient> client);

  void OnInput() override { client_->Poll(); }

 private:
  void ApplySettings();

  std::unique_ptr<HttpClient> client_;
};

}  // namespace vellura

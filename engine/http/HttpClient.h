#pragma once
// HTTP GET for the game: a request is started, the client is polled once per
// frame (never blocking), and the request handle reports when it is done.
// Backends: libcurl on the desktop and in headless runs, the browser's fetch on the web.
#include <memory>
#include <string>

#include "engine/http/HttpRequest.h"

namespace vellura {

class HttpClient {
 public:
  static constexpr double kDefaultTimeoutSeconds = 30.0;
  static constexpr double kNoTimeout = 0.0;

  HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  virtual ~HttpClient() = default;

  // Starts a GET with the client's default time-out.
  std::shared_ptr<HttpRequest> Get(const std::string& url) { return Get(url, defaultTimeout_); }
  // Starts a GET that fails once `timeout_seconds` have passed (0 or less: never).
  // A request whose handle every caller has dropped is cancelled by the next Poll().
  std::shared_ptr<HttpRequest> Get(const std::string& url, double timeout_seconds);

  // Advances every transfer without waiting; finished requests become done here.
  virtual void Poll() = 0;
  // Requests started and not yet done or cancelled.
  virtual int InFlight() const = 0;

  double defaultTimeout() const { return defaultTimeout_; }
  void SetDefaultTimeout(double seconds) { defaultTimeout_ = seconds > 0 ? seconds : kNoTimeout; }

 protected:
  // Hands a well-formed request to the backend; it finishes it during some later Poll().
  virtual void Start(std::shared_ptr<HttpRequest> request) = 0;

 private:
  double defaultTimeout_ = kDefaultTimeoutSeconds;
};

// This build's backend: defined by the one client source engine/http compiles
// (CurlHttpClient.cpp or FetchHttpClient.cpp), so no code asks which platform it is.
std::unique_ptr<HttpClient> MakePlatformHttpClient();

}  // namespace vellura

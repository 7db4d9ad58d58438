#pragma once
// One HTTP GET: started by an HttpClient, filled in by its backend when the
// transfer ends. Callers keep the handle and read it after a Poll() reports it done.
#include <string>

namespace vellura {

class HttpRequest {
 public:
  HttpRequest(std::string url, double timeout_seconds);

  const std::string& url() const { return url_; }
  // Seconds the whole transfer may take; 0 means no limit.
  double timeout() const { return timeout_; }

  bool done() const { return done_; }
  // The transfer completed and the server answered with a status below 400.
  bool success() const { return success_; }
  // The HTTP status of the answer; 0 when none arrived.
  int status() const { return status_; }
  // The answer's body, also for error statuses.
  const std::string& body() const { return body_; }
  // Why the request failed; empty on success.
  const std::string& error() const { return error_; }

  // Backends only: records the outcome. `transport_error` is empty when the
  // transfer itself completed; an error status still makes the request fail.
  void Finish(int status, std::string body, std::string transport_error);

 private:
  std::string url_;
  double timeout_;
  std::string body_;
  std::string error_;
  int status_ = 0;
  bool done_ = false;
  bool success_ = false;
};

}  // namespace vellura

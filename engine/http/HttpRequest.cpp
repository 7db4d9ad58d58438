/*
 * Records how a GET ended: a transport error outranks the status, a status from 400 up becomes an
 * error text, and success is simply the absence of one.
 */
#include "engine/http/HttpRequest.h"

#include <utility>

namespace vellura {

HttpRequest::HttpRequest(std::string url, double timeout_seconds)
    : url_(std::move(url)), timeout_(timeout_seconds > 0 ? timeout_seconds : 0) {}

void HttpRequest::Finish(int status, std::string body, std::string transport_error) {
  status_ = status;
  body_ = std::move(body);
  if (!transport_error.empty()) {
    error_ = std::move(transport_error);
  } else if (status >= 400) {
    error_ = "HTTP error " + std::to_string(status);
  } else {
    error_.clear();
  }
  success_ = error_.empty();
  done_ = true;
}

}  // namespace vellura

#pragma once
// The libcurl backend: every request is an easy handle in one multi handle, which
// Poll() advances without waiting.
#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/http/HttpClient.h"

namespace vellura {

class CurlHttpClient final : public HttpClient {
 public:
  // A body larger than this fails the request instead of filling memory.
  static constexpr size_t kDefaultMaxBodyBytes = 64u << 20;

  CurlHttpClient();
  ~CurlHttpClient() override;

  void Poll() override;
  int InFlight() const override { return static_cast<int>(transfers_.size()); }

  void SetMaxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes; }

 protected:
  void Start(std::shared_ptr<HttpRequest> request) override;

 private:
  struct Transfer;

  void CollectFinished();
  void CancelAbandoned();
  void Remove(Transfer& transfer);
  static size_t Append(char* data, size_t size, size_t count, void* transfer);

  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
};

}  // namespace vellura

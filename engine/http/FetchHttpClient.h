#pragma once
// The browser backend: every request is an emscripten_fetch (an XMLHttpRequest
// the browser runs between frames). The browser's callbacks only note the
// outcome; Poll() hands it to the request, so requests finish where the desktop's
// do, inside the frame's poll.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/http/HttpClient.h"

struct emscripten_fetch_t;

namespace vellura {

class FetchHttpClient final : public HttpClient {
 public:
  // A body larger than this fails the request, as on the desktop.
  static constexpr size_t kDefaultMaxBodyBytes = 64u << 20;

  FetchHttpClient();
  ~FetchHttpClient() override;

  void Poll() override;
  int InFlight() const override { return static_cast<int>(transfers_.size()); }

 protected:
  void Start(std::shared_ptr<HttpRequest> request) override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Transfer;

  static void Arrived(emscripten_fetch_t* fetch);
  bool TimedOut(const Transfer& transfer, Clock::time_point now) const;
  // True once the transfer is over (finished, timed out or abandoned).
  bool Settle(Transfer& transfer, Clock::time_point now) const;
  void Close(size_t index);

  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace vellura

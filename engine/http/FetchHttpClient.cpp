/*
 * Runs GET requests through the browser's fetch and hands their outcomes over in Poll(). Start()
 * opens a fetch whose userData points at its Transfer; Arrived() stores the status, body or error
 * there; Poll() asks Settle() whether the transfer is over and lets Close() release it. The fetch
 * holds a raw pointer, so a Transfer must keep its address until Close() has cleared that pointer.
 */
#include "engine/http/FetchHttpClient.h"

#include <emscripten/fetch.h>

#include <cstring>

namespace vellura {

struct FetchHttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  emscripten_fetch_t* fetch = nullptr;
  Clock::time_point started;
  bool arrived = false;
  int status = 0;
  std::string body;
  std::string error;
};

namespace {

// std::to_string writes six decimals, so trailing zeros and then a bare point are cut: 30 goes
// "30.000000", "30.", "30", and 2.5 ends as "2.5".
std::string Seconds(double seconds) {
  std::string text = std::to_string(seconds);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

FetchHttpClient::FetchHttpClient() = default;

FetchHttpClient::~FetchHttpClient() {
  while (!transfers_.empty()) Close(transfers_.size() - 1);
}

void FetchHttpClient::Start(std::shared_ptr<HttpRequest> request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->started = Clock::now();
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = &FetchHttpClient::Arrived;
  attr.onerror = &FetchHttpClient::Arrived;
  // Stays valid when transfers_ grows, because the vector moves the unique_ptrs and not the
  // Transfers they own.
  attr.userData = transfer.get();
  transfer->fetch = emscripten_fetch(&attr, transfer->request->url().c_str());
  if (transfer->fetch == nullptr) {
    // Done before Start() returns; the transfer is never queued, so Poll() does not see it.
    transfer->request->Finish(0, {}, "the browser could not start the request");
    return;
  }
  transfers_.push_back(std::move(transfer));
}

// Runs from the browser's event loop, between frames.
void FetchHttpClient::Arrived(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  if (transfer == nullptr || transfer->arrived) return;  // closed by us
  transfer->arrived = true;
  transfer->status = fetch->status;
  // Checked before the copy, so an oversized body is not duplicated. Exactly 67108864 bytes still
  // pass.
  if (fetch->numBytes > kDefaultMaxBodyBytes) {
    transfer->error = "response body larger than " + std::to_string(kDefaultMaxBodyBytes) + " bytes";
  } else if (fetch->data != nullptr) {
    transfer->body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  }
  // Status 0: nothing came back (offline, refused, blocked by the browser).
  if (transfer->error.empty() && fetch->status == 0) {
    transfer->error = fetch->statusText[0] != '\0' ? std::string("network error: ") + fetch->statusText
                                                   : std::string("network error");
  }
}

bool FetchHttpClient::TimedOut(const Transfer& transfer, Clock::time_point now) const {
  const double limit = transfer.request->timeout();
  return limit > 0 && std::chrono::duration<double>(now - transfer.started).count() >= limit;
}

void FetchHttpClient::Poll() {
  const Clock::time_point now = Clock::now();
  for (size_t i = 0; i < transfers_.size();) {
    // Close() erases entry i and the next one moves into its place, so the index advances only
    // past transfers that stay.
    if (Settle(*transfers_[i], now)) {
      Close(i);
    } else {
      ++i;
    }
  }
}

bool FetchHttpClient::Settle(Transfer& t, Clock::time_point now) const {
  if (t.request.use_count() == 1) return true;  // nobody holds it: not worth the bandwidth
  // Comes before the time-out test: an answer that has already arrived is delivered even if the
  // limit has passed by this poll.
  if (t.arrived) {
    t.request->Finish(t.status, std::move(t.body), std::move(t.error));
    return true;
  }
  if (!TimedOut(t, now)) return false;
  t.request->Finish(0, {}, "timed out after " + Seconds(t.request->timeout()) + " s");
  return true;
}

// Closing a fetch still in flight aborts it; its error callback then finds no transfer.
void FetchHttpClient::Close(size_t index) {
  emscripten_fetch_t* fetch = transfers_[index]->fetch;
  fetch->userData = nullptr;
  emscripten_fetch_close(fetch);
  transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::unique_ptr<HttpClient> MakePlatformHttpClient() { return std::make_unique<FetchHttpClient>(); }

}  // namespace vellura

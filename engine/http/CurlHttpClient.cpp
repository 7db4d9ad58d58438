/*
 * Runs HTTP requests side by side on one libcurl multi handle, without blocking the caller. Start
 * sets up a Transfer and hands it to libcurl; each Poll moves the transfers forward, and Append
 * gathers bytes as they come. CollectFinished passes status, body and error text to the request
 * and removes the Transfer. An answer such as 404 finishes without error text, which is kept for
 * failed transfers and oversized bodies.
 */
#include "engine/http/CurlHttpClient.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/core/Error.h"

namespace vellura {

// libcurl keeps raw pointers to this struct and its errorText, so it must stay at one address
// until the easy handle is cleaned up.
struct CurlHttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  std::string body;
  size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

void InitCurlOnce() {
  // libcurl's global state belongs to the process, not to a world.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// to_string gives six decimals: 2.5 becomes "2.500000", then "2.5"; 30 is cut to "30." and then
// loses the point too.
std::string Seconds(double seconds) {
  std::string text = std::to_string(seconds);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (multi_ == nullptr) throw EngineError("HTTP: libcurl could not start");
}

CurlHttpClient::~CurlHttpClient() {
  while (!transfers_.empty()) Remove(*transfers_.back());
  curl_multi_cleanup(multi_);
}

void CurlHttpClient::Start(std::shared_ptr<HttpRequest> request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->maxBodyBytes = maxBodyBytes_;
  CURL* easy = curl_easy_init();
  if (easy == nullptr) {
    transfer->request->Finish(0, {}, "libcurl could not make a request");
    return;
  }
  transfer->easy = easy;
  const HttpRequest& r = *transfer->request;
  curl_easy_setopt(easy, CURLOPT_URL, r.url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding libcurl can decode
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Rounded, not cut: 1.005 * 1000 comes out just under 1005. libcurl takes 0 as no time limit.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::lround(r.timeout() * 1000.0)));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpClient::Append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    transfer->request->Finish(0, {}, "libcurl could not start the request");
    // The transfer is not in transfers_ yet, so Remove cannot be used and the handle is freed
    // here.
    curl_easy_cleanup(easy);
    return;
  }
  transfers_.push_back(std::move(transfer));
}

size_t CurlHttpClient::Append(char* data, size_t size, size_t count, void* target) {
  auto& transfer = *static_cast<Transfer*>(target);
  const size_t bytes = size * count;
  // With a limit of 1000 and 900 bytes held, a chunk of 200 is refused whole; a body of exactly
  // 1000 passes.
  if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
    transfer.bodyTooLarge = true;
    return 0;  // makes libcurl abort the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

void CurlHttpClient::Poll() {
  CancelAbandoned();
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  CollectFinished();
}

void CurlHttpClient::CollectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
    long status = 0;
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    const CURLcode code = message->data.result;
    std::string error;
    // Tested first: the aborted write also sets an error code, whose text would hide the real
    // cause.
    if (transfer->bodyTooLarge) {
      error = "response body larger than " + std::to_string(transfer->maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      error = "timed out after " + Seconds(transfer->request->timeout()) + " s";
    } else if (code != CURLE_OK) {
      error = transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(code);
    }
    // Must precede Remove, which frees the Transfer.
    transfer->request->Finish(static_cast<int>(status), std::move(transfer->body), std::move(error));
    Remove(*transfer);
  }
}

// A request nobody holds any more is not worth the bandwidth.
void CurlHttpClient::CancelAbandoned() {
  // Backwards, because Remove erases entry i and shifts only those already checked. A use count of
  // 1 means the Transfer holds the last reference.
  for (size_t i = transfers_.size(); i-- > 0;) {
    if (transfers_[i]->request.use_count() == 1) Remove(*transfers_[i]);
  }
}

// The easy handle leaves the multi handle before it is cleaned up, as libcurl requires, and the
// Transfer it points to goes last. The argument dangles afterwards.
void CurlHttpClient::Remove(Transfer& transfer) {
  curl_multi_remove_handle(multi_, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t.get() == &transfer; });
  transfers_.erase(it);
}

std::unique_ptr<HttpClient> MakePlatformHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace vellura

#pragma once
// A text loader that downloads `asset_path` over HTTP or HTTPS. A source gets at
// most three attempts, one right after the other; each failed attempt writes
// "request failed. " and the reason to the log. Every attempt has a time-out, and
// a timed-out attempt is a failed one.
#include <memory>
#include <string>

#include "game/stage_data/ResourceCache.h"

namespace vellura {

class HttpRequest;

class ResourceCacheText : public ResourceCache {
 public:
  static constexpr int kAttemptLimit = 3;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    ResourceCache::Describe(t);
    t.Field("timeout_seconds_", &ResourceCacheText::timeout_seconds_);
  }

  // READY with the body as a text asset on the first answer below status 400;
  // ERROR after the third failed attempt, without the callback.
  Routine _StartReadFromNetwork() override;

  std::string text;  // declared for owners; the downloaded text is in `asset`
  // Seconds one attempt may take; 0 or less takes the world's request time-out.
  double timeout_seconds_ = 0;

 private:
  std::shared_ptr<HttpRequest> SendRequest();
  double AttemptTimeout();
};

}  // namespace vellura

#include "game/stage_data/ResourceCacheText.h"

#include "engine/core/World.h"
#include "engine/http/HttpService.h"

namespace vellura {
namespace {

struct Download {
  std::shared_ptr<HttpRequest> request;  // the attempt under way, or null
  int attempts = 0;                      // failed attempts so far
};

}  // namespace

ResourceCache::Routine ResourceCacheText::_StartReadFromNetwork() {
  Ref<ResourceCacheText> self(this);
  auto download = std::make_shared<Download>();
  return [self, download] {
    if (!self) return true;  // the loader is gone: nothing left to fill in
    // A failed attempt is followed by the next one in the same step; an attempt
    // can end as soon as it starts (a malformed address), hence the loop.
    while (true) {
      if (!download->request) download->request = self->SendRequest();
      const HttpRequest& r = *download->request;
      if (!r.done()) return false;
      if (r.success()) {
        self->BecomeReady(std::make_shared<const TextAsset>(r.body()));
        return true;
      }
      self->log().Error("request failed. " + r.error());
      download->request.reset();
      if (++download->attempts >= kAttemptLimit) {
        self->current_state = STATE::ERROR;
        return true;
      }
    }
  };
}

std::shared_ptr<HttpRequest> ResourceCacheText::SendRequest() {
  return world().Get<HttpService>().Get(asset_path, AttemptTimeout());
}

double ResourceCacheText::AttemptTimeout() {
  if (timeout_seconds_ > 0) return timeout_seconds_;
  // A world set to wait for ever still gets a limit: a silent server must not
  // hold the loader in READING.
  const double world_default = world().Get<HttpService>().client().defaultTimeout();
  return world_default > 0 ? world_default : HttpClient::kDefaultTimeoutSeconds;
}

}  // namespace vellura

/*
 * Owns the world's HTTP client and applies the scene's time-out setting to it, at construction and
 * again whenever the client is replaced.
 */
#include "engine/http/HttpService.h"

#include "engine/core/Error.h"
#include "engine/core/World.h"

namespace vellura {

HttpService::HttpService(World& world) : WorldService(world), client_(MakePlatformHttpClient()) { ApplySettings(); }

void HttpService::UseClient(std::unique_ptr<HttpClient> client) {
  if (!client) throw EngineError("HTTP: no client given");
  client_ = std::move(client);
  ApplySettings();
}

void HttpService::ApplySettings() {
  const auto& settings = world().settings();
  auto it = settings.find("http_timeout_seconds");
  if (it == settings.end()) return;
  // A value of another type is logged and the client keeps the default time-out it had.
  if (!it->is_number()) {
    world().log().Error("settings.http_timeout_seconds: expected a number of seconds");
    return;
  }
  client_->SetDefaultTimeout(it->get<double>());
}

}  // namespace vellura

#include "engine/http/HttpService.h"

#include "engine/core/Error.h"
#include "engine/core/World.h"
#ifdef __EMSCRIPTEN__
#include "engine/http/FetchHttpClient.h"
#else
#include "engine/http/CurlHttpClient.h"
#endif

namespace vellura {

namespace {

std::unique_ptr<HttpClient> PlatformClient() {
#ifdef __EMSCRIPTEN__
  return std::make_unique<FetchHttpClient>();
#else
  return std::make_unique<CurlHttpClient>();
#endif
}

}  // namespace

HttpService::HttpService(World& world) : WorldService(world), client_(PlatformClient()) {
  ApplySettings();
}

void HttpService::UseClient(std::unique_ptr<HttpClient> client) {
  if (!client) throw EngineError("HTTP: no client given");
  client_ = std::move(client);
  ApplySettings();
}

void HttpService::ApplySettings() {
  const auto& settings = world().settings();
  auto it = settings.find("http_timeout_seconds");
  if (it == settings.end()) return;
  if (!it->is_number()) {
    world().log().Error("settings.http_timeout_seconds: expected a number of seconds");
    return;
  }
  client_->SetDefaultTimeout(it->get<double>());
}

}  // namespace vellura

/*
 * Reads a built-in text in one of two ways. StartRead does it at once and returns the parsed
 * sheets, leaving `asset` alone; _StartRead makes a step that polls an asynchronous load and
 * finishes through BecomeReady.
 */
#include "game/stage_data/ResourceCache.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "game/stage_data/ParseMapSheets.h"

namespace vellura {

std::shared_ptr<const TextAsset> ResourceCache::GetAsset(const std::string& /*_name*/) const { return asset; }

bool ResourceCache::IsNetworkDownload() const {
  return asset_path.starts_with("http://") || asset_path.starts_with("https://");
}

BlockDataList ResourceCache::StartRead() {
  current_state = STATE::READING;
  const std::optional<std::string> text = world().Get<Resources>().LoadText("output");
  if (!text) throw EngineError("resource loader: the built-in resource \"output\" does not exist");
  BlockDataList sheets;
  std::string error;
  if (!ParseMapSheets(*text, sheets, error)) throw EngineError("resource loader: resource \"output\": " + error);
  return sheets;
}

ResourceCache::Routine ResourceCache::_StartReadFromNetwork() {
  // The scheduler runs copies of the step, so its state lives behind a pointer.
  auto waited = std::make_shared<bool>(false);
  // The first step gets the old false and stores true; the second gets true and ends the routine.
  return [waited] { return std::exchange(*waited, true); };
}

ResourceCache::Routine ResourceCache::_StartRead() {
  Ref<ResourceCache> self(this);
  // The outer pointer is shared by the copies of the step, so a request begun by one is seen by
  // all and the load starts once.
  auto request = std::make_shared<std::shared_ptr<ResourceRequest>>();
  return [self, request] {
    if (!self) return true;  // the loader is gone: nothing left to fill in
    if (!*request) *request = self->world().Get<Resources>().LoadTextAsync(self->asset_path);
    if (!(*request)->isDone()) return false;
    const std::optional<std::string>& text = (*request)->text();
    self->BecomeReady(text ? std::make_shared<const TextAsset>(*text) : nullptr);
    return true;
  };
}

void ResourceCache::BecomeReady(std::shared_ptr<const TextAsset> loaded) {
  asset = std::move(loaded);
  current_state = STATE::READY;
  callback_ready();
}

}  // namespace vellura

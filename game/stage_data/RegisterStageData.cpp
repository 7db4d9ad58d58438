/*
 * Enters the stage data components in the one shared registry, each under a string equal to its
 * class name. The text and CSV loaders get entries of their own beside their base class
 * ResourceCache, since each Add names one concrete type.
 */
#include "game/stage_data/RegisterStageData.h"

#include "engine/core/ComponentRegistry.h"
#include "game/stage_data/MapBuilder.h"
#include "game/stage_data/MapControll.h"
#include "game/stage_data/MapData.h"
#include "game/stage_data/MapObjectSetting.h"
#include "game/stage_data/ResourceCache.h"
#include "game/stage_data/ResourceCacheSimpleCSV.h"
#include "game/stage_data/ResourceCacheText.h"

namespace vellura {

void RegisterStageDataComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<ResourceCache>("ResourceCache");
  r.Add<ResourceCacheText>("ResourceCacheText");
  r.Add<ResourceCacheSimpleCSV>("ResourceCacheSimpleCSV");
  r.Add<MapData>("MapData");
  r.Add<MapControll>("MapControll");
  r.Add<MapBuilder>("MapBuilder");
  r.Add<MapObjectSetting>("MapObjectSetting");
}

}  // namespace vellura

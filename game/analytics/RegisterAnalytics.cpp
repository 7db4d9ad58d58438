/*
 * Ties the names used in scene data to the two analytics component types, through the one shared
 * component registry.
 */
#include "game/analytics/RegisterAnalytics.h"

#include "engine/core/ComponentRegistry.h"
#include "game/analytics/AnalyticsService.h"
#include "game/analytics/SocialService.h"

namespace vellura {

void RegisterAnalyticsComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<AnalyticsService>("AnalyticsService");
  r.Add<SocialService>("SocialService");
}

}  // namespace vellura

#include "game/developer/DeveloperAccess.h"

#include "engine/core/World.h"
#include "game/flow/App.h"
#include "game/flow/GameMain.h"

namespace vellura {

DeveloperAccess::DeveloperAccess(World& world) : WorldService(world), enabled_(world.options().developer_menu) {}

void DeveloperAccess::Request() {
  if (enabled_) pending_ = true;
}

void DeveloperAccess::OnInput() {
  if (!pending_) return;
  App* app = StartedRouter();
  if (app == nullptr) return;
  pending_ = false;
  // StartDevTop, not ActiveDevTop: a menu opened this way is wired even if it was never started.
  world().Invoke(*app, "developer menu request", [app] { app->StartDevTop(); });
}

App* DeveloperAccess::StartedRouter() const {
  Ref<App> app = world().FindObjectOfType<App>(/*include_inactive=*/true);
  if (!app) return nullptr;
  Ref<GameObject> game = app->gameObject().Find("GameMain");
  if (!game) return nullptr;
  Ref<GameMain> main = game->GetComponent<GameMain>();
  return main && main->app_ ? app.get() : nullptr;
}

}  // namespace vellura

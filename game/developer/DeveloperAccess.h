#pragma once
// How a developer reaches the developer menu in a running game. A session
// started for developers (the command line's --developer, the browser build's
// "developer" URL parameter: WorldOptions::developer_menu) opens the menu at
// start (the router does that); while it runs, the platform layer calls
// Request() when the developer presses the menu key. In any other session
// Request() does nothing: players never see the menu.
//
// A request is served in the input phase of the next frame, once the router has
// started (the boot has called App.Init); until then it waits.
#include "engine/core/WorldService.h"

namespace vellura {

class App;

class DeveloperAccess : public WorldService {
 public:
  explicit DeveloperAccess(World& world);

  // Asks for the developer menu; ignored unless this is a developer session.
  void Request();
  bool enabled() const { return enabled_; }
  bool pending() const { return pending_; }

  void OnInput() override;

 private:
  // The router once App.Init has run; null before.
  App* StartedRouter() const;

  bool enabled_;
  bool pending_ = false;
};

}  // namespace vellura

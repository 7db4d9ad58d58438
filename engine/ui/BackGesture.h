#pragma once
// The platform's "back": Escape on the desktop, the back gesture in the
// browser. Whatever is open on top (a panel) closes on it. The game says when a
// panel opens and closes, so the browser can give its back gesture a history
// entry to undo while one is open, and none otherwise.
#include <functional>
#include <utility>

#include "engine/core/WorldService.h"

namespace vellura {

class BackGesture : public WorldService {
 public:
  using PanelListener = std::function<void(bool open)>;

  explicit BackGesture(World& world) : WorldService(world) {}

  // The platform: the player went back.
  void Request() { requested_ = true; }
  // The game, once a frame: true once per request.
  bool TakeRequest() { return std::exchange(requested_, false); }

  // The game: a panel is open (or none is).
  void SetPanelOpen(bool open) {
    if (open == open_) return;
    open_ = open;
    if (listener_) listener_(open);
  }
  bool panelOpen() const { return open_; }
  // The platform hears each change of SetPanelOpen.
  void SetListener(PanelListener listener) { listener_ = std::move(listener); }

 private:
  bool requested_ = false;
  bool open_ = false;
  PanelListener listener_;
};

}  // namespace vellura

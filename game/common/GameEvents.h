#pragma once
// The moments of a game that a player should hear, announced by the flow and
// gameplay components (a stroke begun, a rescue, a crash, a mode entered) and
// heard by the sound components. An announcer knows nothing of sound: with no
// one listening an announcement does nothing, and a listener that fails writes
// one error line and never breaks the announcer's own work.
//
// Header-only on purpose: announcing needs only the engine core, so the
// announcing modules do not link the sound module.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"

namespace vellura {

class GameEvents : public WorldService {
 public:
  using Listener = std::function<void(const std::string& event)>;

  explicit GameEvents(World& world) : WorldService(world) {}

  // A moment: every call counts.
  void Emit(std::string_view event) { Deliver(std::string(event)); }

  // The game entered a mode, named as its in-game panel ("Home", "Play",
  // "Fail"...). It is announced only when it differs from the mode entered
  // last: a command that repeats its mode (a second crash after the first) is
  // no new moment for the ear.
  void EnterMode(std::string_view mode) {
    if (mode == mode_) return;
    mode_ = std::string(mode);
    Deliver(mode_);
  }
  const std::string& mode() const { return mode_; }

  // Returns an id for Unlisten.
  int Listen(Listener listener) {
    listeners_.emplace_back(next_id_, std::move(listener));
    return next_id_++;
  }
  void Unlisten(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.first == id; });
  }

 private:
  using Entry = std::pair<int, Listener>;

  void Deliver(const std::string& event) {
    // A listener may come or go while one is called: walk a copy, skip the gone.
    const std::vector<Entry> now = listeners_;
    for (const Entry& entry : now) {
      if (!Listening(entry.first)) continue;
      try {
        entry.second(event);
      } catch (const std::exception& e) {
        world().log().Error("sound for the game event '" + event + "': " + e.what());
      }
    }
  }
  bool Listening(int id) const {
    for (const Entry& e : listeners_)
      if (e.first == id) return true;
    return false;
  }

  std::vector<Entry> listeners_;
  int next_id_ = 1;
  std::string mode_;
};

}  // namespace vellura

#pragma once
// Waiting routines: a wait of game time followed by steps that run in one go, or a
// step function polled once per frame until it reports done. A routine belongs to
// the object of the component that started it: hiding or destroying that object
// ends the routines that are still waiting, never one whose steps have begun.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"

namespace vellura {

class Component;
class GameObject;

class RoutineScheduler {
 public:
  uint64_t StartWait(Component& owner, Ticks due, std::function<void()> body);
  uint64_t StartPolled(Component& owner, std::function<bool()> step);
  void Stop(uint64_t id);
  void StopAllOf(const Component& owner);
  void EndAllOn(GameObject& object);  // the object was hidden or destroyed

  // Runs every routine due at `now`, in due order (then start order). Routines
  // started meanwhile wait for the next frame. `invoke` isolates each call.
  void RunDue(Ticks now, const std::function<void(Component&, const std::function<void()>&)>& invoke);
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t id;
    Component* owner;
    Ticks due;                   // waits
    std::function<void()> body;  // waits
    // Polled; shared so a step that starts other routines (growing the list) keeps
    // running on its own state, which lives on from frame to frame.
    std::shared_ptr<std::function<bool()>> step;
    bool ended = false;
  };
  void End(Entry& e);
  std::vector<Entry>::iterator Find(uint64_t id);
  void Compact();

  std::vector<Entry> entries_;
  uint64_t next_id_ = 1;
};

}  // namespace vellura

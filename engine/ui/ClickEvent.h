#pragma once
// The listeners of a button's click: those set up in the scene (ButtonListener)
// and those added at run time. A click calls the scene listeners in order, then
// the run-time ones in the order they were added; each is its own handler, so one
// that throws logs one error line and the others still run. Listeners added or
// removed during a click take effect from the next click.
//
// Scene form: the Button's "onClick_" field is the list of scene listeners,
//   "onClick_": [{"target": "Root/Screen", "component": "GameUI", "operation": "OnReset"}]
// (see ButtonListener.h for one entry).
#include <functional>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/ui/ButtonListener.h"

namespace vellura {

class Component;

class ClickEvent {
 public:
  void AddListener(std::function<void()> listener);
  // Removes every listener added at run time; the scene's listeners stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Scene listeners, also for scenes built in code (checked on adding; throws EngineError).
  void AddSceneListener(ButtonListener listener);
  const std::vector<ButtonListener>& sceneListeners() const { return scene_listeners_; }

  // Calls every listener, each through `owner`'s world.Invoke.
  void Invoke(Component& owner) const;

 private:
  friend struct FieldCodec<ClickEvent>;

  std::vector<ButtonListener> scene_listeners_;
  std::vector<std::function<void()>> listeners_;
};

// Only the scene listeners are scene data; copies start without run-time listeners.
template <>
struct FieldCodec<ClickEvent> {
  static void Read(const Json& j, ClickEvent& v, ReadContext& ctx);
  static Json Write(const ClickEvent& v);
  static void Copy(const ClickEvent& src, ClickEvent& dst, const CopyContext& ctx);
};

}  // namespace vellura

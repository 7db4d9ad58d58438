/*
 * Keeps scene and run-time listeners in separate lists, and only the scene list is read, written
 * or copied as data.
 */
#include "engine/ui/ClickEvent.h"

#include "engine/core/World.h"

namespace vellura {

void ClickEvent::AddListener(std::function<void()> listener) {
  // Refused here because an empty function would otherwise fail only at the click, far from the
  // code that added it.
  if (!listener) throw EngineError("a click listener must be callable");
  listeners_.push_back(std::move(listener));
}

void ClickEvent::AddSceneListener(ButtonListener listener) {
  // Checked before storing, so a throw leaves the list as it was.
  listener.Check();
  scene_listeners_.push_back(std::move(listener));
}

void ClickEvent::Invoke(Component& owner) const {
  // Copies: a listener may add or remove listeners of this very button.
  const std::vector<ButtonListener> scene = scene_listeners_;
  const std::vector<std::function<void()>> run_time = listeners_;
  World& world = owner.world();
  for (const ButtonListener& l : scene) world.Invoke(owner, "onClick", [&] { l.Call(); });
  for (const auto& l : run_time) world.Invoke(owner, "onClick", l);
}

void FieldCodec<ClickEvent>::Read(const Json& j, ClickEvent& v, ReadContext& ctx) {
  ReadField(j, v.scene_listeners_, ctx);
}

Json FieldCodec<ClickEvent>::Write(const ClickEvent& v) { return WriteField(v.scene_listeners_); }

void FieldCodec<ClickEvent>::Copy(const ClickEvent& src, ClickEvent& dst, const CopyContext& ctx) {
  // Run-time listeners are left out because their captures could still point at the source's
  // objects.
  CopyField(src.scene_listeners_, dst.scene_listeners_, ctx);
}

}  // namespace vellura

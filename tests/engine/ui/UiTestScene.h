#pragma once
// Small user-interface scenes built in code: canvases, boxes placed in their
// parent's units, pointer presses, and a listener target that keeps a journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vellura::test {

// A listener target: every operation writes a line to the shared journal.
class ClickProbe : public Component {
 public:
  static std::vector<std::string>& Journal();
  static void Describe(TypeBuilder<ClickProbe>& t);
  void Ping() { Journal().push_back(label_ + ":Ping"); }
  void Add(int n) { Journal().push_back(label_ + ":Add " + std::to_string(n)); }
  void Say(const std::string& s) { Journal().push_back(label_ + ":Say " + s); }
  void Fail() { throw EngineError("listener failed on purpose"); }

  std::string label_;
};

// A quiet world of that screen size, with the UI components and ClickProbe
// registered and the journal emptied.
std::unique_ptr<World> MakeUiWorld(int width = 1080, int height = 1920);

// A root canvas without a scaler (canvas units are pixels) unless `match` is given.
GameObject& AddCanvas(World& world, const std::string& name, int sort_order = 0);
GameObject& AddScaledCanvas(World& world, const std::string& name, float match);

// A child whose rectangle is exactly `box` in its parent's units (anchored at
// the parent's lower-left corner), carrying a graphic of type G.
template <class G>
G& AddBox(GameObject& parent, const std::string& name, const Rect& box);
RectTransform& PlaceAt(GameObject& object, const Rect& box);

// A button on a white image.
Button& AddButton(GameObject& parent, const std::string& name, const Rect& box);

// One frame each, at a pointer position in pixels.
void Press(World& world, float x, float y);
void Release(World& world, float x, float y);
void Tap(World& world, float x, float y);

// The names of the hit objects, topmost first.
std::vector<std::string> HitNames(World& world, float x, float y);

template <class G>
G& AddBox(GameObject& parent, const std::string& name, const Rect& box) {
  GameObject& object = parent.world().CreateObject(name, &parent);
  PlaceAt(object, box);
  return object.AddComponent<G>();
}

}  // namespace vellura::test

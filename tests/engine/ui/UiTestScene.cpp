/*
 * Builds small scenes for the UI tests and drives them. MakeUiWorld comes first, as it registers
 * the component types that the other helpers add; canvases, boxes and buttons follow, and the
 * pointer helpers then run frames. Results are read through HitNames or the probe journal.
 */
#include "tests/engine/ui/UiTestScene.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {

// One list for the whole process, made on first use. Callers get a reference, so they can append
// to it or clear it.
std::vector<std::string>& ClickProbe::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void ClickProbe::Describe(TypeBuilder<ClickProbe>& t) {
  t.Field("label_", &ClickProbe::label_);
  t.Operation("Ping", &ClickProbe::Ping).Operation("Add", &ClickProbe::Add).Operation("Say", &ClickProbe::Say);
  t.Operation("Fail", &ClickProbe::Fail);
}

std::unique_ptr<World> MakeUiWorld(int width, int height) {
  // Registration runs again for each world made, so it has to accept repeats.
  RegisterUiComponents();
  ComponentRegistry::Instance().Add<ClickProbe>("ClickProbe");
  ClickProbe::Journal().clear();
  auto world = MakeWorld();
  world->screen().SetSize(width, height);
  return world;
}

GameObject& AddCanvas(World& world, const std::string& name, int sort_order) {
  GameObject& object = world.CreateObject(name);
  object.AddComponent<Canvas>().SetSortOrder(sort_order);
  return object;
}

GameObject& AddScaledCanvas(World& world, const std::string& name, float match) {
  GameObject& object = AddCanvas(world, name);
  object.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(match);
  return object;
}

// With the anchors and the pivot at the parent's lower-left corner the anchor span is zero, so the
// position is the box's corner and the size delta its full size. A RectTransform already on the
// object is reused.
RectTransform& PlaceAt(GameObject& object, const Rect& box) {
  RectTransform& layout = object.GetComponent<RectTransform>() ? *object.GetComponent<RectTransform>()
                                                               : object.AddComponent<RectTransform>();
  layout.SetAnchorMin({0.0f, 0.0f});
  layout.SetAnchorMax({0.0f, 0.0f});
  layout.SetPivot({0.0f, 0.0f});
  layout.SetAnchoredPosition({box.x, box.y});
  layout.SetSizeDelta({box.width, box.height});
  return layout;
}

Button& AddButton(GameObject& parent, const std::string& name, const Rect& box) {
  Image& face = AddBox<Image>(parent, name, box);
  return face.gameObject().AddComponent<Button>();
}

void Press(World& world, float x, float y) { world.Frame(1.0 / 60.0, {{PointerEvent::Type::kDown, x, y}}); }

void Release(World& world, float x, float y) { world.Frame(1.0 / 60.0, {{PointerEvent::Type::kUp, x, y}}); }

// Takes two frames, so the press has been handled before the release arrives.
void Tap(World& world, float x, float y) {
  Press(world, x, y);
  Release(world, x, y);
}

// Add a canvas first: until then the world has no EventSystem to ask.
std::vector<std::string> HitNames(World& world, float x, float y) {
  std::vector<std::string> names;
  for (const UiRaycastHit& hit : world.Get<EventSystem>().RaycastAll({x, y})) names.push_back(hit.gameObject->name());
  return names;
}

}  // namespace vellura::test

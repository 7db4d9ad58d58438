// Whether the pointer is over the user interface, and what it is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/RegisterUi.h"
#include "game/ui/UIPointerUtil.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

using Names = std::vector<std::string>;

// A 1080 x 1920 canvas in pixels: "Panel" (0..500) holds "Icon" (0..100); "Pass"
// (600..800) takes no hits; "Invisible" (900..1000) is an invisible click area.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [
      {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0], "sizeDelta_": [500, 500]},
      {"type": "Image"}], "children": [
      {"name": "Icon", "components": [
        {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0],
         "sizeDelta_": [100, 100]},
        {"type": "Image"}]}]},
    {"name": "Pass", "components": [
      {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0],
       "anchoredPosition_": [600, 0], "sizeDelta_": [200, 200]},
      {"type": "Image", "raycastTarget_": false}]},
    {"name": "Invisible", "components": [
      {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [0, 0], "pivot_": [0, 0],
       "anchoredPosition_": [900, 0], "sizeDelta_": [100, 100]},
      {"type": "ClickDetector"}]}]}]})";

// Runs one frame of a sixtieth of a second whose only event is a pointer move, so that queries
// made afterwards see the pointer at this pixel.
void MovePointer(World& world, float x, float y) { world.Frame(1.0 / 60.0, {{PointerEvent::Type::kMove, x, y}}); }

// Keeps the order in which the hits are returned, so comparing the names checks which element is
// on top as well as which ones are hit.
Names HitNames(World& world) {
  Names names;
  for (const UiRaycastHit& hit : UI::UIPointerUtil::GetPointerOverUIObjects(world))
    names.push_back(hit.gameObject->name());
  return names;
}

TEST(UIPointerUtilTest, TellsWhatThePointerIsOverTopmostFirst) {
  // Both registrations come before the scene is loaded, because the scene text refers to component
  // types by name.
  RegisterUiComponents();
  RegisterGameUiComponents();
  auto world = test::MakeWorld();
  world->screen().SetSize(1080, 1920);
  SceneLoader::LoadText(*world, kScene, "pointer.json", ".");
  struct Case {
    Vector2 at;
    Names over;
  };
  // At (50, 50) the pointer is inside Icon (0..100) and its parent Panel (0..500), and the child
  // comes first; at (300, 300) only Panel is left.
  const Case cases[] = {
      {{50, 50}, {"Icon", "Panel"}},
      {{300, 300}, {"Panel"}},
      {{950, 50}, {"Invisible"}},
      {{700, 100}, {}},               // an element that takes no hits
      {{540, 1500}, {}},              // empty screen
      {{50, 50}, {"Icon", "Panel"}},  // back over the panel: the pointer of this frame counts
  };
  // One world serves all the cases in order, so a result kept from an earlier frame would show up
  // in a later case.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    MovePointer(*world, c.at.x, c.at.y);
    EXPECT_EQ(UI::UIPointerUtil::IsPointerOverUIObject(*world), !c.over.empty());
    EXPECT_EQ(HitNames(*world), c.over);
  }
  // The pointer still rests at (50, 50) from the last case, where Icon and Panel were hit, so only
  // the deactivated canvas can turn the answer to false.
  world->Child("Canvas").SetActive(false);
  EXPECT_FALSE(UI::UIPointerUtil::IsPointerOverUIObject(*world)) << "a hidden canvas";
}

TEST(UIPointerUtilTest, AWorldWithoutUserInterfaceHasNothingUnderThePointer) {
  auto world = test::MakeWorld();
  world->CreateObject("Stage");
  MovePointer(*world, 10, 10);
  EXPECT_FALSE(UI::UIPointerUtil::IsPointerOverUIObject(*world));
  EXPECT_TRUE(UI::UIPointerUtil::GetPointerOverUIObjects(*world).empty());
  // Checked after both queries, so it covers the two of them: neither may add an event system to a
  // world that has none.
  EXPECT_EQ(world->TryGet<EventSystem>(), nullptr) << "asking made an event system";
}

}  // namespace
}  // namespace vellura

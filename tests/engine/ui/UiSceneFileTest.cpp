/*
 * Loads scenes from JSON text and checks that a button works, is written back and can be copied,
 * and that faulty input is refused with a telling message. ButtonScene supplies a common scene
 * with a slot for listeners, Load puts it into the fixture's world and Tap drives it. Listener
 * calls are observed through ClickProbe's shared journal, which MakeUiWorld empties, so the world
 * has to be made before the scene is loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/ui/UiDrawItem.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/SceneErrors.h"

namespace vellura::test {
namespace {

// A scene with a button whose scene listener calls "Target"'s probe.
std::string ButtonScene(const std::string& listener) {
  // The listener text goes between the brackets of onClick_ as it stands, so it may be one object
  // or several separated by commas, and it may be faulty on purpose.
  return R"({"objects": [
    {"name": "Target", "components": [{"type": "ClickProbe", "label_": "target"}]},
    {"name": "Canvas",
     "components": [{"type": "Canvas", "sortOrder_": 2},
                    {"type": "CanvasScaler", "referenceResolution_": [1080, 1920], "matchWidthOrHeight_": 1}],
     "children": [
       {"name": "Button",
        "components": [
          {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [1, 0], "pivot_": [0.5, 0],
           "anchoredPosition_": [0, 100], "sizeDelta_": [-200, 300]},
          {"type": "Image", "color_": "#ff000080", "sprite_": "button"},
          {"type": "Button", "interactable_": true, "onClick_": [)" +
         listener + R"(]}],
        "children": [
          {"name": "Label", "components": [
            {"type": "Text", "text_": "Play", "fontSize_": 60, "alignment_": "LowerRight",
             "raycastTarget_": false}]}]}]}]})";
}

class UiSceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override { world = MakeUiWorld(1080, 1920); }
  void Load(const std::string& text) { SceneLoader::LoadText(*world, text, "ui.json", "."); }
  // Gives the text of the error that stops the load. Callers search it for fragments, so the
  // wording around those can change without breaking them.
  std::string LoadError(const std::string& text) {
    return SceneErrorOf([&] { Load(text); });
  }
  std::unique_ptr<World> world;
};

TEST_F(UiSceneFileTest, ASceneFileBuildsAWorkingButton) {
  Load(ButtonScene(R"({"target": "Target", "component": "ClickProbe", "operation": "Add", "argument": 3})"));
  Button& button = world->Child("Canvas/Button").Require<Button>();
  button.onClick().AddListener([] { ClickProbe::Journal().push_back("run-time"); });

  const std::vector<UiDrawItem> items = CollectUiDrawItems(*world);
  ASSERT_EQ(items.size(), 2u);
  // The screen is as high as the reference, so match 1 gives a scale of 1. The button is 1080 -
  // 200 = 880 wide and centred on 540, hence x = 540 - 440 = 100.
  EXPECT_EQ(items[0].rect, (Rect{100, 100, 880, 300}));
  EXPECT_EQ(items[0].sprite, "button");
  // The last two hex digits of the colour, 80, are 128 out of 255.
  EXPECT_NEAR(items[0].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(items[1].alignment, TextAnchor::kLowerRight);

  // The point lies inside the button. The first tap runs the scene listener and then the run-time
  // one; RemoveAllListeners drops only the run-time one, so the second tap adds a single line.
  Tap(*world, 500, 200);
  button.onClick().RemoveAllListeners();
  Tap(*world, 500, 200);
  EXPECT_EQ(ClickProbe::Journal(), (std::vector<std::string>{"target:Add 3", "run-time", "target:Add 3"}));
}

TEST_F(UiSceneFileTest, TheSceneListenersAreWrittenBackAsAuthored) {
  Load(ButtonScene(R"({"target": "Target", "component": "ClickProbe", "operation": "Say", "argument": "hi"},
                      {"target": "Target", "component": "ClickProbe", "operation": "Ping"})"));
  Button& button = world->Child("Canvas/Button").Require<Button>();
  // This listener exists only in code and must not appear in the written field. Likewise Ping,
  // authored without an argument, must not gain one.
  button.onClick().AddListener([] {});
  const Json written = button.type().write_fields(button);
  EXPECT_EQ(written["onClick_"], Json::parse(R"([
      {"target": "Target", "component": "ClickProbe", "operation": "Say", "argument": "hi"},
      {"target": "Target", "component": "ClickProbe", "operation": "Ping"}])"));
  EXPECT_EQ(written["interactable_"], true);
}

// An error has to give the object's path, the index of the entry within the field and the cause,
// since the cause alone would not tell which listener in a scene is meant.
TEST_F(UiSceneFileTest, BadListenersStopTheLoadNamingTheField) {
  struct Case {
    const char* listener;
    const char* message;
  };
  const Case cases[] = {
      {R"({"target": "Target", "component": "Nope", "operation": "Ping"})", "unknown component type 'Nope'"},
      {R"({"target": "Target", "component": "ClickProbe", "operation": "Pong"})", "ClickProbe has no operation 'Pong'"},
      {R"({"target": "Target", "component": "ClickProbe"})", "a listener needs \"operation\""},
      {R"({"component": "ClickProbe", "operation": "Ping"})", "a listener needs \"target\""},
      {R"({"target": "Target", "component": "ClickProbe", "operation": "Add", "argument": 1.5})",
       "a listener's argument is an integer or a string"},
      {R"({"target": "Target", "component": "ClickProbe", "operation": "Ping", "when": 1})", "unknown field"},
      {R"({"target": "Nowhere", "component": "ClickProbe", "operation": "Ping"})", "Nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listener);
    // Gives each case a new world, so that objects left by an earlier stopped load cannot mix with
    // this one.
    SetUp();
    const std::string error = LoadError(ButtonScene(c.listener));
    EXPECT_NE(error.find("Canvas/Button"), std::string::npos) << error;
    EXPECT_NE(error.find("onClick_[0]"), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST_F(UiSceneFileTest, BadUiFieldsStopTheLoad) {
  const std::string bad_alignment = R"({"objects": [{"name": "T", "components": [
      {"type": "Text", "alignment_": "Middle"}]}]})";
  const std::string alignment_error = LoadError(bad_alignment);
  EXPECT_NE(alignment_error.find("unknown text anchor 'Middle'"), std::string::npos) << alignment_error;
  EXPECT_NE(alignment_error.find("alignment_"), std::string::npos) << alignment_error;
  // An anchor needs two numbers, so a list of one is refused; here only the field's name is looked
  // for in the message.
  const std::string bad_anchor = R"({"objects": [{"name": "T", "components": [
      {"type": "RectTransform", "anchorMin_": [0]}]}]})";
  EXPECT_NE(LoadError(bad_anchor).find("anchorMin_"), std::string::npos);
}

// Sources is inactive, so the tap can reach only the copy under Clones. Without a RectTransform
// the copy fills the canvas, and (10, 10) lies in it. The listener's target is the path of the
// original, which copying has to redirect; otherwise the journal would read "card:Ping".
TEST_F(UiSceneFileTest, ACopiedButtonCallsIntoItsOwnCopy) {
  Load(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Sources", "active": false, "children": [
        {"name": "Card", "components": [{"type": "ClickProbe", "label_": "card"},
                                        {"type": "HitArea"},
                                        {"type": "Button", "onClick_": [
          {"target": "Canvas/Sources/Card", "component": "ClickProbe", "operation": "Ping"}]}]}]},
      {"name": "Clones"}]}]})");
  GameObject& source = world->Child("Canvas/Sources/Card");
  source.Require<Button>().onClick().AddListener([] { ClickProbe::Journal().push_back("source run-time"); });
  GameObject& copy = world->Instantiate(source, &world->Child("Canvas/Clones"));
  copy.Require<ClickProbe>().label_ = "copy";
  // The count leaves scene listeners out: the copy still has one, as the tap below shows.
  EXPECT_EQ(copy.Require<Button>().onClick().listenerCount(), 0) << "run-time listeners are not scene data";
  Tap(*world, 10, 10);
  EXPECT_EQ(ClickProbe::Journal(), std::vector<std::string>{"copy:Ping"});
}

}  // namespace
}  // namespace vellura::test

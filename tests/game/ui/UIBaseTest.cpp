// Collecting the buttons and texts of a panel once, and binding handlers by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/UIBase.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// The smallest screen UI: what UIBase gives, plus an operation a scene listener can name.
class TestPanel : public UIBase {
 public:
  // Makes Ping callable by name, which the scene listener in a test below depends on. The name
  // there must match this one and the type name given at registration.
  static void Describe(TypeBuilder<TestPanel>& t) { t.Operation("Ping", &TestPanel::Ping); }
  void Ping() { calls.push_back("scene"); }
  std::vector<std::string> calls;
};

// The tree is built by hand in a fixed order, because the walk order decides which of two elements
// with one name is found.
class UIBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    // Registered before the component is added and before a listener refers to it by the name
    // "TestPanel".
    ComponentRegistry::Instance().Add<TestPanel>("TestPanel");
    world_ = test::MakeWorld();
    // Panel (a button of its own) / A "Same" / A1 "Deep", then B "Same" with a text, then T.
    GameObject& panel = world_->CreateObject("Panel");
    // This button is here only to show that the walk starts at the children: a lookup of "Panel"
    // must find nothing.
    panel.AddComponent<Button>();
    panel_ = &panel.AddComponent<TestPanel>();
    GameObject& a = world_->CreateObject("Same", &panel);
    a.AddComponent<Button>();
    GameObject& deep = world_->CreateObject("Deep", &a);
    deep.AddComponent<Button>();
    deep.SetActive(false);  // hidden elements are collected too
    // Shares its name with the first child but also has a text. Buttons and texts are looked up
    // separately, so "Same" gives the first object's button and this object's text.
    GameObject& b = world_->CreateObject("Same", &panel);
    b.AddComponent<Button>();
    b.AddComponent<Text>();
    world_->CreateObject("Label", &panel).AddComponent<Text>();
  }
  // "#0" and "#1" in a path choose between children of the same name, in the order they were
  // created.
  GameObject& Child(const std::string& path) { return world_->Child("Panel/" + path); }

  std::unique_ptr<World> world_;
  Ref<TestPanel> panel_;
};

TEST_F(UIBaseTest, CollectsDepthFirstBelowTheObjectOnly) {
  panel_->SetupUI();
  ASSERT_TRUE(panel_->IsSetuped());
  EXPECT_EQ(panel_->GetButton("Same"), Child("Same#0").GetComponent<Button>()) << "the first met in the walk";
  EXPECT_EQ(panel_->GetButton("Deep"), Child("Same#0/Deep").GetComponent<Button>());
  EXPECT_EQ(panel_->GetButton("Panel"), nullptr) << "the object itself is not examined";
  EXPECT_EQ(panel_->GetText("Same"), Child("Same#1").GetComponent<Text>());
  EXPECT_EQ(panel_->GetText("Label"), Child("Label").GetComponent<Text>());
  EXPECT_EQ(panel_->GetText("Deep"), nullptr);
}

// The collection is a snapshot: a second SetupUI adds nothing to it. Destroyed elements are
// skipped at lookup, so "Same" moves on to the next live button of that name and does not give a
// dead one or null.
TEST_F(UIBaseTest, CollectsOnceAndSkipsWhatWasDestroyed) {
  panel_->SetupUI();
  world_->CreateObject("Late", &Child("Label")).AddComponent<Button>();
  panel_->SetupUI();
  EXPECT_EQ(panel_->GetButton("Late"), nullptr) << "added after the collection";
  // Taken while both objects named "Same" exist, so the index in the path is certain to mean the
  // second one.
  const Ref<Button> second = Child("Same#1").GetComponent<Button>();
  world_->Destroy(Child("Same#0"));
  EXPECT_EQ(panel_->GetButton("Same"), second);
  EXPECT_EQ(panel_->GetButton("Deep"), nullptr) << "destroyed with its parent";
}

// A button carries two kinds of listeners. Binding by name replaces the handler bound before but
// leaves the scene's own, so one click gives "scene" and then "second", and "first" is never
// heard.
TEST_F(UIBaseTest, BindingANameTwiceLeavesTheSecondHandlerAndTheSceneListeners) {
  panel_->SetupUI();
  Button& button = *panel_->GetButton("Same");
  button.onClick().AddSceneListener({&panel_->gameObject(), "TestPanel", "Ping", nullptr});
  panel_->AddButtonCallback("Same", [&] { panel_->calls.push_back("first"); });
  panel_->AddButtonCallback("Same", [&] { panel_->calls.push_back("second"); });
  button.Click();
  EXPECT_EQ(panel_->calls, (std::vector<std::string>{"scene", "second"}));
}

// Clicking both collected buttons shows that the handler was not attached to some other element.
// The empty log shows that a misspelt name gives no warning, so a caller has to notice it in
// another way.
TEST_F(UIBaseTest, BindingAnUnknownNameChangesNothingAndSaysNothing) {
  panel_->SetupUI();
  panel_->AddButtonCallback("Nope", [&] { panel_->calls.push_back("bound"); });
  for (const char* name : {"Same", "Deep"}) panel_->GetButton(name)->Click();
  EXPECT_TRUE(panel_->calls.empty());
  EXPECT_EQ(world_->log().lines().size(), 0u);
}

}  // namespace
}  // namespace vellura

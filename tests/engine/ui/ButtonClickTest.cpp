/*
 * Drives buttons with simulated pointer input and checks which listeners ran. Listeners write
 * lines into the journal of ClickProbe, which they all share, and a test compares the whole
 * journal, in order. Scene listeners name an object, a component type and an operation, while
 * run-time listeners are plain functions. A click takes a press and a release that both land on
 * the same button; EventSystem holds the pressed button in between.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestScene.h"

namespace vellura::test {
namespace {

using Journal = std::vector<std::string>;

class ButtonClickTest : public ::testing::Test {
 protected:
  // Also called again inside a test to start over with a new world. The canvas pointer then
  // belongs to the new world, and references into the old one are dead.
  void SetUp() override {
    world = MakeUiWorld();
    canvas = &AddCanvas(*world, "Canvas");
    GameObject& target = world->CreateObject("Target");
    target.AddComponent<ClickProbe>().label_ = "target";
  }
  // A scene listener calling `operation` of the probe on "Target".
  ButtonListener SceneListener(const std::string& operation, Json argument = nullptr) {
    // Looks up Target when the listener is made, so the object must already exist; SetUp creates
    // it.
    return {world->Find("Target"), "ClickProbe", operation, std::move(argument)};
  }
  std::function<void()> Note(const std::string& line) {
    // The line is captured by copy because the listener runs after this call has returned.
    return [line] { ClickProbe::Journal().push_back(line); };
  }
  std::unique_ptr<World> world;
  GameObject* canvas = nullptr;
};

TEST_F(ButtonClickTest, AClickRunsSceneListenersThenRunTimeOnesAndRemovingAllKeepsTheScenesOnes) {
  Button& button = AddButton(*canvas, "Button", {100, 100, 200, 100});
  button.onClick().AddSceneListener(SceneListener("Ping"));
  button.onClick().AddSceneListener(SceneListener("Add", 7));
  button.onClick().AddSceneListener(SceneListener("Say", "go"));
  button.onClick().AddListener(Note("run-time 1"));
  button.onClick().AddListener(Note("run-time 2"));

  Tap(*world, 150, 150);
  EXPECT_EQ(ClickProbe::Journal(),
            (Journal{"target:Ping", "target:Add 7", "target:Say go", "run-time 1", "run-time 2"}));

  ClickProbe::Journal().clear();
  button.onClick().RemoveAllListeners();
  // The count covers the run-time listeners alone: it is 0 although three scene listeners still
  // run below.
  EXPECT_EQ(button.onClick().listenerCount(), 0);
  Tap(*world, 150, 150);
  EXPECT_EQ(ClickProbe::Journal(), (Journal{"target:Ping", "target:Add 7", "target:Say go"}));
}

TEST_F(ButtonClickTest, PressAndReleaseMustMeetTheSameButton) {
  Button& a = AddButton(*canvas, "A", {0, 0, 100, 100});
  Button& b = AddButton(*canvas, "B", {200, 0, 100, 100});
  a.onClick().AddListener(Note("A"));
  b.onClick().AddListener(Note("B"));

  Press(*world, 50, 50);
  EXPECT_EQ(world->Get<EventSystem>().pressedButton().get(), &a);
  Release(*world, 250, 50);
  EXPECT_EQ(ClickProbe::Journal(), Journal{}) << "press on A, release on B";
  EXPECT_FALSE(world->Get<EventSystem>().pressedButton());

  Press(*world, 150, 50);  // empty space between them
  Release(*world, 50, 50);
  EXPECT_EQ(ClickProbe::Journal(), Journal{}) << "press on nothing, release on A";

  // Leaving the button and coming back before the release still clicks it.
  Press(*world, 50, 50);
  // The pointer goes over B while A is still held; what counts is where it is at the release.
  world->Frame(1.0 / 60.0, {{PointerEvent::Type::kMove, 250, 50}});
  Release(*world, 60, 60);
  EXPECT_EQ(ClickProbe::Journal(), Journal{"A"});
}

TEST_F(ButtonClickTest, PressAndReleaseInOneFrameAreTakenInTheOrderTheyHappened) {
  Button& a = AddButton(*canvas, "A", {0, 0, 100, 100});
  a.onClick().AddListener(Note("A"));
  world->Frame(1.0 / 60.0, {{PointerEvent::Type::kDown, 50, 50}, {PointerEvent::Type::kUp, 50, 50}});
  EXPECT_EQ(ClickProbe::Journal(), Journal{"A"});

  // Held from the frame before: this frame's release ends that press (a click),
  // its new press is pending.
  Press(*world, 50, 50);
  world->Frame(1.0 / 60.0, {{PointerEvent::Type::kUp, 50, 50}, {PointerEvent::Type::kDown, 50, 50}});
  EXPECT_EQ(ClickProbe::Journal(), (Journal{"A", "A"}));
  EXPECT_EQ(world->Get<EventSystem>().pressedButton().get(), &a);
}

TEST_F(ButtonClickTest, OnlyTheTopmostButtonUnderThePointerIsClicked) {
  Button& below = AddButton(*canvas, "Below", {0, 0, 200, 200});
  Button& above = AddButton(*canvas, "Above", {50, 50, 100, 100});  // a later sibling draws over
  below.onClick().AddListener(Note("below"));
  above.onClick().AddListener(Note("above"));
  // (100, 100) lies in both buttons and goes to the later one; (10, 10) lies in Below alone.
  Tap(*world, 100, 100);
  Tap(*world, 10, 10);
  EXPECT_EQ(ClickProbe::Journal(), (Journal{"above", "below"}));
}

TEST_F(ButtonClickTest, AHitOnAChildOfAButtonGoesToTheButton) {
  Button& button = AddButton(*canvas, "Button", {0, 0, 200, 100});
  button.onClick().AddListener(Note("button"));
  AddBox<Text>(button.gameObject(), "Label", {0, 0, 200, 100}).SetText("Play");
  AddBox<HitArea>(button.gameObject(), "Wide", {-50, 0, 50, 100});  // reaches past the face
  Tap(*world, 100, 50);
  // (-25, 50) is outside the button's own box, which starts at x 0, but inside its child Wide.
  Tap(*world, -25, 50);
  EXPECT_EQ(ClickProbe::Journal(), (Journal{"button", "button"}));
}

// Each case spoils one thing about a button on top of a clickable one.
struct Unclickable {
  const char* name;
  std::function<void(Button&)> spoil;
  const char* expected;  // which listener runs instead: "" none, "below" the button underneath
};

TEST_F(ButtonClickTest, ADisabledInactiveOrNonInteractableButtonTakesNoClick) {
  // The first two cases leave the face in place, so it still takes the press and nothing runs. The
  // others take the face out of the hit test, and the button underneath gets the click.
  const Unclickable cases[] = {
      {"not interactable: swallows the press", [](Button& b) { b.SetInteractable(false); }, ""},
      {"button component disabled", [](Button& b) { b.SetEnabled(false); }, ""},
      {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }, "below"},
      {"face takes no hits", [](Button& b) { b.gameObject().Require<Image>().SetRaycastTarget(false); }, "below"},
      {"face disabled", [](Button& b) { b.gameObject().Require<Image>().SetEnabled(false); }, "below"},
      {"object destroyed", [](Button& b) { b.world().Destroy(b.gameObject()); }, "below"},
  };
  for (const Unclickable& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case in a new world, so that nothing spoiled earlier carries over; the
    // comparison below also needs the journal to start empty.
    SetUp();
    AddButton(*canvas, "Below", {0, 0, 200, 200}).onClick().AddListener(Note("below"));
    Button& top = AddButton(*canvas, "Top", {0, 0, 200, 200});
    top.onClick().AddSceneListener(SceneListener("Ping"));
    top.onClick().AddListener(Note("top"));
    // One case destroys the object, so top must not be used after this call.
    c.spoil(top);
    Tap(*world, 100, 100);
    EXPECT_EQ(ClickProbe::Journal(), *c.expected ? Journal{c.expected} : Journal{});
  }
}

TEST_F(ButtonClickTest, ClickingInCodeHonoursTheSameConditions) {
  Button& button = AddButton(*canvas, "Button", {0, 0, 100, 100});
  button.onClick().AddListener(Note("button"));
  // Each condition is switched off on its own and restored before the next, so the one line in the
  // journal comes from the last Click().
  button.SetInteractable(false);
  button.Click();
  button.SetInteractable(true);
  button.SetEnabled(false);
  button.Click();
  button.SetEnabled(true);
  button.gameObject().SetActive(false);
  button.Click();
  button.gameObject().SetActive(true);
  button.Click();
  EXPECT_EQ(ClickProbe::Journal(), Journal{"button"});
}

TEST_F(ButtonClickTest, AButtonDisabledBetweenPressAndReleaseIsNotClicked) {
  Button& button = AddButton(*canvas, "Button", {0, 0, 100, 100});
  button.onClick().AddListener(Note("button"));
  Press(*world, 50, 50);
  button.SetInteractable(false);
  // This release ends the press although it clicks nothing, which is why the second one below
  // finds nothing pending.
  Release(*world, 50, 50);
  button.SetInteractable(true);
  Release(*world, 50, 50);  // no press pending any more
  EXPECT_EQ(ClickProbe::Journal(), Journal{});
}

TEST_F(ButtonClickTest, AFailingListenerLogsOneLineAndTheOthersStillRun) {
  Button& button = AddButton(*canvas, "Button", {0, 0, 100, 100});
  button.onClick().AddSceneListener(SceneListener("Fail"));
  button.onClick().AddSceneListener(SceneListener("Ping"));
  button.onClick().AddListener([] { throw EngineError("run-time listener failed"); });
  button.onClick().AddListener(Note("last"));
  Tap(*world, 50, 50);
  EXPECT_EQ(ClickProbe::Journal(), (Journal{"target:Ping", "last"}));
  // One error from Fail and one from the run-time listener that throws; neither keeps the
  // listeners after it from running.
  EXPECT_EQ(world->log().CountErrors(), 2);
  EXPECT_TRUE(world->log().Contains("onClick of Canvas/Button (Button): listener failed on purpose"));

  // A scene listener whose target has gone is one error line too.
  world->Destroy(world->Child("Target"));
  world->log().ClearCapture();
  ClickProbe::Journal().clear();
  // Fail and Ping both aim at the destroyed object and log an error apiece, and the throwing
  // listener adds the third.
  Tap(*world, 50, 50);
  EXPECT_EQ(ClickProbe::Journal(), Journal{"last"});
  EXPECT_EQ(world->log().CountErrors(), 3);  // two failing listeners, one gone target
}

TEST_F(ButtonClickTest, ListenersChangedDuringAClickTakeEffectFromTheNextClick) {
  Button& button = AddButton(*canvas, "Button", {0, 0, 100, 100});
  button.onClick().AddListener([&] {
    ClickProbe::Journal().push_back("first");
    // The click in progress keeps to the listeners it started with: "also first" still runs after
    // this removal, and "second" waits for the next tap. The journal thus gets two lines from the
    // first tap and one from the second.
    button.onClick().RemoveAllListeners();
    button.onClick().AddListener(Note("second"));
  });
  button.onClick().AddListener(Note("also first"));
  Tap(*world, 50, 50);
  Tap(*world, 50, 50);
  EXPECT_EQ(ClickProbe::Journal(), (Journal{"first", "also first", "second"}));
}

TEST_F(ButtonClickTest, ListenersAddedBeforeAwakeOnAnInactiveButtonAreKept) {
  GameObject& panel = world->CreateObject("Panel", canvas);
  panel.SetActive(false);
  // The panel is inactive, so the button is made and given its listener before it wakes; the first
  // tap passes it by.
  Button& button = AddButton(panel, "Button", {0, 0, 100, 100});
  button.onClick().AddListener(Note("button"));
  Tap(*world, 50, 50);
  panel.SetActive(true);
  Tap(*world, 50, 50);
  EXPECT_EQ(ClickProbe::Journal(), Journal{"button"});
}

// Sees, in its Update, whether the click of the same frame has happened.
class ClickWatcher : public Component {
 public:
  void Update() override { seen.push_back(*clicked); }
  // Must be set before the first frame, since Update reads through it without a check.
  const bool* clicked = nullptr;
  std::vector<bool> seen;
};

TEST_F(ButtonClickTest, ClicksRunInTheInputPhaseBeforeTheFramesUpdates) {
  ComponentRegistry::Instance().Add<ClickWatcher>("ClickWatcher");
  Button& button = AddButton(*canvas, "Button", {0, 0, 100, 100});
  bool clicked = false;
  button.onClick().AddListener([&] { clicked = true; });
  ClickWatcher& watcher = world->CreateObject("Watcher").AddComponent<ClickWatcher>();
  watcher.clicked = &clicked;
  Tap(*world, 50, 50);
  // The tap spans two frames. The watcher sees false in the frame of the press and true in the
  // frame of the release, because the click ran before its Update.
  EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace vellura::test

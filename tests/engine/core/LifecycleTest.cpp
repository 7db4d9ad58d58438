/*
 * Runs small worlds through activation, frames and failing handlers, and checks which component
 * handlers are called and in what order. Each Probe appends "label:Handler" to one static journal,
 * which the tests compare with the exact sequence they expect. That journal outlives a test, so
 * the fixture empties it before building the next world, and tests empty it again just before the
 * step they measure.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::Register();
    Counter::Register();
    Probe::Journal().clear();
    world = MakeWorld();
  }
  // Hides the object, adds and labels the Probe, then puts the object's own flag back. If that
  // flag was true and the parents are active, Awake and OnEnable run inside this call; if it was
  // false, nothing wakes yet. Probes already awake on the object would see the toggle as OnDisable
  // and OnEnable, so add one probe per object.
  Probe& AddProbe(GameObject& o, const std::string& label) {
    // Built while inactive so the label is set before Awake.
    const bool was = o.activeSelf();
    o.SetActive(false);
    Probe& p = o.AddComponent<Probe>();
    p.label_ = label;
    o.SetActive(was);
    return p;
  }
  std::vector<std::string>& journal() { return Probe::Journal(); }
  // The journal without fixed steps, which depend on the frame length.
  std::vector<std::string> FrameJournal() {
    std::vector<std::string> out;
    for (const auto& e : journal())
      if (e.find("FixedUpdate") == std::string::npos) out.push_back(e);
    return out;
  }
  std::unique_ptr<World> world;
};

TEST_F(LifecycleTest, FirstFrameRunsStartThenFixedUpdateThenUpdateThenLateUpdate) {
  GameObject& o = world->CreateObject("A");
  AddProbe(o, "a");
  // Both entries come from the SetActive that ends AddProbe; Start has to wait for a frame.
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  journal().clear();
  world->Frame(0.02);  // exactly one fixed step is due
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationRunsParentBeforeChildrenAndHidingRunsOnDisable) {
  GameObject& root = world->CreateObject("Root");
  root.SetActive(false);
  GameObject& child = world->CreateObject("Child", &root);
  AddProbe(root, "root");
  // The child's own flag is true, so AddProbe does set it active again, but the hidden root still
  // keeps it from waking.
  AddProbe(child, "child");
  EXPECT_TRUE(journal().empty());
  root.SetActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
  journal().clear();
  root.SetActive(false);
  EXPECT_EQ(journal(), (std::vector<std::string>{"root:OnDisable", "child:OnDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  // Hiding the root changes only the combined state. The child keeps its own flag, which is why
  // showing the root again brings it back without a call on the child.
  EXPECT_TRUE(child.activeSelf());
  journal().clear();
  root.SetActive(true);  // Awake only once
  EXPECT_EQ(journal(), (std::vector<std::string>{"root:OnEnable", "child:OnEnable"}));
}

TEST_F(LifecycleTest, OnlyComponentsThatOverrideAHandlerAreVisited) {
  GameObject& o = world->CreateObject("A");
  Counter& c = o.AddComponent<Counter>();
  RunFrames(*world, 3);
  EXPECT_EQ(c.updates, 3);  // started in the first frame's start phase, then updated in it
  // Counter overrides Update and FixedUpdate but not LateUpdate, and its type has to tell these
  // apart.
  EXPECT_TRUE(c.type().Has(kHandlerUpdate));
  EXPECT_FALSE(c.type().Has(kHandlerLateUpdate));
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsNextFrameBeforeOtherHandlers) {
  GameObject& a = world->CreateObject("A");
  GameObject& b = world->CreateObject("B");
  Probe& pa = AddProbe(a, "a");
  b.SetActive(false);
  AddProbe(b, "b");
  // This frame gets a's Start out of the way, so that the measured frame holds only its Update and
  // LateUpdate.
  world->Frame(1.0 / 60);
  pa.on_update = [&](Probe&) { b.SetActive(true); };
  journal().clear();
  world->Frame(1.0 / 60);
  pa.on_update = nullptr;
  // b wakes inside a's Update but joins no later phase of this frame.
  EXPECT_EQ(FrameJournal(), (std::vector<std::string>{"a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate"}));
  journal().clear();
  world->Frame(1.0 / 60);
  // Only the first entry matters: b's Start comes ahead of everything a gets in this frame,
  // although a was created first.
  EXPECT_EQ(journal().front(), "b:Start");
}

TEST_F(LifecycleTest, ComponentDisabledDuringAPhaseIsSkippedForTheRestOfIt) {
  GameObject& a = world->CreateObject("A");
  GameObject& b = world->CreateObject("B");
  Probe& pa = AddProbe(a, "a");
  Probe& pb = AddProbe(b, "b");
  world->Frame(1.0 / 60);
  // a was created first, so its Update runs before b's turn. b gets OnDisable on the spot and then
  // misses both this Update and the LateUpdate after it.
  pa.on_update = [&](Probe&) { pb.SetEnabled(false); };
  journal().clear();
  world->Frame(1.0 / 60);
  EXPECT_EQ(FrameJournal(), (std::vector<std::string>{"a:Update", "b:OnDisable", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ThrowingHandlerLogsOneLineNamingObjectAndComponentAndTheCallerGoesOn) {
  GameObject& parent = world->CreateObject("Parent");
  parent.SetActive(false);
  GameObject& bad = world->CreateObject("Bad", &parent);
  GameObject& good = world->CreateObject("Good", &parent);
  // No AddProbe is needed: the hidden parent keeps both probes asleep until labels and hooks are
  // set.
  Probe& pb = bad.AddComponent<Probe>();
  pb.label_ = "bad";
  pb.on_awake = [](Probe&) { throw EngineError("no child 'Missing'"); };
  Probe& pg = good.AddComponent<Probe>();
  pg.label_ = "good";
  parent.SetActive(true);  // the throw happens inside this call
  ASSERT_EQ(world->log().CountErrors(), 1);
  const std::string& line = world->log().lines().back().text;
  EXPECT_NE(line.find("Awake"), std::string::npos);
  EXPECT_NE(line.find("Parent/Bad"), std::string::npos);
  EXPECT_NE(line.find("Probe"), std::string::npos);
  EXPECT_NE(line.find("no child 'Missing'"), std::string::npos);
  // What the failed handler did stays; the next handler and the next object still run.
  EXPECT_NE(std::find(journal().begin(), journal().end(), "bad:OnEnable"), journal().end());
  EXPECT_NE(std::find(journal().begin(), journal().end(), "good:OnEnable"), journal().end());
  pb.on_update = [](Probe&) { throw NullReferenceError("null reference"); };
  RunFrames(*world, 3);
  // One error from Awake and one from each of three Updates make 4.
  EXPECT_EQ(world->log().CountErrors(), 4);  // and one per failing Update: the loop lives
}

TEST_F(LifecycleTest, HandlerThatHidesLaterObjectsDuringActivationSkipsThem) {
  GameObject& root = world->CreateObject("Root");
  root.SetActive(false);
  GameObject& first = world->CreateObject("First", &root);
  GameObject& second = world->CreateObject("Second", &root);
  Probe& p1 = first.AddComponent<Probe>();
  p1.label_ = "first";
  // The activation has not reached second yet. As second never woke, it gets no OnDisable either.
  p1.on_awake = [&](Probe&) { second.SetActive(false); };
  second.AddComponent<Probe>().label_ = "second";
  root.SetActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"first:Awake", "first:OnEnable"}));
}

}  // namespace
}  // namespace vellura::test

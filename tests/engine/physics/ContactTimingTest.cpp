/*
 * Pins down in which fixed step a trigger contact is reported, and to whom, when objects appear or
 * vanish between steps, inside a fixed step or inside a contact handler. Small overlapping scenes
 * are stepped one fixed step at a time and the journal is compared with the expected calls, order
 * included. Behaviour is hung on TouchLog::on_touch, which runs after the line is journaled, so a
 * handler that throws or destroys still leaves its own entry.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Error.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

class ContactTimingTest : public PhysicsTest {
 protected:
  // A trigger template under an inactive container, as the game keeps its templates.
  GameObject& Template() {
    GameObject& sources = world->CreateObject("Sources");
    sources.SetActive(false);
    return Box("Copy", {.parent = &sources});
  }
};

TEST_F(ContactTimingTest, ACopyMadeAlreadyOverlappingBeginsAContactAtTheNextStep) {
  GameObject& tpl = Template();
  Box("A", {});
  // The template overlaps A at the origin, so the empty journal also shows that an inactive volume
  // meets nothing.
  EXPECT_EQ(StepJournal(), Journal{});
  world->Instantiate(tpl, Vector3{0.3f, 0, 0}, Quaternion::Identity());
  EXPECT_EQ(TouchLog::Journal(), Journal{});
  EXPECT_EQ(StepJournal(), (Journal{"A<Copy", "Copy<A"}));
  // The overlap lasts, but an enter call comes once per contact.
  EXPECT_EQ(StepJournal(), Journal{});
}

TEST_F(ContactTimingTest, ACopyMadeDuringAFixedStepJoinsFromTheStepAfter) {
  GameObject& tpl = Template();
  Box("A", {});
  bool hit_at_once = false;
  bool made = false;
  world->CreateObject("Spawner").AddComponent<StepAction>().act = [&] {
    // The action runs again in the second step; without the flag a second copy would be made
    // there.
    if (std::exchange(made, true)) return;
    world->Instantiate(tpl, Vector3{0.3f, 0, 0}, Quaternion::Identity());
    // Raycasts see it at once; only contacts wait for the next step.
    RaycastHit hit;
    // At x = 0.7 the ray passes beside A, which ends at 0.5, and can only meet the copy, which
    // spans -0.2 to 0.8.
    hit_at_once = physics().Raycast({{0.7f, 5, 0}, {0, -1, 0}}, 10, Physics::kAllLayers, hit);
  };
  EXPECT_EQ(StepJournal(), Journal{});
  EXPECT_TRUE(hit_at_once);
  EXPECT_EQ(StepJournal(), (Journal{"A<Copy", "Copy<A"}));
}

TEST_F(ContactTimingTest, ACopyMadeByAContactHandlerJoinsFromTheStepAfter) {
  GameObject& tpl = Template();
  GameObject& a = Box("A", {});
  Box("B", {.position = {0.5f, 0, 0}});
  bool made = false;
  a.Require<TouchLog>().on_touch = [&](TouchLog&, Collider&) {
    // The copy spans x from -0.8 to 0.2 and so overlaps both A and B, which starts at 0.
    if (!std::exchange(made, true)) world->Instantiate(tpl, Vector3{-0.3f, 0, 0}, Quaternion::Identity());
  };
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
  EXPECT_EQ(StepJournal(), (Journal{"A<Copy", "Copy<A", "B<Copy", "Copy<B"}));
}

TEST_F(ContactTimingTest, AThrowingHandlerLogsOneLineAndTheOtherSideStillGetsItsCall) {
  GameObject& a = Box("A", {});
  Box("B", {.position = {0.5f, 0, 0}});
  a.Require<TouchLog>().on_touch = [](TouchLog&, Collider&) { throw EngineError("no such person"); };
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
  EXPECT_EQ(world->log().CountErrors(), 1);
  EXPECT_TRUE(world->log().Contains("OnTriggerEnter of A (TouchLog): no such person"));
}

TEST_F(ContactTimingTest, AHandlerThatDestroysAColliderStopsTheDeliveriesStillDueToAndFromIt) {
  GameObject& a = Box("A", {});
  GameObject& b = Box("B", {.position = {0.2f, 0, 0}});
  Box("C", {.position = {-0.2f, 0, 0}});
  a.Require<TouchLog>().on_touch = [&](TouchLog&, Collider& other) {
    if (&other.gameObject() == &b) world->Destroy(b);
  };
  // All three boxes overlap, so six calls are due. Destroying B during the first drops B<A, B<C
  // and C<B.
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "A<C", "C<A"}));
  EXPECT_EQ(world->log().CountErrors(), 0);
}

TEST_F(ContactTimingTest, TheOtherColliderTellsItsObjectAndLayer) {
  GameObject& heli = Box("Heli", {});
  Sphere("Person", {.position = {0.5f, 0, 0}, .trigger = false, .layer = 9});
  int layer = -1;
  std::string name;
  heli.Require<TouchLog>().on_touch = [&](TouchLog&, Collider& other) {
    layer = other.layer();
    name = other.gameObject().name();
  };
  Step();
  EXPECT_EQ(layer, 9);
  EXPECT_EQ(name, "Person");
}

}  // namespace
}  // namespace vellura::test

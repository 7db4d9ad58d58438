/*
 * Checks when overlapping colliders begin and end contacts, and which components hear of it. Each
 * test places colliders, runs physics steps and compares the journal of touches; in an entry such
 * as "A<B" the object before the sign is the one that was called. Only the beginning of a contact
 * is logged, so the end of one shows as a zero contact count or as a fresh pair of entries when
 * the colliders overlap later.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

using TriggerContactTest = PhysicsTest;

// A contact is one record for the pair, though it calls both sides: two journal entries,
// ContactCount 1. Moving inside the overlap must not begin it again.
TEST_F(TriggerContactTest, OverlapCallsBothSidesOnceAndStayingCallsNothingMore) {
  Box("A", {.position = {0, 0, 0}});
  GameObject& b = Box("B", {.position = {5, 0, 0}});
  EXPECT_EQ(StepJournal(), Journal{});
  b.transform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
  EXPECT_EQ(physics().ContactCount(), 1u);
  for (int i = 0; i < 3; ++i) {
    b.transform().SetPosition({0.5f, 0.1f * static_cast<float>(i), 0});  // still overlapping
    EXPECT_EQ(StepJournal(), Journal{});
  }
}

TEST_F(TriggerContactTest, SeparatingAndOverlappingAgainBeginsANewContact) {
  Box("A", {.position = {0, 0, 0}});
  GameObject& b = Box("B", {.position = {0.5f, 0, 0}});
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
  b.transform().SetPosition({3, 0, 0});
  // An ending contact writes no entry, so the count below is what shows that it is gone.
  EXPECT_EQ(StepJournal(), Journal{});
  EXPECT_EQ(physics().ContactCount(), 0u);
  b.transform().SetPosition({-0.5f, 0, 0});
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
}

// One row of the contact rule: at least one of the two colliders must be a trigger, and their
// layers must not be listed as a pair kept apart. The last field is the expected outcome.
struct PairCase {
  const char* label;
  bool a_trigger;
  bool b_trigger;
  int a_layer;
  int b_layer;
  const char* layer_collisions;  // the scene setting, or null
  bool contact;
};

class ContactRuleTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactRuleTest, DecidesWhetherAnOverlapMakesAContact) {
  const PairCase& c = GetParam();
  Box("A", {.position = {0, 0, 0}, .trigger = c.a_trigger, .layer = c.a_layer});
  Sphere("B", {.position = {0.8f, 0, 0}, .trigger = c.b_trigger, .layer = c.b_layer});
  // Set after the colliders exist: the matrix follows the setting at the next step.
  if (c.layer_collisions != nullptr) world->settings()["layer_collisions"] = nlohmann::json::parse(c.layer_collisions);
  EXPECT_EQ(StepJournal(), (c.contact ? Journal{"A<B", "B<A"} : Journal{}));
  // A setting that was rejected with a logged error could also leave a pair touching or not, so
  // the log must be free of errors.
  EXPECT_EQ(world->log().CountErrors(), 0);
}

// The first four rows vary only the triggers, the rest only the layers. The pair [8, 9] holds in
// both orders. Layers 8 and 10 are each named in their row's setting but never together, so they
// still meet; [10, 10] keeps a layer from itself, and 31 checks the upper end of the layer range.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactRuleTest,
    ::testing::Values(PairCase{"TwoTriggers", true, true, 0, 0, nullptr, true},
                      PairCase{"TriggerAndSolid", true, false, 0, 0, nullptr, true},
                      PairCase{"SolidAndTrigger", false, true, 0, 0, nullptr, true},
                      PairCase{"TwoSolids", false, false, 0, 0, nullptr, false},
                      PairCase{"LayersKeptApart", true, true, 8, 9, "[[8, 9]]", false},
                      PairCase{"LayersKeptApartEitherWayRound", true, true, 9, 8, "[[8, 9]]", false},
                      PairCase{"OtherPairsStillMeet", true, true, 8, 10, "[[8, 9], [10, 10]]", true},
                      PairCase{"OneLayerKeptFromItself", true, true, 10, 10, "[[10, 10]]", false},
                      PairCase{"HighestLayer", true, true, 31, 0, "[[31, 0]]", false}),
    [](const auto& info) { return std::string(info.param.label); });

// The box and the sphere overlap at one spot and the sphere is a trigger, so only their shared
// object keeps them from making a contact.
TEST_F(TriggerContactTest, TwoCollidersOfOneObjectNeverTouchEachOther) {
  GameObject& a = Box("A", {});
  a.AddComponent<SphereCollider>().SetIsTrigger(true);
  EXPECT_EQ(StepJournal(), Journal{});
}

// A carries three logs: the one Box gave it, an enabled one and a disabled one. The two enabled
// ones account for the two "A<B" entries.
TEST_F(TriggerContactTest, EveryOverridingEnabledComponentOfTheObjectIsCalled) {
  GameObject& a = Box("A", {});
  a.AddComponent<TouchLog>();
  a.AddComponent<TouchLog>().SetEnabled(false);
  Box("B", {.position = {0.5f, 0, 0}});
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "A<B", "B<A"}));
}

// Contacts are ordered by the earlier-made object of the pair, then by the later one, and within a
// contact the earlier-made object is called first. Made1 and Made2 stand 1.2 apart and do not
// touch, so the first step gives only their pairs with Made3.
TEST_F(TriggerContactTest, ContactsThatBeginTogetherArriveInCreationOrder) {
  // Placed so that neither position nor name gives the creation order.
  Box("Made1", {.position = {0.6f, 0, 0}});
  Box("Made2", {.position = {-0.6f, 0, 0}});
  Box("Made3", {.position = {0, 0, 0}});
  EXPECT_EQ(StepJournal(), (Journal{"Made1<Made3", "Made3<Made1", "Made2<Made3", "Made3<Made2"}));
  // The same once more after the contacts have ended, whatever moved first.
  world->Child("Made3").transform().SetPosition({0, 5, 0});
  // This step sees Made3 away and ends both contacts; the next one can then begin them anew.
  Step();
  world->Child("Made3").transform().SetPosition({0, 0, 0});
  // Now Made1 is 0.4 from Made2 and 0.2 from Made3, so all three pairs overlap and the pair of
  // Made1 and Made2 comes first.
  world->Child("Made1").transform().SetPosition({-0.2f, 0, 0});
  EXPECT_EQ(StepJournal(),
            (Journal{"Made1<Made2", "Made2<Made1", "Made1<Made3", "Made3<Made1", "Made2<Made3", "Made3<Made2"}));
}

// Child is placed in world space, so under a rig at x = 10 its local offset is 0. Moving the rig
// to 0.5 therefore carries it to 0.5, into Post, without Child's own transform being set.
TEST_F(TriggerContactTest, AColliderOnAMovingParentFollowsIt) {
  GameObject& rig = world->CreateObject("Rig");
  rig.transform().SetPosition({10, 0, 0});
  Box("Child", {.position = {10, 0, 0}, .parent = &rig});
  Box("Post", {.position = {0, 0, 0}, .trigger = false});
  EXPECT_EQ(StepJournal(), Journal{});
  rig.transform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(StepJournal(), (Journal{"Child<Post", "Post<Child"}));
}

// Ways to take a collider out of play, and back in where that is possible.
struct LeaveCase {
  const char* label;
  std::function<void(GameObject&)> leave;
  std::function<void(GameObject&)> come_back;  // null: gone for good
};

class LeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, AColliderOutOfPlayTakesPartInNothingAndEndsItsContacts) {
  const LeaveCase& c = GetParam();
  GameObject& parent = world->CreateObject("Parent");
  Box("A", {});
  // B hangs from a parent so that the cases acting on the parent can reach it through o.parent().
  GameObject& b = Box("B", {.position = {0.5f, 0, 0}, .parent = &parent});
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));

  c.leave(b);
  EXPECT_EQ(StepJournal(), Journal{});
  RaycastHit hit;
  EXPECT_FALSE(physics().Raycast({{0.9f, 5, 0}, {0, -1, 0}}, 10, Physics::kAllLayers, hit));  // only B lies there
  // In the destroyed cases b no longer refers to a usable object, so the test must stop before
  // touching it again.
  if (!c.come_back) return;
  c.come_back(b);  // the old contact ended: still overlapping, it begins anew
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(LeaveCase{"Hidden", [](GameObject& o) { o.SetActive(false); },
                                [](GameObject& o) { o.SetActive(true); }},
                      LeaveCase{"ParentHidden", [](GameObject& o) { o.parent()->SetActive(false); },
                                [](GameObject& o) { o.parent()->SetActive(true); }},
                      LeaveCase{"ColliderDisabled", [](GameObject& o) { o.Require<BoxCollider>().SetEnabled(false); },
                                [](GameObject& o) { o.Require<BoxCollider>().SetEnabled(true); }},
                      LeaveCase{"Destroyed", [](GameObject& o) { o.world().Destroy(o); }, nullptr},
                      LeaveCase{"ParentDestroyed", [](GameObject& o) { o.world().Destroy(*o.parent()); }, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// No step runs while B is hidden, so comparing overlaps from step to step would see no change.
// Leaving play must end the contact by itself, and the next step begins it again.
TEST_F(TriggerContactTest, HidingAndShowingBetweenTwoStepsStillEndsTheContact) {
  Box("A", {});
  GameObject& b = Box("B", {.position = {0.5f, 0, 0}});
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
  b.SetActive(false);
  b.SetActive(true);
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
}

}  // namespace
}  // namespace vellura::test

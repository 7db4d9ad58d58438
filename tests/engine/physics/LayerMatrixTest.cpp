/*
 * Checks which layers may meet, first on a bare LayerMatrix and then through a stepped world. A
 * listed JSON pair is one that must not meet; whatever is not listed meets. Parsing a bad list
 * directly throws EngineError, while the world logs the error and carries on. The world tests edit
 * the settings or an object's layer between steps and read the effect from the next journal.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/physics/LayerMatrix.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

TEST(LayerMatrixTest, EveryLayerMeetsEveryOtherUntilAPairIsKeptApart) {
  LayerMatrix m;
  EXPECT_TRUE(m.Collide(0, 31));
  EXPECT_TRUE(m.Collide(7, 7));
  m.Set(3, 30, false);
  EXPECT_FALSE(m.Collide(3, 30));
  EXPECT_FALSE(m.Collide(30, 3));
  EXPECT_TRUE(m.Collide(3, 3));
  // Bit n of a row stands for meeting layer n, so only bit 30 is clear, and the row keeps its own
  // bit 3.
  EXPECT_EQ(m.Row(3), ~(1u << 30));
  // Set with the layers swapped must undo the first call, since a pair has no order.
  m.Set(30, 3, true);
  EXPECT_TRUE(m.Collide(3, 30));
}

TEST(LayerMatrixTest, ReadsPairsThatDoNotMeet) {
  const LayerMatrix m = LayerMatrix::FromJson(nlohmann::json::parse("[[8, 9], [4, 4]]"));
  EXPECT_FALSE(m.Collide(9, 8));
  // A layer paired with itself keeps its own members apart, yet still meets the others.
  EXPECT_FALSE(m.Collide(4, 4));
  EXPECT_TRUE(m.Collide(8, 8));
  EXPECT_TRUE(m.Collide(4, 9));
  EXPECT_TRUE(LayerMatrix::FromJson(nlohmann::json::array()).Collide(8, 9));
}

TEST(LayerMatrixTest, RejectsAnythingButAListOfLayerPairsNamingTheEntry) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"8": 9})", "layer_collisions: expected a list of [layerA, layerB] pairs"},
      {"[[8, 9], [1, 32]]", "layer_collisions[1]: expected [layerA, layerB] with layers 0..31, got [1,32]"},
      {"[[-1, 2]]", "layer_collisions[0]: expected [layerA, layerB] with layers 0..31, got [-1,2]"},
      {"[[1, 2, 3]]", "layer_collisions[0]: expected [layerA, layerB] with layers 0..31, got [1,2,3]"},
      {R"([["Line", 2]])", "layer_collisions[0]: expected [layerA, layerB] with layers 0..31, got [\"Line\",2]"},
      {"[[1.5, 2]]", "layer_collisions[0]: expected [layerA, layerB] with layers 0..31, got [1.5,2]"},
      {"[8, 9]", "layer_collisions[0]: expected [layerA, layerB] with layers 0..31, got 8"},
  };
  for (const auto& c : cases) {
    try {
      // The texts are all well-formed JSON, so the parser accepts them and an error can only come
      // from FromJson. The index in the message counts from 0: in the second case the entry [8, 9]
      // passes and [1, 32] is named as entry 1.
      LayerMatrix::FromJson(nlohmann::json::parse(c.text));
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const EngineError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_THROW(LayerMatrix().Set(0, 32, false), EngineError);
}

using LayerSettingTest = PhysicsTest;

TEST_F(LayerSettingTest, AMalformedSettingLogsOneLineAndEveryLayerMeets) {
  // The first pair is valid and would keep A and B apart, so their contact below shows that one
  // bad entry voids the whole list.
  world->settings()["layer_collisions"] = nlohmann::json::parse("[[8, 9], [8, 99]]");
  Box("A", {.layer = 8});
  Box("B", {.position = {0.5f, 0, 0}, .layer = 9});
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
  // Three more steps with the same bad setting must not log it again.
  Step(3);
  ASSERT_EQ(world->log().CountErrors(), 1);
  EXPECT_TRUE(world->log().Contains(
      "settings.layer_collisions[1]: expected [layerA, layerB] with layers 0..31, got [8,99]; every layer meets every "
      "other"));
}

TEST_F(LayerSettingTest, ChangingTheSettingTakesEffectAtTheNextStep) {
  Box("A", {.layer = 8});
  GameObject& b = Box("B", {.position = {5, 0, 0}, .layer = 9});
  world->settings()["layer_collisions"] = nlohmann::json::parse("[[8, 9]]");
  b.transform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(StepJournal(), Journal{});
  // Nothing moves here: lifting the ban alone turns the standing overlap into a new contact.
  world->settings().erase("layer_collisions");
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
}

TEST_F(LayerSettingTest, ALayerChangedAtRunTimeCountsFromTheNextStep) {
  world->settings()["layer_collisions"] = nlohmann::json::parse("[[8, 9]]");
  Box("A", {.layer = 8});
  GameObject& b = Box("B", {.position = {0.5f, 0, 0}, .layer = 9});
  EXPECT_EQ(StepJournal(), Journal{});
  b.SetLayer(10);
  EXPECT_EQ(StepJournal(), (Journal{"A<B", "B<A"}));
}

}  // namespace
}  // namespace vellura::test

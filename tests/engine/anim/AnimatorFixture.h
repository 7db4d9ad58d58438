/*
 * Builds a fresh world for each test and loads a one-object scene into it, with the test's own
 * Animator fields spliced into the scene text. The accessors look the object up by path in the
 * current world on each call, so a test may replace `world` and load again in the middle of its
 * body.
 */
#pragma once
// A world with one animated object:
//   Anim   (AnimReceiver, Animator)
//     Child
//       Sub
//     Glow (Plain, AlphaProbe)
//     Dull (Plain)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimComponents.h"
#include "engine/core/SceneLoader.h"
#include "tests/engine/anim/AnimTestParts.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {

class AnimatorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAnimComponents();
    RegisterAnimTestParts();
    world = MakeWorld();
  }

  // `fields`: the Animator's scene fields, without braces.
  void Load(const std::string& fields) { SceneLoader::LoadText(*world, SceneText(fields), "anim.json", "."); }
  // The fields follow a comma in the Animator's object, so at least one must be given to keep the
  // text valid JSON.
  static std::string SceneText(const std::string& fields) {
    return R"({"objects": [{"name": "Anim",
      "components": [{"type": "AnimReceiver"}, {"type": "Animator", )" +
           fields + R"(}],
      "children": [{"name": "Child", "children": [{"name": "Sub"}]},
                   {"name": "Glow", "components": [{"type": "Plain"}, {"type": "AlphaProbe"}]},
                   {"name": "Dull", "components": [{"type": "Plain"}]}]}]})";
  }

  GameObject& Anim() const { return world->Child("Anim"); }
  Animator& Controller() const { return Anim().Require<Animator>(); }
  const std::vector<std::string>& Received() const { return Anim().Require<AnimReceiver>().calls; }
  Vector3 ChildPosition() const { return world->Child("Anim/Child").transform().localPosition(); }
  void Run(int frames) { RunFrames(*world, frames); }
  int64_t FrameNow() const { return world->time().FrameCount(); }

  // References taken through the accessors die with the world they came from.
  std::unique_ptr<World> world;
};

}  // namespace vellura::test

// The rectangle checks over line objects, and the step-by-step reveal of a
// pre-drawn line.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/LineCheckArea.h"
#include "game/gameplay/LineCheckPoint.h"
#include "game/gameplay/PriorLine.h"
#include "game/gameplay/RegisterGameplay.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

// Builds a small world in which an area and a point cover the same rectangle, and line objects are
// put by hand into the drawing component's list. The area also needs three objects inside before
// it detects, while the point is content with one. Neither is connected to the drawing or reset
// here: a test calls SetDrawLine and ClearAll itself, which lets one test leave those steps out.
// PriorLine is tested apart from this, in worlds of its own.
struct Checks {
  Checks() {
    RegisterGameplayComponents();
    GameObject& area_object = world->CreateObject("Area");
    area_object.transform().SetPosition({10, 20, 0});
    area_object.transform().SetLocalScale({4, 2, 1});  // x 8..12, y 19..21
    area = &area_object.AddComponent<LineCheckArea>();
    area->need_line_num_ = 3;
    GameObject& point_object = world->CreateObject("Point");
    point_object.transform().SetPosition({10, 20, 0});
    point_object.transform().SetLocalScale({4, 2, 1});
    point = &point_object.AddComponent<LineCheckPoint>();
    draw = &world->CreateObject("Draw").AddComponent<DrawLine>();
  }
  // Skips the drawing input: the object goes straight into the list that the checks read, and its
  // position alone decides whether it counts.
  void Add(float x, float y, float z) {
    GameObject& o = world->CreateObject("L");
    o.transform().SetPosition({x, y, z});
    draw->GetLineList().push_back(&o);
  }

  // Created by its initializer before the constructor body runs, which already needs it. The raw
  // pointers below point into this world and must not outlive it.
  std::unique_ptr<World> world = MakeWorld();
  LineCheckArea* area;
  LineCheckPoint* point;
  DrawLine* draw;
};

TEST(LineCheck, TheRectangleIsOpenAndLiesInTheXYPlane) {
  struct Case {
    Vector3 at;
    bool inside;
  };
  const Case cases[] = {{{10, 20, 0}, true},  {{10, 20, -500}, true},  // z does not matter
                        {{12, 20, 0}, false}, {{8, 20, 0}, false},     // on the edges: outside
                        {{10, 21, 0}, false}, {{11.9f, 20.9f, 3}, true}};
  // A fresh world for each case, since a detection latches and would carry over to the next one.
  for (const Case& c : cases) {
    Checks k;
    k.point->SetDrawLine(k.draw);
    k.point->ClearAll();
    k.Add(c.at.x, c.at.y, c.at.z);
    // Starts at a value no count can have, so a call that left it unwritten would fail the test.
    int n = -1;
    k.point->CheckLine(n);
    EXPECT_EQ(n, c.inside ? 1 : 0) << c.at.x << " " << c.at.y << " " << c.at.z;
    EXPECT_EQ(k.point->CheckLine(false), c.inside);
    EXPECT_EQ(k.point->CheckLine(true), c.inside);
  }
}

TEST(LineCheck, AnAreaNeedsItsCountAndTheFlagLatchesUntilTheNextReset) {
  Checks k;
  k.area->SetDrawLine(k.draw);
  k.area->ClearAll();
  k.Add(9, 20, 0);
  k.Add(10, 20, 0);
  // Lies outside the rectangle: the list now holds three objects but only two count, one short of
  // the three needed.
  k.Add(30, 20, 0);
  RunFrames(*k.world, 1);
  EXPECT_EQ(k.area->current_line_num_, 2);
  EXPECT_FALSE(k.area->IsDetection_());
  k.Add(11, 20, 0);
  RunFrames(*k.world, 1);
  EXPECT_TRUE(k.area->IsDetection_());
  k.draw->GetLineList().clear();
  RunFrames(*k.world, 1);
  EXPECT_TRUE(k.area->IsDetection_()) << "removing objects does not clear it";
  k.area->ClearAll();
  EXPECT_FALSE(k.area->IsDetection_());
}

TEST(LineCheck, WithoutTheDrawingComponentOrBeforeItsResetNothingIsDetected) {
  Checks k;
  k.Add(10, 20, 0);
  RunFrames(*k.world, 1);
  EXPECT_FALSE(k.point->IsDetection_()) << "dormant until ClearAll";
  // Wakes the point, but SetDrawLine was never called, so the object inside the rectangle stays
  // unseen and the count is written as 0.
  k.point->ClearAll();
  int n = -1;
  k.point->CheckLine(n);
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(k.point->CheckLine(false));
}

TEST(PriorLine, ChildrenAreShownFivePerStepAndTheLastStaysHidden) {
  struct Case {
    int children;
    std::vector<int> shown_after_each_step;
  };
  // With 12 children the third step would reach 15 but stops at 11, one short of the end. A single
  // child is the exception: it is shown.
  const Case cases[] = {{12, {5, 10, 11, 11}}, {2, {1, 1}}, {1, {1, 1}}, {0, {0}}};
  for (const Case& c : cases) {
    RegisterGameplayComponents();
    auto world = MakeWorld();
    GameObject& line = world->CreateObject("Line");
    // Inactive while the children and the component are added, so that activation finds the line
    // complete and can hide all of it.
    line.SetActive(false);
    for (int i = 0; i < c.children; ++i) world->CreateObject("P", &line);
    PriorLine& reveal = line.AddComponent<PriorLine>();
    line.SetActive(true);
    auto shown = [&] {
      int n = 0;
      for (int i = 0; i < line.childCount(); ++i) n += line.GetChild(i).activeSelf() ? 1 : 0;
      return n;
    };
    EXPECT_EQ(shown(), 0) << "hidden when it becomes active";
    std::vector<int> seen;
    for (size_t step = 0; step < c.shown_after_each_step.size(); ++step) {
      // One frame lasts exactly one fixed step, so each pass moves the reveal on by one step.
      world->Frame(world->time().FixedDeltaTime());
      seen.push_back(shown());
    }
    EXPECT_EQ(seen, c.shown_after_each_step) << c.children << " children";
    EXPECT_FALSE(reveal.is_calc_);
    if (c.children > 1) {
      EXPECT_FALSE(line.GetChild(c.children - 1).activeSelf());
    }
  }
}

}  // namespace
}  // namespace vellura::test

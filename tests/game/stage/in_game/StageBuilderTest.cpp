// Building a stage from its record: scenery, waiting buildings, records shared
// with the controllers, and pre-drawn lines only where a stage has some.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "game/flow/GameMain.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "tests/support/game/MiniGame.h"

namespace vellura::test {
namespace {

using Options = MiniGame::Options;

// Three stages alike except for their building positions: two, none and one. Pre-drawn line groups
// exist, hidden, for Stage0 and Stage1 only.
Options ThreeStages() {
  Options o;
  const std::string people = "[" + Person(0, 0, 6) + "]";
  // The heights 7 and 1 are there to be dropped: the first stage's buildings are expected at y =
  // 0, with x and z kept.
  o.stages = {{Record("[" + Heli(0, 0, -6) + "]", people, "[[3, 7, 5], [-2, 1, 4]]")},
              {Record("[" + Heli(0, 0, -6) + "]", people, "[]")},
              {Record("[" + Heli(0, 0, -6) + "]", people, "[[1, 0, 1]]")}};
  o.priors = R"([{"name": "Stage0", "active": false}, {"name": "Stage1", "active": false}])";
  return o;
}

StageBuilder& Builder(MiniGame& g) { return *g.view().GetStage()->GetBuilder(); }

// Reads the container's children in order, so a building that is destroyed but still attached
// would be counted. The name check doesn't stop the loop; a wrong child is reported and its
// position still returned.
std::vector<Vector3> BuildingPositions(MiniGame& g) {
  std::vector<Vector3> out;
  GameObject& clones = *Builder(g).clones_;
  for (int i = 0; i < clones.childCount(); ++i) {
    EXPECT_EQ(clones.GetChild(i).name(), "CharacterBuilding");
    out.push_back(clones.GetChild(i).transform().position());
  }
  return out;
}

// One flag for each scenery object in child order, so the flag's index is the stage number.
std::vector<bool> SceneryShown(MiniGame& g) {
  std::vector<bool> out;
  GameObject& object = *Builder(g).object_;
  for (int i = 0; i < object.childCount(); ++i) out.push_back(object.GetChild(i).activeSelf());
  return out;
}

// Building {3, 7, 5} ends up at (3, 0, 5), and of the three scenery objects only the one at the
// stage's index is active.
TEST(StageBuilder, BuildingsStandOnTheGroundAtTheirPositionsAndOnlyTheStagesSceneryShows) {
  MiniGame g(ThreeStages());
  g.view().StartDevelopStage(0, nullptr);
  EXPECT_EQ(Builder(g).GetStageNum(), 3);
  EXPECT_EQ(BuildingPositions(g), (std::vector<Vector3>{{3, 0, 5}, {-2, 0, 4}}));
  EXPECT_EQ(SceneryShown(g), (std::vector<bool>{true, false, false}));
  // Another stage within the same frame: the old buildings are gone from the
  // container at once, though the engine frees them only at the frame's end.
  g.view().StartDevelopStage(2, nullptr);
  EXPECT_EQ(BuildingPositions(g), (std::vector<Vector3>{{1, 0, 1}}));
  EXPECT_EQ(SceneryShown(g), (std::vector<bool>{false, false, true}));
  g.view().StartDevelopStage(1, nullptr);
  EXPECT_TRUE(BuildingPositions(g).empty());
  EXPECT_EQ(g.Errors(), 0);
}

TEST(StageBuilder, TheRecordsAreSharedAndARebuildPointsThemAtTheNewHelicopters) {
  MiniGame g(ThreeStages());
  g.view().StartDevelopStage(0, nullptr);
  // The reference is held across the second build, which works only while a rebuild reuses the
  // stored record instead of replacing it.
  HelicopterInfo& record = Builder(g).stage_info_.at(0).heli_info_.at(0);
  EXPECT_EQ(g.fleet().GetHelicopters()->at(0), &record) << "the fleet keeps the record itself";
  // A copy of the Ref, because the rebuild points record.action_ at a new helicopter. The copy
  // still names the first one and turns false when that one is destroyed.
  const Ref<HelicopterAction> first = record.action_;
  ASSERT_TRUE(first);
  g.view().StartDevelopStage(0, nullptr);
  EXPECT_FALSE(first) << "the first helicopter is destroyed";
  ASSERT_TRUE(record.action_);
  EXPECT_EQ(g.fleet().GetHelicopters()->size(), 1u);
  EXPECT_EQ(record.action_->current_line_index_, 0);
  EXPECT_EQ(record.action_->GetRescueNum(), 0);
}

// Stage 1 has a hidden group of its own, so a build that showed groups regardless of the record
// would be caught here.
TEST(StageBuilder, AStageWithoutPreDrawnLinesLeavesTheirGroupsAlone) {
  MiniGame g(ThreeStages());
  g.view().StartDevelopStage(1, nullptr);
  EXPECT_FALSE(g.world().Child("Main/GameView/DrawLine/Priors/Stage1").activeSelf());
  EXPECT_EQ(g.draw().calc_heli_num_, 0);
}

// With three stages the valid indexes are 0 to 2, so 3 is the first one past the end and -1 the
// first below. Both must give the exact message, and no helicopter may have been made by then.
TEST(StageBuilder, AnIndexOutOfRangeStopsTheBuildWithAnError) {
  MiniGame g(ThreeStages());
  g.view().ClearAll();
  for (int bad : {3, -1}) {
    try {
      Builder(g).Create(bad);
      ADD_FAILURE() << bad << ": no error";
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "stage " + std::to_string(bad) + " is out of range (3 stages)");
    }
  }
  EXPECT_TRUE(g.fleet().GetHelicopters()->empty());
}

// The colours are 1, 7 and 2. The fleet adds the first, throws at 7 and never reaches the third,
// so one helicopter remains: there is no rollback.
TEST(StageBuilder, AColourOutsideTheFourStopsTheFleetAtThatRecord) {
  Options o;
  o.stages = {{Record("[" + Heli(1, -2, -6) + ", " + Heli(7, 0, -6) + ", " + Heli(2, 2, -6) + "]", "[]")}};
  MiniGame g(o);
  EXPECT_THROW(g.main().StartGame(nullptr), std::out_of_range);
  EXPECT_EQ(g.fleet().GetHelicopters()->size(), 1u) << "the one before it stays";
}

}  // namespace
}  // namespace vellura::test

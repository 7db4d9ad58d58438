// The people of a stage: the result row, highlights by colour, counting rescues
// and reporting success only while the flight runs.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/flow/GameMain.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "tests/support/game/MiniGame.h"

namespace vellura::test {
namespace {

using Options = MiniGame::Options;
using State = GameMode::STATE;

// Runs small one-helicopter stages whose people are given as JSON text, and checks the people
// controller against the game mode. StartGame alone is enough to read places and highlights; tests
// of the flight wait for the lines first and then send "play". Rescues are started directly on a
// person, so no helicopter has to fly there. The count of arrivals grows in any mode, but success
// is reported only in PLAY.
Options WithPeople(const std::string& people) {
  Options o;
  o.stages = {{Record("[" + Heli(0, 0, -8) + "]", people)}};
  return o;
}

// Looks the person up in the list as it is now. After a Restart call it again, as the label test
// does, and don't keep the old reference.
CharacterAction& PersonAt(MiniGame& g, int i) {
  return *g.people().GetCharacters()->at(static_cast<size_t>(i))->action_;
}

TEST(CharacterResultRow, PeopleSplitTheRowIntoEqualPartsLeavingBothEndsFree) {
  struct Case {
    std::string people;
    std::vector<Vector3> result;
  };
  // The row is 8 long and n people cut it into n + 1 parts: three people stand 8 / 4 = 2 apart, at
  // 2, 4 and 6, and one person stands at 8 / 2 = 4.
  const Case cases[] = {
      {"[" + Person(0, -3, 0) + ", " + Person(1, 0, 0) + ", " + Person(2, 3, 0) + "]",
       {{2, 0, 0}, {4, 0, 0}, {6, 0, 0}}},
      {"[" + Person(0, 0, 0) + "]", {{4, 0, 0}}},
  };
  for (const Case& c : cases) {
    MiniGame g(WithPeople(c.people));  // the row runs from (0, 0, 0) to (8, 0, 0)
    g.main().StartGame(nullptr);
    ASSERT_EQ(g.people().GetCharacters()->size(), c.result.size());
    for (size_t i = 0; i < c.result.size(); ++i)
      EXPECT_EQ(PersonAt(g, static_cast<int>(i)).GetResultPos(), c.result[i]);
    EXPECT_EQ(g.fleet().need_rescue_num_, static_cast<int>(c.result.size())) << "the fleet is told how many wait";
  }
}

TEST(CharacterSuccess, AStageWithoutPeopleSucceedsOnTheFirstFrameOfTheFlight) {
  MiniGame g(WithPeople("[]"));
  g.StartAndWaitForLines();
  // Nobody is missing from the start, 0 of 0, yet IDLE must hold until the flight begins.
  g.Frames(5);
  EXPECT_EQ(g.State(), State::IDLE);
  g.mode().ChangeGameMode("play");
  g.Frame();
  EXPECT_EQ(g.State(), State::SUCCESS);
  EXPECT_EQ(g.Events(ProgressionStatus::Complete), 1);
}

TEST(CharacterSuccess, SuccessComesOnceWhenTheLastPersonIsRescuedInPlayAndRescuesCountOnce) {
  MiniGame g(WithPeople("[" + Person(0, -3, 0) + ", " + Person(1, 3, 0) + "]"));
  g.StartAndWaitForLines();
  GameObject& heli = g.fleet().GetHelicopters()->at(0)->action_->gameObject();
  PersonAt(g, 0).StartRescue(&heli);  // before the flight: counted, nothing reported
  PersonAt(g, 0).StartRescue(&heli);  // again: not counted twice
  g.Frames(3);
  EXPECT_EQ(g.people().arrival_num_, 1);
  EXPECT_EQ(g.State(), State::IDLE);
  g.mode().ChangeGameMode("play");
  // The rescue made before the flight still counts, so one of two are in and PLAY goes on.
  g.Frames(3);
  EXPECT_EQ(g.State(), State::PLAY) << "one of two people rescued";
  PersonAt(g, 1).StartRescue(&heli);
  g.Frames(3);
  EXPECT_EQ(g.State(), State::SUCCESS);
  // More than one frame may have run since the count was full, so this also shows that completion
  // is not sent again.
  EXPECT_EQ(g.Events(ProgressionStatus::Complete), 1);
  EXPECT_TRUE(PersonAt(g, 1).rescue_text_->activeSelf());
  EXPECT_FALSE(PersonAt(g, 1).effect_->activeSelf());
}

TEST(CharacterEffects, HighlightsFollowTheColourAskedFor) {
  struct Case {
    int color;
    std::vector<bool> shown;
  };
  // The people have colours 0, 1 and 0. Asking for 4 lights them all, 1 lights only the middle
  // one, and -1 lights none even though the call passes true.
  const Case cases[] = {{4, {true, true, true}}, {1, {false, true, false}}, {-1, {false, false, false}}};
  for (const Case& c : cases) {
    // A new game per case, so highlights switched on by the case before cannot linger.
    MiniGame g(WithPeople("[" + Person(0, -3, 0) + ", " + Person(1, 0, 0) + ", " + Person(0, 3, 0) + "]"));
    g.main().StartGame(nullptr);
    g.people().ChangeDisplayEffect(c.color, true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PersonAt(g, i).effect_->activeSelf(), c.shown[i]) << c.color << " " << i;
  }
}

TEST(CharacterLabels, TheHelpLabelGoesWhenTheFlightStartsAndANewStageShowsItAgain) {
  MiniGame g(WithPeople("[" + Person(0, 3, 0) + "]"));
  g.StartAndWaitForLines();
  EXPECT_TRUE(PersonAt(g, 0).help_text_->activeSelf());
  g.mode().ChangeGameMode("play");
  g.Frame();
  EXPECT_FALSE(PersonAt(g, 0).help_text_->activeSelf());
  g.main().Restart();
  EXPECT_EQ(g.people().arrival_num_, 0);
  ASSERT_EQ(g.people().GetCharacters()->size(), 1u);
  EXPECT_TRUE(PersonAt(g, 0).help_text_->activeSelf());
}

TEST(CharacterWalk, APersonWhoseResultIsWhereTheHelicopterIsDancesAtOnce) {
  MiniGame g(WithPeople("[" + Person(0, 3, 0) + "]"));
  g.StartAndWaitForLines();
  CharacterAction& person = PersonAt(g, 0);
  GameObject& heli = g.fleet().GetHelicopters()->at(0)->action_->gameObject();
  // Sets the goal before the walk starts and leaves no distance to cover, so the first frame
  // already goes on to the dance.
  person.SetResultPos(heli.transform().position());
  person.StartRescue(&heli);
  person.StartWalk();
  g.Frame();
  EXPECT_EQ(std::string(person.RoutineName()), "Dance");
  // The turn to 180 degrees is checked one frame after the dance routine is first seen.
  g.Frame();
  EXPECT_NEAR(person.transform().eulerAngles().y, 180.0f, 1e-3f);
}

}  // namespace
}  // namespace vellura::test

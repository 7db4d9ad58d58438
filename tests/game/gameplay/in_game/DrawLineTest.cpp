// Strokes turned into lines: which helicopter a press selects, how points are
// spaced and scaled, a stroke thrown away at the screen edge, when "play" goes
// out, where the pointer lands, the drawing asleep at home, who is highlighted
// while a line is drawn, and how pre-drawn lines are handed out and counted.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/World.h"
#include "game/flow/GameMain.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "tests/support/game/MiniGame.h"

namespace vellura::test {
namespace {

using Options = MiniGame::Options;

// Somebody far off waits, so the flight does not succeed at once.
const std::string kBystander = "[" + Person(3, 5, 9) + "]";

Options TwoHelicopters(const std::string& draw_line = "", float apart = 4.0f) {
  Options o;
  o.stages = {{Record("[" + Heli(0, -apart / 2, -6) + ", " + Heli(1, apart / 2, -6) + "]", kBystander)}};
  o.draw_line = draw_line;
  return o;
}

Ref<GameObject> LineOf(MiniGame& g, int heli) { return g.heli(heli).GetLineParent(); }

std::vector<Vector3> Points(const GameObject& line) {
  std::vector<Vector3> out;
  for (int i = 0; i < line.childCount(); ++i) out.push_back(line.GetChild(i).transform().position());
  return out;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(DrawLineSpacing, PointsLaidInOneStepDependOnHowFarThePointerMoved) {
  struct Case {
    const char* draw_line;
    float move;                       // along x, in one fixed step
    std::vector<float> new_points_x;  // relative to the first point
  };
  const Case cases[] = {
      {"", 2.5f, {1.25f, 2.5f}},       // two points 1.25 apart, the second under the pointer
      {"", 0.9f, {}},                  // less than one spacing: nothing yet
      {"", 1.1f, {1.1f}},              // one spacing and a little: one point, under the pointer
      {"\"distance_\": 0", 3.0f, {}},  // a spacing of 0 never lays fill points
  };
  for (const Case& c : cases) {
    MiniGame g(TwoHelicopters(c.draw_line));
    g.StartAndWaitForLines();
    g.Down(-2, -6);
    ASSERT_TRUE(LineOf(g, 0)) << c.draw_line << " " << c.move;
    const Vector3 first = Points(*LineOf(g, 0)).at(0);
    ExpectNear(first, {-2, 0, -6});
    g.Move(-2 + c.move, -6);
    const std::vector<Vector3> points = Points(*LineOf(g, 0));
    ASSERT_EQ(points.size(), c.new_points_x.size() + 1) << c.draw_line << " " << c.move;
    for (size_t i = 0; i < c.new_points_x.size(); ++i)
      ExpectNear(points[i + 1], first + Vector3{c.new_points_x[i], 0, 0});
  }
}

TEST(DrawLineSpacing, AShortMoveKeepsCountingFromTheLastPoint) {
  MiniGame g(TwoHelicopters());
  g.StartAndWaitForLines();
  g.Down(-2, -6);
  g.Move(-2 + 0.9f, -6);
  EXPECT_EQ(LineOf(g, 0)->childCount(), 1);
  g.Move(-2 + 1.3f, -6);  // 1.3 from the first point, though only 0.4 from the last pointer
  ASSERT_EQ(LineOf(g, 0)->childCount(), 2);
  ExpectNear(LineOf(g, 0)->GetChild(1).transform().position(), {-2 + 1.3f, 0, -6});
  EXPECT_EQ(g.Errors(), 0);
}

TEST(DrawLineSelection, APressSelectsTheFirstHelicopterInRangeMeasuredAcrossTheGround) {
  struct Case {
    std::string helis;
    Vector2 press;
    int selected_color;  // -1: nobody
  };
  const Case cases[] = {
      // Both within reach: the earlier one in the fleet list wins.
      {"[" + Heli(1, 0, -6) + ", " + Heli(0, 1, -6) + "]", {0.6f, -6}, 1},
      {"[" + Heli(0, 1, -6) + ", " + Heli(1, 0, -6) + "]", {0.6f, -6}, 0},
      // Waiting 5 units above the press: only x and z count, so this is distance 0.
      {"[" + Heli(2, 3, -6, 5) + ", " + Heli(3, -3, -6) + "]", {3, -6}, 2},
      // Out of reach of both.
      {"[" + Heli(0, -3, -6) + ", " + Heli(1, 3, -6) + "]", {0, -6}, -1},
  };
  for (const Case& c : cases) {
    Options o;
    o.stages = {{Record(c.helis, kBystander)}};
    MiniGame g(o);
    g.StartAndWaitForLines();
    g.Down(c.press.x, c.press.y);
    DrawLine& d = g.draw();
    EXPECT_EQ(d.current_color_, c.selected_color) << c.helis;
    EXPECT_EQ(d.is_clicked_, c.selected_color != -1) << c.helis;
    if (c.selected_color == -1) {
      EXPECT_EQ(d.subject_heli_, nullptr);
    } else {
      ASSERT_NE(d.subject_heli_, nullptr);
      EXPECT_EQ(d.subject_heli_->type, c.selected_color);
      EXPECT_TRUE(d.subject_heli_->action_->GetLineParent()) << "the line belongs to it from its first point";
    }
  }
}

TEST(DrawLineSelection, AHelicopterThatHoldsALineIsPassedOver) {
  MiniGame g(TwoHelicopters("", 2.0f));
  g.StartAndWaitForLines();
  g.Stroke({{-1, -6}, {-1, -3}});
  ASSERT_TRUE(LineOf(g, 0));
  g.Down(-0.2f, -6);  // within reach of both; red has its line, so blue is taken
  EXPECT_EQ(g.draw().current_color_, 1);
}

TEST(DrawLineStroke, ReachingTheScreenEdgeThrowsTheStrokeAwayAndTheHelicopterCanStartAgain) {
  MiniGame g(TwoHelicopters());
  g.StartAndWaitForLines();
  g.Down(-2, -6);
  g.Move(-2, -4);
  g.Move(-2, -2);
  const Ref<GameObject> line = LineOf(g, 0);
  ASSERT_TRUE(line);
  ASSERT_EQ(line->childCount(), 5);
  g.MovePixel({0.0f, g.Pixel(-2, -2).y});  // x = 0 is on the edge, not inside
  DrawLine& d = g.draw();
  EXPECT_FALSE(line) << "the line and its points are destroyed";
  EXPECT_FALSE(LineOf(g, 0));
  EXPECT_FALSE(d.is_clicked_);
  EXPECT_EQ(d.current_color_, -1);
  EXPECT_EQ(d.subject_heli_, g.fleet().GetHelicopters()->at(0)) << "the selection stays";
  g.Up();
  EXPECT_EQ(d.calc_heli_num_, 0) << "the release accepts nothing";
  EXPECT_EQ(d.subject_heli_, g.fleet().GetHelicopters()->at(0));
  g.Stroke({{-2, -6}, {-2, -3}});
  ASSERT_TRUE(LineOf(g, 0));
  EXPECT_GE(LineOf(g, 0)->childCount(), 3);
  EXPECT_EQ(d.calc_heli_num_, 1);
  EXPECT_EQ(g.Errors(), 0);
}

TEST(DrawLineStroke, APressAndReleaseInOneFrameLaysNothingAndCountsNothing) {
  MiniGame g(TwoHelicopters());
  g.StartAndWaitForLines();
  const Vector2 p = g.Pixel(-2, -6);
  g.Frame({{PointerEvent::Type::kDown, p.x, p.y}, {PointerEvent::Type::kUp, p.x, p.y}});
  DrawLine& d = g.draw();
  EXPECT_FALSE(LineOf(g, 0));
  EXPECT_EQ(d.calc_heli_num_, 0);
  EXPECT_FALSE(d.is_clicked_);
  EXPECT_EQ(d.current_color_, -1);
  EXPECT_TRUE(g.heli(0).effect_->Child("Circle01").activeSelf()) << "the guide effect is back";
}

TEST(DrawLinePlay, PlayGoesOutOnceWhenTheLastStrokeIsReleased) {
  MiniGame g(TwoHelicopters());
  g.StartAndWaitForLines();
  g.Stroke({{-2, -6}, {-2, -2}});
  EXPECT_EQ(g.Events(ProgressionStatus::Start), 0);
  EXPECT_EQ(g.State(), GameMode::STATE::IDLE);
  g.Stroke({{2, -6}, {2, -2}});
  EXPECT_EQ(g.Events(ProgressionStatus::Start), 1);
  EXPECT_EQ(g.State(), GameMode::STATE::PLAY);
  EXPECT_EQ(g.draw().subject_heli_, nullptr);
  g.Stroke({{2, -6}, {2, -5}});  // in PLAY every helicopter holds a line: nothing to select
  g.Stroke({{0, 0}, {1, 1}});
  EXPECT_EQ(g.Events(ProgressionStatus::Start), 1);
  EXPECT_EQ(g.Errors(), 0);
}

TEST(DrawLinePlay, PreDrawnLinesCountSoTheOneStrokeLeftStartsTheFlight) {
  Options o;
  o.stages = {{Record("[" + Heli(0, -2, -6) + ", " + Heli(1, 2, -6) + ", " + Heli(2, 0, -8) + "]", kBystander, "[]",
                      R"([{"color_": 0, "parent_": "Main/GameView/DrawLine/Priors/Stage0/Red"},
                          {"color_": 2, "parent_": "Main/GameView/DrawLine/Priors/Stage0/Green"}])")}};
  o.priors = R"([{"name": "Stage0", "active": false, "children": [)" +
             PriorLineObject("Red", {{-2, -5}, {-2, -4}, {-2, -3}}) + ", " +
             PriorLineObject("Green", {{0, -7}, {0, -6}}) + "]}]";
  MiniGame g(o);
  g.StartAndWaitForLines();
  EXPECT_EQ(g.draw().calc_heli_num_, 2);
  EXPECT_TRUE(g.heli(0).GetLineParent());
  EXPECT_FALSE(g.heli(0).effect_->Child("Circle01").activeSelf()) << "no guide on a helicopter with a line";
  g.Stroke({{2, -6}, {2, -2}});
  EXPECT_EQ(g.Events(ProgressionStatus::Start), 1);
  EXPECT_EQ(g.State(), GameMode::STATE::PLAY);
  // A new start clears every line and hides every pre-drawn group before building.
  g.view().ClearAll();
  DrawLine& d = g.draw();
  EXPECT_EQ(d.clones_->childCount(), 0);
  EXPECT_FALSE(g.world().Child("Main/GameView/DrawLine/Priors/Stage0").activeSelf());
  EXPECT_EQ(d.calc_heli_num_, 0);
  EXPECT_EQ(g.Errors(), 0);
}

TEST(DrawLineHome, TheDrawingSleepsAtHomeEvenThroughAPressHeldIntoIdle) {
  MiniGame g(TwoHelicopters());
  g.main().StartGame(nullptr);
  ASSERT_EQ(g.State(), GameMode::STATE::HOME);
  g.Stroke({{-2, -6}, {-2, -4}});
  ASSERT_EQ(g.State(), GameMode::STATE::HOME) << "the stroke must be over before home hands over";
  DrawLine& d = g.draw();
  EXPECT_EQ(d.clones_->childCount(), 0);
  EXPECT_FALSE(LineOf(g, 0));
  EXPECT_EQ(d.subject_heli_, nullptr);
  EXPECT_FALSE(d.is_clicked_);
  // The press fell in a step the drawing slept through, so dragging on in IDLE
  // lays nothing either.
  g.Down(-2, -6);
  ASSERT_TRUE(g.FramesUntil([&] { return g.State() == GameMode::STATE::IDLE; }));
  g.Move(-2, -4);
  g.Up();
  EXPECT_EQ(d.clones_->childCount(), 0);
  EXPECT_EQ(d.calc_heli_num_, 0);
  g.Stroke({{-2, -6}, {-2, -4}});
  EXPECT_TRUE(LineOf(g, 0)) << "the same stroke draws once the player may draw";
  EXPECT_EQ(d.calc_heli_num_, 1);
}

TEST(DrawLineHome, PreDrawnLinesShowFromTheFirstStepOutsideHome) {
  for (const char* leave : {"idle", "play", "success"}) {
    Options o;
    o.stages = {{Record("[" + Heli(0, -2, -6) + ", " + Heli(1, 2, -6) + "]", kBystander, "[]",
                        R"([{"color_": 0, "parent_": "Main/GameView/DrawLine/Priors/Stage0/Red"}])")}};
    o.priors =
        R"([{"name": "Stage0", "active": false, "children": [)" + PriorLineObject("Red", {{-2, -5}, {-2, -4}}) + "]}]";
    MiniGame g(o);
    g.main().StartGame(nullptr);
    const GameObject& group = g.world().Child("Main/GameView/DrawLine/Priors/Stage0");
    ASSERT_TRUE(group.activeSelf()) << "the stage's group is switched on while it is built";
    g.Frames(3);
    ASSERT_EQ(g.State(), GameMode::STATE::HOME);
    EXPECT_FALSE(g.draw().priors_->activeSelf()) << leave;
    EXPECT_FALSE(group.activeInHierarchy()) << leave;
    g.mode().ChangeGameMode(leave);
    EXPECT_FALSE(g.draw().priors_->activeSelf()) << leave << ": not before a step has run";
    g.Frame();
    EXPECT_TRUE(g.draw().priors_->activeSelf()) << leave;
    EXPECT_TRUE(group.activeInHierarchy()) << leave;
  }
}

// Where the first point of a press at (x, z) lands, if the press selects the
// red helicopter waiting at (1, -1) near the middle of the ground.
std::optional<Vector3> FirstPointOfAPress(const std::string& draw_line, Vector2 press) {
  Options o;
  o.stages = {{Record("[" + Heli(0, 1, -1) + ", " + Heli(1, -4, -6) + "]", kBystander)}};
  o.draw_line = draw_line;
  MiniGame g(o);
  g.StartAndWaitForLines();
  g.Down(press.x, press.y);
  const Ref<GameObject> line = LineOf(g, 0);
  if (!line || line->childCount() == 0) return std::nullopt;
  return line->GetChild(0).transform().position();
}

void ExpectFirstPoint(const std::optional<Vector3>& got, const std::optional<Vector3>& want, const std::string& label) {
  ASSERT_EQ(got.has_value(), want.has_value()) << label;
  if (want) {
    SCOPED_TRACE(label);
    ExpectNear(*got, *want);
  }
}

TEST(DrawLinePointer, ARayThatMissesTheGroundPutsThePointerAtTheOrigin) {
  struct Case {
    std::string draw_line;
    std::optional<Vector3> first_point;
  };
  // Pressed at (3, 6), far from the helicopter: only a missed ray, taken as the
  // origin, is near enough to select it.
  const Case cases[] = {
      {"", std::nullopt},                          // the ground is hit: too far
      {R"("ray_range_": 50)", Vector3{0, 0, 0}},   // the ground is 100 below the camera
      {R"("line_layer_": 12)", Vector3{0, 0, 0}},  // the ground is on another layer
      {R"("ray_range_": 50, "line_layer_": 3)", Vector3{0, 0, 0}},
  };
  for (const Case& c : cases) ExpectFirstPoint(FirstPointOfAPress(c.draw_line, {3, 6}), c.first_point, c.draw_line);
}

TEST(DrawLinePointer, TheLayerNumberIsTakenModulo32) {
  struct Case {
    int layer;
    bool hits;  // the ground is on layer 11
  };
  const Case cases[] = {{11, true}, {11 + 32, true}, {11 + 64, true}, {12, false}, {12 + 32, false}};
  for (const Case& c : cases) {
    // Pressed beside the helicopter: a hit lays the point under the pointer, a
    // miss at the origin.
    const std::optional<Vector3> want = c.hits ? Vector3{1.5f, 0, -1.5f} : Vector3{0, 0, 0};
    ExpectFirstPoint(FirstPointOfAPress("\"line_layer_\": " + std::to_string(c.layer), {1.5f, -1.5f}), want,
                     std::to_string(c.layer));
  }
}

TEST(DrawLineSpacing, EveryPointTakesTheScaleOfTheScene) {
  MiniGame g(TwoHelicopters(R"("scale_": [0.3, 0.5, 0.7])"));
  g.StartAndWaitForLines();
  g.Down(-2, -6);
  g.Move(-2 + 2.5f, -6);  // two fill points at once
  g.Move(-2 + 2.5f, -6 + 1.1f);
  const Ref<GameObject> line = LineOf(g, 0);
  ASSERT_TRUE(line);
  ASSERT_EQ(line->childCount(), 4);
  for (int i = 0; i < line->childCount(); ++i) {
    EXPECT_EQ(line->GetChild(i).transform().localScale(), (Vector3{0.3f, 0.5f, 0.7f})) << "point " << i;
    EXPECT_TRUE(line->GetChild(i).activeInHierarchy()) << "point " << i;
  }
}

TEST(DrawLineHighlight, PeopleOfTheStrokesColourAreHighlightedUntilTheStrokeEnds) {
  enum class End { kRelease, kScreenEdge };
  struct Case {
    Vector2 press;
    End end;
    std::vector<bool> during;  // red, blue, red, green
  };
  const Case cases[] = {
      {{-2, -6}, End::kRelease, {true, false, true, false}},     // the red helicopter
      {{2, -6}, End::kRelease, {false, true, false, false}},     // the blue one
      {{-2, -6}, End::kScreenEdge, {true, false, true, false}},  // thrown away
      {{0, 0}, End::kRelease, {false, false, false, false}},     // a press near nobody
  };
  const std::vector<bool> nobody(4, false);
  for (const Case& c : cases) {
    Options o;
    o.stages = {{Record(
        "[" + Heli(0, -2, -6) + ", " + Heli(1, 2, -6) + "]",
        "[" + Person(0, -3, 3) + ", " + Person(1, 0, 3) + ", " + Person(0, 3, 3) + ", " + Person(2, 5, 9) + "]")}};
    MiniGame g(o);
    g.StartAndWaitForLines();
    const auto highlighted = [&] {
      std::vector<bool> out;
      for (const CharacterInfo* person : *g.people().GetCharacters())
        out.push_back(person->action_->effect_->activeSelf());
      return out;
    };
    const std::string label = std::to_string(c.press.x) + (c.end == End::kRelease ? " release" : " edge");
    EXPECT_EQ(highlighted(), nobody) << label;
    g.Down(c.press.x, c.press.y);
    g.Move(c.press.x, c.press.y + 2);
    EXPECT_EQ(highlighted(), c.during) << label;
    if (c.end == End::kRelease) {
      g.Up();
    } else {
      g.MovePixel({g.Pixel(c.press.x, c.press.y + 2).x, 0.0f});
    }
    EXPECT_EQ(highlighted(), nobody) << label;
  }
}

TEST(DrawLinePrior, EveryMatchingPairOfHelicopterAndPreDrawnLineCounts) {
  struct Case {
    std::string helis;
    std::string records;
    std::vector<std::string> held;  // the pre-drawn line each helicopter holds, "" for none
    int counted;
  };
  const std::string a = R"("parent_": "Main/GameView/DrawLine/Priors/Stage0/A")";
  const std::string b = R"("parent_": "Main/GameView/DrawLine/Priors/Stage0/B")";
  const std::string red_red_blue = "[" + Heli(0, -2, -6) + ", " + Heli(0, 0, -6) + ", " + Heli(1, 2, -6) + "]";
  const std::string red_blue = "[" + Heli(0, -2, -6) + ", " + Heli(1, 2, -6) + "]";
  const std::string red_red = "[" + Heli(0, -2, -6) + ", " + Heli(0, 2, -6) + "]";
  const Case cases[] = {
      // Two red helicopters share the one red line and both count.
      {red_red_blue, R"([{"color_": 0, )" + a + "}]", {"A", "A", ""}, 2},
      // Two red lines for one red helicopter: it keeps the later, and both count.
      {red_blue, R"([{"color_": 0, )" + a + R"(}, {"color_": 0, )" + b + "}]", {"B", ""}, 2},
      {red_red, R"([{"color_": 0, )" + a + R"(}, {"color_": 0, )" + b + "}]", {"B", "B"}, 4},
      // A line of a colour nobody flies counts nothing.
      {red_blue, R"([{"color_": 1, )" + a + R"(}, {"color_": 2, )" + b + "}]", {"", "A"}, 1},
  };
  for (const Case& c : cases) {
    Options o;
    o.stages = {{Record(c.helis, kBystander, "[]", c.records)}};
    o.priors = R"([{"name": "Stage0", "active": false, "children": [)" + PriorLineObject("A", {{-2, -5}, {-2, -4}}) +
               ", " + PriorLineObject("B", {{2, -5}, {2, -4}}) + "]}]";
    MiniGame g(o);
    g.StartAndWaitForLines();
    EXPECT_EQ(g.draw().calc_heli_num_, c.counted) << c.records;
    for (size_t i = 0; i < c.held.size(); ++i) {
      const Ref<GameObject> line = LineOf(g, static_cast<int>(i));
      EXPECT_EQ(line ? line->name() : std::string(), c.held[i]) << c.records << " helicopter " << i;
    }
    EXPECT_EQ(g.Errors(), 0) << c.records;
  }
}

}  // namespace
}  // namespace vellura::test

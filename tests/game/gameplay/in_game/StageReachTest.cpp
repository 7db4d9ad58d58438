// Every stage of the real scene, at a small and a large phone screen: a stroke
// along the stage's reference path that ends on its person rescues it, and so
// does one ending a little short of the person or a little past it; one that ends
// two person-widths short fails because the line ran out. The sanitized build
// plays a sample of the stages (VELLURA_STAGE_SAMPLE: every n-th).
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "app/StagePlay.h"
#include "app/StageValidator.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "tests/support/TestWorld.h"

#ifndef VELLURA_STAGE_SAMPLE
#define VELLURA_STAGE_SAMPLE 1
#endif

namespace vellura::test {
namespace {

using Stroke = StagePlay::Stroke;

struct ScreenSize {
  int width;
  int height;
};

// Where a stroke ends, measured along the reference path from the person's centre:
// `pixels` on screen plus `widths` person-widths; negative is short of the person.
struct Ending {
  const char* name;
  float pixels;
  float widths;
  bool rescues;
};

constexpr Ending kEndings[] = {
    {"on the person", 0.0f, 0.0f, true},
    {"5 px short", -5.0f, 0.0f, true},
    {"10 px past", 10.0f, 0.0f, true},
    {"two person-widths short", 0.0f, -2.0f, false},
};

SessionOptions Options(const ScreenSize& screen) {
  SessionOptions o;
  o.data_dir = DataDir();
  o.screen_width = screen.width;
  o.screen_height = screen.height;
  return o;
}

Vector2 Ground(const Vector3& v) { return {v.x, v.z}; }

Vector2 ClosestOnSegment(const Vector2& a, const Vector2& b, const Vector2& p) {
  const Vector2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

// The reference path cut where it passes its person, ending on the person's centre.
Stroke CutAtPerson(const Stroke& path, const Vector2& person) {
  size_t best = 1;
  float best_d = std::numeric_limits<float>::max();
  for (size_t i = 1; i < path.size(); ++i) {
    const float d = glm::length(ClosestOnSegment(path[i - 1], path[i], person) - person);
    if (d < best_d) best_d = d, best = i;
  }
  Stroke cut(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(best));
  if (glm::length(cut.back() - person) < 1e-3f) cut.pop_back();  // a waypoint on the person
  cut.push_back(person);
  return cut;
}

// The stroke moved on past its end by `by` world units (or cut back for a negative `by`).
Stroke Extend(Stroke s, float by) {
  if (by > 0.0f) {
    const Vector2 dir = glm::normalize(s.back() - s[s.size() - 2]);
    s.push_back(s.back() + dir * by);
    s.erase(s.end() - 2);
    return s;
  }
  float left = -by;
  while (s.size() > 1) {
    const float seg = glm::length(s.back() - s[s.size() - 2]);
    if (seg > left) {
      s.back() = s.back() + (s[s.size() - 2] - s.back()) * (left / seg);
      return s;
    }
    left -= seg;
    s.pop_back();
  }
  return s;
}

class StageReach : public testing::TestWithParam<ScreenSize> {
 protected:
  // The person each stroke of the solution is for: the one of the stroke's
  // helicopter's colour that the path passes closest.
  static Vector2 PersonOf(StagePlay& play, const Stroke& stroke) {
    GameView& view = play.View();
    int color = -1;
    for (const HelicopterInfo* heli : *view.GetHelicopter()->GetHelicopters())
      if (glm::length(Ground(heli->start_pos_) - stroke.front()) <= view.GetDrawLine()->start_range_) {
        color = heli->type;
        break;
      }
    Vector2 best{};
    float best_d = std::numeric_limits<float>::max();
    for (const CharacterInfo* person : *view.GetCharacter()->GetCharacters()) {
      if (person->type != color) continue;
      const Vector2 at = Ground(person->start_pos_);
      for (size_t i = 1; i < stroke.size(); ++i) {
        const float d = glm::length(ClosestOnSegment(stroke[i - 1], stroke[i], at) - at);
        if (d < best_d) best_d = d, best = at;
      }
    }
    return best;
  }

  static float PersonWidth(StagePlay& play) {
    const CharacterInfo& person = *play.View().GetCharacter()->GetCharacters()->front();
    return person.action_->gameObject().Require<BoxCollider>().size().x;
  }

  // World units per screen pixel on the ground.
  static float UnitsPerPixel(StagePlay& play) {
    return 1.0f / glm::length(play.Pixel({1.0f, 0.0f}) - play.Pixel({0.0f, 0.0f}));
  }

  void PlayEnding(int stage, const Ending& ending) {
    SCOPED_TRACE(testing::Message() << "stage " << stage << ", strokes ending " << ending.name);
    StagePlay play(Options(GetParam()), stage);
    ASSERT_TRUE(play.RunUntilReady());
    const float by = ending.pixels * UnitsPerPixel(play) + ending.widths * PersonWidth(play);
    const std::vector<Stroke> solution = play.Solution();
    for (const Stroke& path : solution) play.Draw(Extend(CutAtPerson(path, PersonOf(play, path)), by));
    ASSERT_TRUE(play.RunUntilResult()) << play.Diagnosis();
    const HelicopterControll& fleet = *play.View().GetHelicopter();
    if (ending.rescues) {
      EXPECT_EQ(play.Mode(), GameMode::STATE::SUCCESS) << fleet.FailReason() << ": " << play.Diagnosis();
    } else {
      EXPECT_EQ(play.Mode(), GameMode::STATE::FAIL);
      EXPECT_EQ(fleet.FailReason(), "line_end");
    }
  }
};

TEST_P(StageReach, AStrokeEndingOnItsPersonRescuesAndOneClearlyShortFails) {
  const int count = StageValidator(Options(GetParam())).StageCount();
  ASSERT_GT(count, 0);
  for (int stage = 0; stage < count; stage += VELLURA_STAGE_SAMPLE)
    for (const Ending& ending : kEndings) PlayEnding(stage, ending);
}

INSTANTIATE_TEST_SUITE_P(Screens, StageReach, testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace vellura::test

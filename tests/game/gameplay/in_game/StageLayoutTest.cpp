// Every stage of the real scene reads in its first frame, ready to draw, on each
// screen shape the stage validator plays, as the state dump reports it: no
// person's label over another label or a helicopter, no two things of the field
// (helicopters, people, buildings, moving hazards at their start pose, the
// landing pad) on top of each other, no control over the field, and all of it
// inside the safe area. The controls are
// those of the first frame and of each frame after a stroke of the reference
// solution (undo, speed and retry come with the lines and the flight), since
// the field stands where it is until the flight starts. The sanitized
// build looks at a sample of the stages (VELLURA_STAGE_SAMPLE: every n-th).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/StagePlay.h"
#include "app/StageValidator.h"
#include "app/StateDump.h"
#include "engine/core/Screen.h"
#include "tests/support/TestWorld.h"

#ifndef VELLURA_STAGE_SAMPLE
#define VELLURA_STAGE_SAMPLE 1
#endif

namespace vellura::test {
namespace {

using Json = nlohmann::json;

// A screen shape and, for a phone with a notch, its safe area in pixels from the
// bottom-left (empty: the whole screen).
struct ScreenSize {
  int width;
  int height;
  Rect safe{};
};

// What the dump shows on screen, named for the fault message.
struct Box {
  std::string name;
  Rect rect;
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

Rect ToRect(const Json& r) { return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()}; }

std::string Color(const Json& thing) {
  static const char* const kColors[] = {"red", "blue", "green", "purple"};
  const int c = thing["color"].get<int>();
  return c >= 0 && c < 4 ? kColors[c] : "?";
}

// The dump's rectangles, one list per kind.
struct Layout {
  std::vector<Box> labels, helicopters, field, controls;

  explicit Layout(const Json& dump) {
    for (size_t i = 0; i < dump["helicopters"].size(); ++i) {
      const Json& h = dump["helicopters"][i];
      helicopters.push_back({Color(h) + " helicopter " + std::to_string(i), ToRect(h["rect"])});
    }
    field = helicopters;
    for (size_t i = 0; i < dump["people"].size(); ++i) {
      const Json& p = dump["people"][i];
      const std::string name = Color(p) + " person " + std::to_string(i);
      field.push_back({name, ToRect(p["rect"])});
      if (!p["label"].is_null()) labels.push_back({"label of " + name, ToRect(p["label"])});
    }
    for (size_t i = 0; i < dump["buildings"].size(); ++i) {
      const Json& b = dump["buildings"][i];
      field.push_back({"building " + std::to_string(i) + " (" + b["name"].get<std::string>() + ")", ToRect(b["rect"])});
    }
    for (size_t i = 0; i < dump["hazards"].size(); ++i) {
      const Json& h = dump["hazards"][i];
      field.push_back({"hazard " + std::to_string(i) + " (" + h["kind"].get<std::string>() + ")", ToRect(h["rect"])});
    }
    field.push_back({"landing pad", ToRect(dump["landing"])});
    for (const Json& c : dump["buttons"])
      controls.push_back({"control " + c["name"].get<std::string>(), ToRect(c["rect"])});
  }
};

void OverlapsWithin(const std::vector<Box>& boxes, std::vector<std::string>& faults) {
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      if (Overlap(boxes[i].rect, boxes[j].rect)) faults.push_back(boxes[i].name + " overlaps " + boxes[j].name);
}

void OverlapsBetween(const std::vector<Box>& as, const std::vector<Box>& bs, std::vector<std::string>& faults) {
  for (const Box& a : as)
    for (const Box& b : bs)
      if (Overlap(a.rect, b.rect)) faults.push_back(a.name + " overlaps " + b.name);
}

void OutsideOf(const std::vector<Box>& boxes, const Rect& safe, std::vector<std::string>& faults) {
  for (const Box& b : boxes)
    if (!Inside(b.rect, safe)) faults.push_back(b.name + " is outside the safe area");
}

// Every rule the first frame breaks, one line each.
std::vector<std::string> Faults(const Json& dump) {
  const Layout layout(dump);
  std::vector<std::string> faults;
  // Everybody waiting calls for help; a missing label would pass every rule below.
  if (layout.labels.size() != dump["people"].size()) faults.push_back("a person shows no label");
  OverlapsWithin(layout.labels, faults);
  OverlapsBetween(layout.labels, layout.helicopters, faults);
  OverlapsWithin(layout.field, faults);
  OverlapsBetween(layout.controls, layout.field, faults);
  const Rect safe = ToRect(dump["safe_area"]);
  OutsideOf(layout.labels, safe, faults);
  OutsideOf(layout.field, safe, faults);
  OutsideOf(layout.controls, safe, faults);
  return faults;
}

SessionOptions Options(const ScreenSize& screen) {
  SessionOptions o;
  o.data_dir = DataDir();
  o.screen_width = screen.width;
  o.screen_height = screen.height;
  o.safe_area = screen.safe;
  return o;
}

void PrintTo(const ScreenSize& s, std::ostream* os) {
  *os << s.width << "x" << s.height;
  if (s.safe.width > 0)
    *os << ", safe area " << s.safe.x << "," << s.safe.y << " " << s.safe.width << "x" << s.safe.height;
}

class StageLayout : public testing::TestWithParam<ScreenSize> {};

TEST_P(StageLayout, EveryStageReadsInItsFirstFrame) {
  const int count = StageValidator(Options(GetParam())).StageCount();
  ASSERT_GT(count, 0);
  for (int stage = 0; stage < count; stage += VELLURA_STAGE_SAMPLE) {
    StagePlay play(Options(GetParam()), stage);
    ASSERT_TRUE(play.RunUntilReady()) << "stage " << stage;
    Json dump = DumpState(play.world());
    ASSERT_FALSE(dump["helicopters"].empty()) << "stage " << stage;
    for (const StagePlay::Stroke& stroke : play.Solution()) {
      play.Draw(stroke);
      const Json after = DumpState(play.world());
      for (const Json& control : after["buttons"]) dump["buttons"].push_back(control);
    }
    std::string all;
    for (const std::string& fault : Faults(dump)) all += "\n  " + fault;
    EXPECT_TRUE(all.empty()) << "stage " << stage << ":" << all;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, StageLayout,
                         testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2340}, ScreenSize{1170, 2532},
                                         ScreenSize{1440, 1920}, ScreenSize{720, 1280},
                                         // A punch-hole camera and a notch with a home bar.
                                         ScreenSize{1080, 2340, {0, 0, 1080, 2240}},
                                         ScreenSize{1170, 2532, {0, 102, 1170, 2289}}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                           const ScreenSize& s = info.param;
                           return std::to_string(s.width) + "x" + std::to_string(s.height) +
                                  (s.safe.width > 0 ? "_notch" : "");
                         });

}  // namespace
}  // namespace vellura::test

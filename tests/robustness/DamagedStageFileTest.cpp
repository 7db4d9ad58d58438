// A stage file damaged on disk, in the middle of the list, played in a real
// headless session of a copy of the game's data: the game starts, the damaged
// stage gives one error line naming its file and a line on screen, a tap moves on,
// and the stage after it keeps its number and plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/StateDump.h"
#include "engine/io/Store.h"
#include "game/ui/Notice.h"
#include "tests/robustness/DataCopy.h"
#include "tests/robustness/HeadlessPlayer.h"

namespace vellura::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kStage = 4;  // stage05.json, with stages played before and after it
constexpr const char* kStages = "App/GameMain/GameView/StageControl/Object/";
constexpr const char* kNotice = "App/GameMain/GameView/GameUI/UI/CanvasFront/Size";

// Names count from 1 and are padded to two digits, while indices count from 0: index 4 gives "05"
// and index 9 gives "10".
std::string Number(int stage) {
  const std::string n = std::to_string(stage + 1);
  return (n.size() < 2 ? "0" : "") + n;
}

std::string StageFile(int stage) { return "gameplay/stages/stage" + Number(stage) + ".json"; }

// An empty `text` is what selects `edit`, so a case without text has to supply the function;
// calling an empty std::function throws.
struct Damage {
  const char* name;
  std::string text;  // the file's new text; empty: `edit` changes the record's layout instead
  const char* error;
  std::function<void(Json& stage_info)> edit = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

// An edit goes through the JSON parser and so leaves a well-formed file with a wrong record; text
// is written straight to disk, which allows content that does not parse.
void Apply(DataCopy& data, const Damage& d) {
  if (d.text.empty()) {
    data.Edit(StageFile(kStage), [&](Json& j) { d.edit(j.at("components").at(0).at("stage_info_")); });
    return;
  }
  std::ofstream(std::filesystem::path(data.dir()) / StageFile(kStage)) << d.text;
}

class DamagedStageFileTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStageFileTest, CostsOnlyItsOwnStage) {
  const Damage& d = GetParam();
  DataCopy data;
  const int count = [&] {
    // Counts the stage files from index 0 up to the first gap, before the damage is applied, as
    // the number to expect from the session.
    int n = 0;
    while (data.Exists(StageFile(n))) ++n;
    return n;
  }();
  Apply(data, d);
  HeadlessPlayer::Options options;
  options.data_dir = data.dir();
  // The stored progress points at the damaged stage, so the session comes to it without any menu.
  options.stored_stage_index = kStage;
  HeadlessPlayer p(options);
  ASSERT_TRUE(p.Until([&] { return p.world().log().CountErrors() > 0; }, 300)) << "the damaged stage is built";
  EXPECT_EQ(p.StageCount(), count) << "the damaged stage keeps its place in the count";
  ASSERT_EQ(p.world().log().CountErrors(), 1) << p.Errors();
  EXPECT_NE(p.Errors().find("stage05.json"), std::string::npos) << p.Errors();
  EXPECT_NE(p.Errors().find(d.error), std::string::npos) << p.Errors();
  const nlohmann::json dump = DumpState(p.world());
  EXPECT_EQ(dump["stage"], nullptr);
  ASSERT_TRUE(dump["stage_error"].is_string());
  EXPECT_NE(dump["stage_error"].get<std::string>().find(d.error), std::string::npos) << dump["stage_error"];
  EXPECT_EQ(dump["notice"], p.world().Child(kNotice).Require<Notice>().damaged_stage_key_);
  // Checked before the notice is tapped: the stored index is already 5 while the message is still
  // on screen.
  EXPECT_EQ(p.world().Get<Store>().GetInt("Stage_Index"), kStage + 1) << "the progress moves past it";

  p.Frames(2);
  p.Tap(kNotice);
  ASSERT_TRUE(p.Until([&] { return p.Ready(); }, 1500)) << p.ModeName() << p.Errors();
  EXPECT_EQ(p.BuiltStage(), kStage + 1);
  // Index 5 belongs to the object "Stage06", so a list that had closed up over the damaged stage
  // would fail here.
  EXPECT_TRUE(p.world().Child(kStages + ("Stage" + Number(kStage + 1))).activeSelf()) << "stage 6 plays as stage 6";
  for (const GroundStroke& stroke : p.Solution()) p.Draw(stroke);
  ASSERT_TRUE(p.Until([&] { return p.Mode() == GameMode::STATE::SUCCESS; }, 3600)) << p.ModeName() << p.Errors();
  p.Frames(60);
  // Moving on from the result screen has to reach index 6 with the error count still at 1, which
  // shows that normal progress resumes after the damaged stage.
  p.TapResult();
  ASSERT_TRUE(p.Until([&] { return p.Ready(); }, 1500)) << p.ModeName() << p.Errors();
  EXPECT_EQ(p.BuiltStage(), kStage + 2);
  EXPECT_EQ(p.world().log().CountErrors(), 1) << p.Errors();
}

// Each case isolates one fault. The nested text has 100000 matching brackets on each side, so its
// depth is the problem and not its syntax; the "Crane" hazard has a cycle of 4, so only its kind
// is wrong, and the "Gate" hazard lacks just the cycle.
INSTANTIATE_TEST_SUITE_P(
    OnDisk, DamagedStageFileTest,
    ::testing::Values(
        Damage{"NotJson", R"({"name": "Stage05", "active": false,)", "not valid JSON"},
        Damage{"EmptyList", "[]", "expected one object named \"Stage05\""},
        Damage{"NestedFarTooDeep", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
        Damage{"NoHelicopters", "", "a stage needs a helicopter",
               [](Json& info) { info["heli_info_"] = Json::array(); }},
        Damage{"UnknownHazard", "", "hazard_info_[0].kind_: \"Crane\" is no kind of moving hazard",
               [](Json& info) { info["hazard_info_"] = Json::parse(R"([{"kind_": "Crane", "cycle_": 4}])"); }},
        Damage{"HazardWithoutCycle", "", "hazard_info_[0].cycle_: a cycle lasts more than 0 seconds",
               [](Json& info) { info["hazard_info_"] = Json::parse(R"([{"kind_": "Gate"}])"); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellura::test

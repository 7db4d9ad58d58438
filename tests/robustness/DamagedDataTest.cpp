// Damaged authored data on a copy of the game's own data folder, played from the
// developer menu of a real headless session: the damaged stage is started, the
// failure is one error line that says what is wrong, the game goes on, and the
// next stage, started from the menu, is cleared with its reference solution.
// The player's stored progress is never touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/StateDump.h"
#include "engine/io/Store.h"
#include "game/ui/DeveloperAccess.h"
#include "tests/robustness/DataCopy.h"
#include "tests/robustness/HeadlessPlayer.h"

namespace vellura::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kStageView = "gameplay/game_view.json";
constexpr int kProgress = 3;  // the player's stored "Stage_Index"

// The child of a scene object (as authored) with the given name.
Json& ChildNamed(Json& object, const std::string& name) {
  for (Json& child : object.at("children"))
    if (child.value("name", "") == name) return child;
  throw std::runtime_error("no child '" + name + "' in the scene file");
}

void RemoveChild(Json& object, const std::string& name) {
  Json& children = object.at("children");
  for (auto it = children.begin(); it != children.end(); ++it)
    if (it->value("name", "") == name) {
      children.erase(it);
      return;
    }
  throw std::runtime_error("no child '" + name + "' in the scene file");
}

std::string StageFile(int stage) {
  const std::string n = std::to_string(stage + 1);
  return "gameplay/stages/stage" + std::string(n.size() < 2 ? "0" : "") + n + ".json";
}

Json& Record(Json& stage_file) { return stage_file.at("components").at(0).at("stage_info_"); }

struct Damage {
  const char* name;
  int stage;        // the stage the damage breaks; the one after it must still play
  std::string file;  // relative to the data folder
  std::function<void(Json&)> edit;
  const char* error;  // what the error line says, in part
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

Damage HelicopterColourSeven() {
  return {"HelicopterColourSeven", 4, StageFile(4), [](Json& j) { Record(j)["heli_info_"][1]["type"] = 7; },
          "helicopter colour 7 is not a colour"};
}

HeadlessPlayer::Options On(const DataCopy& data, bool developer_menu) {
  HeadlessPlayer::Options options;
  options.data_dir = data.dir();
  options.developer_menu = developer_menu;
  options.stored_stage_index = kProgress;
  return options;
}

class DamagedDataTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDataTest, OneErrorLineAndTheNextStageStillPlays) {
  const Damage& d = GetParam();
  DataCopy data;
  data.Edit(d.file, d.edit);
  HeadlessPlayer p(On(data, /*developer_menu=*/true));
  ASSERT_TRUE(p.Until([&] { return p.Shown("App/DevTop"); }, 300)) << p.Errors();
  ASSERT_EQ(p.world().log().CountErrors(), 0) << "the undamaged stages start clean" << p.Errors();

  // The stage before it first, so that a stage was built when the damaged one fails.
  p.StartOnMenu(d.stage - 1);
  ASSERT_TRUE(p.Until([&] { return p.Ready(); }, 1500)) << p.ModeName() << p.Errors();
  p.world().Get<DeveloperAccess>().Request();
  ASSERT_TRUE(p.Until([&] { return p.Shown("App/DevTop"); }, 10));
  p.StartOnMenu(d.stage);
  p.Frames(120);
  EXPECT_EQ(p.world().log().CountErrors(), 1) << p.Errors();
  EXPECT_NE(p.Errors().find(d.error), std::string::npos) << p.Errors();
  EXPECT_EQ(DumpState(p.world())["stage"], nullptr) << "no stage was built";
  p.Frames(600);
  EXPECT_EQ(p.world().log().CountErrors(), 1) << "the game goes on without more errors" << p.Errors();

  p.world().Get<DeveloperAccess>().Request();
  ASSERT_TRUE(p.Until([&] { return p.Shown("App/DevTop"); }, 10));
  p.StartOnMenu(d.stage + 1);
  ASSERT_TRUE(p.Until([&] { return p.Ready(); }, 1500)) << p.ModeName() << p.Errors();
  EXPECT_EQ(p.BuiltStage(), d.stage + 1);
  for (const GroundStroke& stroke : p.Solution()) p.Draw(stroke);
  ASSERT_TRUE(p.Until([&] { return p.Mode() == GameMode::STATE::SUCCESS; }, 3600)) << p.ModeName() << p.Errors();
  p.Frames(60);
  p.TapResult();
  EXPECT_TRUE(p.Until([&] { return p.Shown("App/DevTop"); }, 300)) << "the menu returns";
  EXPECT_EQ(p.world().log().CountErrors(), 1) << p.Errors();
  EXPECT_EQ(p.world().Get<Store>().GetInt("Stage_Index"), kProgress);
}

// A player who clears the stage before a damaged one: the progress is saved
// before the damaged stage is built, and the game goes on behind its cover.
TEST(DamagedDataPlayerTest, TheProgressThatLedToADamagedStageIsKept) {
  const Damage d = HelicopterColourSeven();
  ASSERT_EQ(d.stage, kProgress + 1);
  DataCopy data;
  data.Edit(d.file, d.edit);
  HeadlessPlayer p(On(data, /*developer_menu=*/false));
  ASSERT_TRUE(p.Until([&] { return p.Ready(); }, 1500)) << p.ModeName() << p.Errors();
  for (const GroundStroke& stroke : p.Solution()) p.Draw(stroke);
  ASSERT_TRUE(p.Until([&] { return p.Mode() == GameMode::STATE::SUCCESS; }, 3600)) << p.ModeName() << p.Errors();
  p.Frames(60);
  p.TapResult();
  ASSERT_TRUE(p.Until([&] { return p.world().log().CountErrors() > 0; }, 300)) << "the damaged stage is built";
  p.Frames(600);
  EXPECT_EQ(p.world().log().CountErrors(), 1) << p.Errors();
  EXPECT_NE(p.Errors().find(d.error), std::string::npos) << p.Errors();
  std::ifstream stored(std::filesystem::path(p.save_dir()) / Store::kFileName);
  EXPECT_EQ(nlohmann::json::parse(stored, nullptr, false).value("Stage_Index", -1), d.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Authoring, DamagedDataTest,
    ::testing::Values(
        HelicopterColourSeven(),
        Damage{"PersonColourMinusOne", 4, StageFile(4),
               [](Json& j) { Record(j)["chara_info_"][0]["type"] = -1; }, "person colour -1 is not a colour"},
        Damage{"NoWaitingBuildingTemplate", 5, kStageView,
               [](Json& j) { RemoveChild(ChildNamed(ChildNamed(j, "StageControl"), "Sources"), "CharacterBuilding"); },
               "child index 0 out of range below 'App/GameMain/GameView/StageControl/Sources'"},
        Damage{"NoPurpleHelicopterTemplate", 14, kStageView,
               [](Json& j) { RemoveChild(ChildNamed(ChildNamed(j, "HelicopterControl"), "Sources"), "Purple"); },
               "no helicopter template 'Purple' for colour 3"},
        // The container ends one short of stage 29's index: a placeholder at the
        // front and the four at the end were never added.
        Damage{"NoPriorsGroupAtTheStageIndex", 28, kStageView,
               [](Json& j) {
                 Json& priors = ChildNamed(ChildNamed(j, "DrawLine"), "Priors");
                 for (const char* name : {"Stage01", "Stage30", "Stage31", "Stage32", "Stage33"}) RemoveChild(priors, name);
               },
               "Priors"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellura::test

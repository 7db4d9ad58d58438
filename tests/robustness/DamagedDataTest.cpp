// Damaged authored data on a copy of the game's own data folder, played in a real
// headless session: the damaged stage is started, the failure is one error line
// that says what is wrong, the game goes on, and the next stage, started from the
// developer menu, is cleared with its reference solution. The player's stored
// progress is never touched. Each damage picks its stage from the data itself
// (the first stage with a building whose next has none, ...), so the tests follow
// the stages as they are authored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/StateDump.h"
#include "engine/io/Store.h"
#include "game/developer/DeveloperAccess.h"
#include "tests/robustness/DataCopy.h"
#include "tests/robustness/HeadlessPlayer.h"

namespace vellura::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kStageView = "gameplay/game_view.json";
constexpr const char* kMenu = "App/DevTop";
constexpr int kPurple = 3;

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

bool HasPurpleHelicopter(Json& record) {
  for (const Json& heli : record.at("heli_info_"))
    if (heli.at("type") == kPurple) return true;
  return false;
}

// The first stage, after the first and before the last (a stage is played before
// and after it), whose record and its successor's meet `fits`.
int PickStage(const DataCopy& data, const std::function<bool(Json& record, Json& next)>& fits) {
  for (int s = 1; data.Exists(StageFile(s + 1)); ++s) {
    Json stage = data.Read(StageFile(s)), next = data.Read(StageFile(s + 1));
    if (fits(Record(stage), Record(next))) return s;
  }
  throw std::runtime_error("no stage in the data fits the damage");
}

// Damages the copy and returns the stage that the damage breaks.
using Damager = std::function<int(DataCopy&)>;

struct Damage {
  const char* name;
  Damager apply;
  std::string error;  // what the error line says, in part; "#" stands for the stage
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

std::string Expected(const Damage& d, int stage) {
  std::string text = d.error;
  if (const size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, std::to_string(stage));
  return text;
}

int HelicopterColourSeven(DataCopy& data) {
  const int s = PickStage(data, [](Json& r, Json&) { return r.at("heli_info_").size() >= 2; });
  data.Edit(StageFile(s), [](Json& j) { Record(j)["heli_info_"][1]["type"] = 7; });
  return s;
}

int PersonColourMinusOne(DataCopy& data) {
  const int s = PickStage(data, [](Json& r, Json&) { return !r.at("chara_info_").empty(); });
  data.Edit(StageFile(s), [](Json& j) { Record(j)["chara_info_"][0]["type"] = -1; });
  return s;
}

int NoWaitingBuildingTemplate(DataCopy& data) {
  const int s = PickStage(
      data, [](Json& r, Json& next) { return !r.at("building_pos_").empty() && next.at("building_pos_").empty(); });
  data.Edit(kStageView,
            [](Json& j) { RemoveChild(ChildNamed(ChildNamed(j, "StageControl"), "Sources"), "CharacterBuilding"); });
  return s;
}

int NoPurpleHelicopterTemplate(DataCopy& data) {
  const int s =
      PickStage(data, [](Json& r, Json& next) { return HasPurpleHelicopter(r) && !HasPurpleHelicopter(next); });
  data.Edit(kStageView,
            [](Json& j) { RemoveChild(ChildNamed(ChildNamed(j, "HelicopterControl"), "Sources"), "Purple"); });
  return s;
}

// The last stage with pre-drawn lines before one without finds no group at its
// index: the placeholders after it and one before it were never added. The
// stage after it needs no group, so it still plays.
int NoPriorsGroupAtTheStageIndex(DataCopy& data) {
  const auto has_lines = [&](int i) {
    Json stage = data.Read(StageFile(i));
    return !Record(stage).at("prior_line_info_").empty();
  };
  int s = -1;
  for (int i = 1; data.Exists(StageFile(i + 1)); ++i)
    if (has_lines(i) && !has_lines(i + 1)) s = i;
  if (s < 0) throw std::runtime_error("no stage with pre-drawn lines");
  data.Edit(kStageView, [s](Json& j) {
    Json& groups = ChildNamed(ChildNamed(j, "DrawLine"), "Priors").at("children");
    groups.erase(groups.begin() + s + 1, groups.end());
    auto placeholder = std::find_if(groups.begin(), groups.end(), [](const Json& g) { return g.size() == 1; });
    if (placeholder == groups.end()) throw std::runtime_error("no group without lines before the stage");
    groups.erase(placeholder);
  });
  return s;
}

HeadlessPlayer::Options On(const DataCopy& data, bool developer_menu, int stored_stage_index) {
  HeadlessPlayer::Options options;
  options.data_dir = data.dir();
  options.developer_menu = developer_menu;
  options.stored_stage_index = stored_stage_index;
  return options;
}

class DamagedDataTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDataTest, OneErrorLineAndTheNextStageStillPlays) {
  const Damage& d = GetParam();
  DataCopy data;
  const int stage = d.apply(data);
  constexpr int kProgress = 3;
  HeadlessPlayer p(On(data, /*developer_menu=*/true, kProgress));
  ASSERT_TRUE(p.Until([&] { return p.Shown(kMenu); }, 300)) << p.Errors();

  // The stage before it first, so that a stage was built when the damaged one fails.
  p.StartOnMenu(stage - 1);
  ASSERT_TRUE(p.Until([&] { return p.Ready(); }, 1500)) << p.ModeName() << p.Errors();
  ASSERT_EQ(p.world().log().CountErrors(), 0) << "the undamaged stages play clean" << p.Errors();
  p.world().Get<DeveloperAccess>().Request();
  ASSERT_TRUE(p.Until([&] { return p.Shown(kMenu); }, 10));
  p.StartOnMenu(stage);
  p.Frames(120);
  EXPECT_EQ(p.world().log().CountErrors(), 1) << p.Errors();
  EXPECT_NE(p.Errors().find(Expected(d, stage)), std::string::npos) << "stage " << stage << p.Errors();
  EXPECT_EQ(DumpState(p.world())["stage"], nullptr) << "no stage was built";
  p.Frames(600);
  EXPECT_EQ(p.world().log().CountErrors(), 1) << "the game goes on without more errors" << p.Errors();

  p.world().Get<DeveloperAccess>().Request();
  ASSERT_TRUE(p.Until([&] { return p.Shown(kMenu); }, 10));
  p.StartOnMenu(stage + 1);
  ASSERT_TRUE(p.Until([&] { return p.Ready(); }, 1500)) << p.ModeName() << p.Errors();
  EXPECT_EQ(p.BuiltStage(), stage + 1);
  for (const GroundStroke& stroke : p.Solution()) p.Draw(stroke);
  ASSERT_TRUE(p.Until([&] { return p.Mode() == GameMode::STATE::SUCCESS; }, 3600)) << p.ModeName() << p.Errors();
  p.Frames(60);
  p.TapResult();
  EXPECT_TRUE(p.Until([&] { return p.Shown(kMenu); }, 300)) << "the menu returns";
  EXPECT_EQ(p.world().log().CountErrors(), 1) << p.Errors();
  EXPECT_EQ(p.world().Get<Store>().GetInt("Stage_Index"), kProgress);
}

INSTANTIATE_TEST_SUITE_P(
    Authoring, DamagedDataTest,
    ::testing::Values(Damage{"HelicopterColourSeven", HelicopterColourSeven, "helicopter colour 7 is not a colour"},
                      Damage{"PersonColourMinusOne", PersonColourMinusOne, "person colour -1 is not a colour"},
                      Damage{"NoWaitingBuildingTemplate", NoWaitingBuildingTemplate,
                             "child index 0 out of range below 'App/GameMain/GameView/StageControl/Sources'"},
                      Damage{"NoPurpleHelicopterTemplate", NoPurpleHelicopterTemplate,
                             "no helicopter template 'Purple' for colour 3"},
                      Damage{"NoPriorsGroupAtTheStageIndex", NoPriorsGroupAtTheStageIndex,
                             "child index # out of range below 'App/GameMain/GameView/DrawLine/Priors'"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A player who clears the stage before a damaged one: the progress is saved
// before the damaged stage is built, and the game goes on behind its cover.
TEST(DamagedDataPlayerTest, TheProgressThatLedToADamagedStageIsKept) {
  DataCopy data;
  const int stage = HelicopterColourSeven(data);
  HeadlessPlayer p(On(data, /*developer_menu=*/false, stage - 1));
  ASSERT_TRUE(p.Until([&] { return p.Ready(); }, 1500)) << p.ModeName() << p.Errors();
  for (const GroundStroke& stroke : p.Solution()) p.Draw(stroke);
  ASSERT_TRUE(p.Until([&] { return p.Mode() == GameMode::STATE::SUCCESS; }, 3600)) << p.ModeName() << p.Errors();
  p.Frames(60);
  p.TapResult();
  ASSERT_TRUE(p.Until([&] { return p.world().log().CountErrors() > 0; }, 300)) << "the damaged stage is built";
  p.Frames(600);
  EXPECT_EQ(p.world().log().CountErrors(), 1) << p.Errors();
  EXPECT_NE(p.Errors().find("helicopter colour 7 is not a colour"), std::string::npos) << p.Errors();
  std::ifstream stored(std::filesystem::path(p.save_dir()) / Store::kFileName);
  EXPECT_EQ(nlohmann::json::parse(stored, nullptr, false).value("Stage_Index", -1), stage);
}

}  // namespace
}  // namespace vellura::test

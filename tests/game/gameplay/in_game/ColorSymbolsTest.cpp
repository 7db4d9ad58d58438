// The colour symbols in the real scene: on each helicopter, on each person's label
// and at the start of each drawn line, unless the store switches them off; and one
// shape per colour, so that the shapes tell apart what the colours may not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/render/MeshFilter.h"
#include "game/common/ProgressKeys.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

constexpr const char* kView = "App/GameMain/GameView/";
constexpr int kFourColourStage = 14;  // four helicopters, one of each colour
constexpr int kPriorLineStage = 2;    // stage 3: one of its lines is drawn beforehand

struct Case {
  const char* name;
  std::optional<int> stored;  // "Symbols_Enabled" in the store, or absent
  bool shown;
};

class ColorSymbolsTest : public ::testing::TestWithParam<Case> {
 protected:
  // A fresh game on `stage`, waiting for lines.
  void Start(int stage) {
    const std::string save = TempDir("symbols");
    nlohmann::json store = {{"Stage_Index", stage}};
    if (GetParam().stored) store[ProgressKeys::kSymbols] = *GetParam().stored;
    std::ofstream(std::filesystem::path(save) / Store::kFileName) << store.dump();
    SessionOptions options;
    options.data_dir = DataDir();
    options.save_dir = save;
    options.echo_log = false;
    session_ = std::make_unique<GameSession>(options);
    for (int i = 0; i < 400 && Mode() != "IDLE"; ++i) Frame();
    ASSERT_EQ(Mode(), "IDLE");
  }
  World& world() { return session_->world(); }
  void Frame(const std::vector<PointerEvent>& events = {}) { session_->Frame(1.0 / 60.0, events); }
  std::string Mode() { return DumpState(world())["mode"]; }

  std::unique_ptr<GameSession> session_;
};

GameObject& ChildAt(World& world, const std::string& path) {
  Ref<GameObject> found = world.Find(path);
  if (!found) throw std::runtime_error("no " + path);
  return *found;
}

TEST_P(ColorSymbolsTest, ShowOnEveryHelicopterLabelAndLineStartUnlessSwitchedOff) {
  ASSERT_NO_FATAL_FAILURE(Start(kFourColourStage));
  const bool shown = GetParam().shown;
  GameObject& fleet = ChildAt(world(), std::string(kView) + "HelicopterControl/Clones");
  GameObject& people = ChildAt(world(), std::string(kView) + "CharacterControl/Clones");
  ASSERT_EQ(fleet.childCount(), 4);
  ASSERT_GE(people.childCount(), 4);
  for (int i = 0; i < fleet.childCount(); ++i)
    EXPECT_EQ(fleet.GetChild(i).Child("Tilt/Symbol").activeInHierarchy(), shown) << fleet.GetChild(i).name();
  for (int i = 0; i < people.childCount(); ++i)
    EXPECT_EQ(people.GetChild(i).Child("Texts/Text01/Symbol").activeInHierarchy(), shown) << people.GetChild(i).name();

  // A stroke from the first helicopter straight up the screen.
  const auto at = DumpState(world())["helicopters"].at(0)["waiting_screen"];
  const float x = at[0], y = at[1];
  Frame({{PointerEvent::Type::kDown, x, y}});
  for (int i = 1; i <= 20; ++i) Frame({{PointerEvent::Type::kMove, x, y + 8.0f * static_cast<float>(i)}});
  Frame({{PointerEvent::Type::kUp, x, y + 160.0f}});
  GameObject& lines = ChildAt(world(), std::string(kView) + "DrawLine/Clones");
  ASSERT_EQ(lines.childCount(), 1);
  GameObject& line = lines.GetChild(0);
  ASSERT_GT(line.childCount(), 3);
  EXPECT_EQ(line.GetChild(0).Child("Symbol").activeInHierarchy(), shown) << "the line's start";
  for (int i = 1; i < line.childCount(); ++i)
    EXPECT_FALSE(line.GetChild(i).Find("Symbol")) << "point " << i << " is not the start";
}

// A pre-drawn line shows its colour's symbol at its start too, once revealed.
TEST_P(ColorSymbolsTest, ShowAtTheStartOfAPreDrawnLine) {
  ASSERT_NO_FATAL_FAILURE(Start(kPriorLineStage));
  for (int i = 0; i < 120; ++i) Frame();  // the line laid out point by point
  GameObject& priors = ChildAt(world(), std::string(kView) + "DrawLine/Priors").GetChild(kPriorLineStage);
  ASSERT_GT(priors.childCount(), 0);
  for (int i = 0; i < priors.childCount(); ++i) {
    GameObject& line = priors.GetChild(i);
    EXPECT_EQ(line.GetChild(0).Child("Symbol").activeInHierarchy(), GetParam().shown) << line.name();
    EXPECT_FALSE(line.GetChild(1).Find("Symbol")) << line.name() << ": only the start has one";
  }
}

INSTANTIATE_TEST_SUITE_P(Store, ColorSymbolsTest,
                         ::testing::Values(Case{"Absent", std::nullopt, true}, Case{"On", 1, true},
                                           Case{"Off", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each colour wears its own shape, the same on its helicopter, its label and its line.
TEST(ColorSymbolsShapes, OneShapePerColourTheSameEverywhere) {
  SessionOptions options;
  options.data_dir = DataDir();
  options.save_dir = TempDir("symbol_shapes");
  options.echo_log = false;
  GameSession session(options);
  const auto shape = [&](const std::string& symbol) {
    const GameObject& mark = ChildAt(session.world(), std::string(kView) + symbol + "/Mark");
    return std::string(PrimitiveTypeName(mark.Require<MeshFilter>().primitive())) + "@" +
           std::to_string(static_cast<int>(mark.transform().localEulerAngles().y + 0.5f));
  };
  std::set<std::string> shapes;
  for (const char* colour : {"Red", "Blue", "Green", "Purple"}) {
    const std::string heli = shape(std::string("HelicopterControl/Sources/") + colour + "/Tilt/Symbol");
    EXPECT_EQ(shape(std::string("CharacterControl/Sources/") + colour + "/Texts/Text01/Symbol"), heli) << colour;
    EXPECT_EQ(shape(std::string("DrawLine/Sources/LineStart") + colour + "/Symbol"), heli) << colour;
    shapes.insert(heli);
  }
  EXPECT_EQ(shapes.size(), 4u) << "two colours share a shape";
}

}  // namespace
}  // namespace vellura::test

/*
 * Lays out sheets through MapSheetPreview::Print and checks both the printed text and the objects
 * left in the scene. The fixture loads SystemCore with its MapData child beside the authored grid
 * map; Print then builds the named sheet, writes a headline and the placed copies, and leaves
 * those copies under "GridMap/Clones". Tests that look at the scene therefore call Lines first.
 */
#include "game/stage_data/MapSheetPreview.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/SceneLoader.h"
#include "game/stage_data/MapBuilder.h"
#include "tests/game/stage_data/StageDataTesting.h"

namespace vellura {
namespace {

// The authored builder and sheets, with the "SystemCore" the boot file provides.
class MapSheetPreviewTest : public ::testing::Test {
 protected:
  MapSheetPreviewTest() {
    SceneLoader::LoadText(*world_, R"({"objects": [
        {"name": "SystemCore", "components": [{"type": "GlobalObject"}],
         "children": [{"name": "MapData", "components": [{"type": "MapData"}]}]},
        {"include": "gridmap/grid_map.json"}]})",
                          "preview-test.json", test::DataDir());
  }

  std::vector<std::string> Lines(const std::string& sheet) {
    std::ostringstream out;
    MapSheetPreview::Print(*world_, sheet, out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::unique_ptr<World> world_ = test::MakeStageDataWorld();
};

TEST_F(MapSheetPreviewTest, PrintsTheShippedSheetLaidOut) {
  // Printed positions are relative to the grid, 1.2 a cell: column 5 gives x = 6 and row 2 gives y
  // = -2.4. Start and goal appear in the headline only.
  const std::vector<std::string> expected = {
      "sheet \"struts\": 7 columns x 4 rows, start S← at (6, 3), goal G at (0, 3)",
      "Block (1.2, -1.2, 0)",
      "Block (6, -1.2, 0)",
      "Strut (1.2, 0, 0)",
      "Strut (1.2, -2.4, 0)",
      "Strut (6, 0, 0)",
      "Strut (6, -2.4, 0)",
  };
  EXPECT_EQ(Lines("struts"), expected);
  // Laying out another sheet replaces the copies.
  EXPECT_EQ(Lines("start_goal"),
            std::vector<std::string>{"sheet \"start_goal\": 5 columns x 3 rows, start S→ at (0, 2), goal G at (4, 0)"});
}

// The grid lies on the ground: rows run away from the top of the sheet along -z,
// and the templates stand upright.
TEST_F(MapSheetPreviewTest, AuthoredGridLiesOnTheGroundWithUprightCopies) {
  // Called for the copies it leaves behind; the text is not needed.
  Lines("boxes");
  const GameObject& clones = world_->Child("GridMap/Clones");
  ASSERT_GT(clones.childCount(), 0);
  const GameObject& first = clones.GetChild(0);  // the box at column 2, row 4
  const Vector3 origin = world_->Child("GridMap").transform().position();
  // Taking off the grid's own position keeps the check independent of where GridMap stands. Column
  // 2 then gives x = 2.4 and row 4 gives z = -4.8.
  const Vector3 p = first.transform().position() - origin;
  EXPECT_NEAR(p.x, 2 * 1.2f, 1e-4f);
  EXPECT_NEAR(p.y, 0.0f, 1e-4f);
  EXPECT_NEAR(p.z, -4 * 1.2f, 1e-4f);
  const Vector3 up = first.transform().up();
  EXPECT_NEAR(up.y, 1.0f, 1e-4f);
  EXPECT_GT(first.Child("Body").transform().position().y, 0.0f);  // above the ground
}

TEST_F(MapSheetPreviewTest, UnknownSheetNamesTheSheetsThatExist) {
  try {
    Lines("box");
    ADD_FAILURE() << "laid out a sheet that does not exist";
  } catch (const EngineError& e) {
    EXPECT_EQ(std::string(e.what()), "no map sheet named \"box\" (the sheets: start_goal, boxes, struts, crossing)");
  }
  // Nothing was laid out before, so zero copies show that the failed call left none.
  EXPECT_EQ(world_->Child("GridMap/Clones").childCount(), 0);
}

TEST(MapSheetPreviewSceneTest, SceneWithoutTheBuilderIsReported) {
  auto world = test::MakeStageDataWorld();
  std::ostringstream out;
  EXPECT_THROW(MapSheetPreview::Print(*world, "boxes", out), EngineError);
  // The failure has to come before the first output, not after a headline.
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace vellura

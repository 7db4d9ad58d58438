/*
 * Builds small maps from in-memory sheets and checks the copies, the start and goal cells and the
 * grid that come out. The fixture lays out the objects the builder looks up: templates under
 * Sources, a Clones container, and the sheets in MapData under SystemCore. A test loads its sheets
 * with UseSheets and then calls Build, which clears before it creates. Copies then reads the
 * result back from the container as plain values. The last test makes its own world, to try the
 * setup while SystemCore is absent.
 */
#include "game/stage_data/MapBuilder.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "game/common/GlobalObject.h"
#include "game/stage_data/MapControll.h"
#include "game/stage_data/MapObjectSetting.h"
#include "tests/game/stage_data/StageDataTesting.h"

namespace vellura {
namespace {

using test::Sheet;

// A snapshot by value, so a list taken before a rebuild can still be compared once the objects are
// gone. Positions are compared exactly, which holds because they are small whole multiples of the
// spacing.
struct Copy {
  std::string name;
  Vector3 position;
  bool operator==(const Copy&) const = default;
};
// Lets GoogleTest print a Copy in a failure message; it is found by argument lookup, so it has to
// stay in the same namespace as Copy.
std::ostream& operator<<(std::ostream& out, const Copy& c) {
  return out << c.name << " (" << c.position.x << ", " << c.position.y << ", " << c.position.z << ")";
}

// The builder's object as the scene would hold it, with "SystemCore/MapData" beside it.
class MapBuilderTest : public ::testing::Test {
 protected:
  // Runs after the member initializers, so world_ and map_ already exist here and only the
  // pointers are still null.
  MapBuilderTest() {
    GameObject& core = world_->CreateObject("SystemCore");
    core.AddComponent<GlobalObject>();
    data_ = &world_->CreateObject("MapData", &core).AddComponent<MapData>();
    GameObject& sources = world_->CreateObject("Sources", &map_);
    block_ = &world_->CreateObject("Block", &sources);
    strut_ = &world_->CreateObject("Strut", &sources);
    clones_ = &world_->CreateObject("Clones", &map_);
    world_->CreateObject("UnionPoint", &world_->CreateObject("Common", &map_));
    controll_ = &map_.AddComponent<MapControll>();
    builder_ = &map_.AddComponent<MapBuilder>();
    map_.AddComponent<MapObjectSetting>();
    // Two units a cell: column 3, row 1 lies at (6, -2, 0), with rows going down.
    builder_->object_space_ = 2.0f;
  }

  // Setting runs after the new sheets are in place and before a Build asks for one by name.
  void UseSheets(std::vector<BlockDataList::BlockData> sheets) {
    data_->block_datas_ = BlockDataList{std::move(sheets)};
    data_->Setting();
  }
  // Both clears come first because Create only adds to what is there.
  void Build(const std::string& name) {
    controll_->ClearAll();
    builder_->ClearAll();
    builder_->Create(name);
  }
  // Lists the copies in the order they were placed, leaving out any that are destroyed but still
  // attached.
  std::vector<Copy> Copies() const {
    std::vector<Copy> copies;
    for (int i = 0; i < clones_->childCount(); ++i) {
      const GameObject& c = clones_->GetChild(i);
      if (!c.destroyed()) copies.push_back({c.name(), c.transform().localPosition()});
    }
    return copies;
  }

  // Declared before map_, whose initializer creates an object in this world; swapping the two
  // would use the world before it is made.
  std::unique_ptr<World> world_ = test::MakeStageDataWorld();
  GameObject& map_ = world_->CreateObject("GridMap");
  MapData* data_ = nullptr;
  GameObject* block_ = nullptr;
  GameObject* strut_ = nullptr;
  GameObject* clones_ = nullptr;
  MapControll* controll_ = nullptr;
  MapBuilder* builder_ = nullptr;
};

// The struts are listed first in the sheet but come out last, after the blocks of both "箱"
// entries, which keep their listed order. The start marker and "旗" give no copy.
TEST_F(MapBuilderTest, PlacesBlocksBeforeStrutsAtTheirGridPositions) {
  UseSheets({Sheet(
      "s",
      {{"支柱", {{0, 0}, {5, 2}}}, {"S→", {{0, 1}}}, {"箱", {{3, 1}, {1, 0}}}, {"旗", {{2, 2}}}, {"箱", {{4, 2}}}})});
  Build("s");
  const std::vector<Copy> expected = {
      {"Block", {6, -2, 0}}, {"Block", {2, 0, 0}}, {"Block", {8, -4, 0}}, {"Strut", {0, 0, 0}}, {"Strut", {10, -4, 0}},
  };
  EXPECT_EQ(Copies(), expected);
  EXPECT_EQ(builder_->CalcPos(3, 1), Vector3(6, -2, 0));
  EXPECT_FALSE(map_.Child("Sources").activeSelf());
  EXPECT_TRUE(clones_->activeSelf());
}

// The first start listed wins, whichever way its arrow points and wherever it lies: in
// "right_first" the cell (2, 0) beats (0, 0). The grid reaches the largest row and column used, so
// "starts", with cells up to column 6 and row 3, has 4 rows of 7.
TEST_F(MapBuilderTest, StoresTheFirstStartAndGoalInCellOrderAndSizesTheGrid) {
  UseSheets({Sheet("markers", {{"S→", {{0, 2}}}, {"G", {{4, 0}}}}),
             Sheet("starts", {{"S←", {{5, 1}}}, {"S→", {{0, 3}}}, {"S←", {{6, 3}}}, {"G", {{3, 0}, {1, 0}}}}),
             Sheet("right_first", {{"S→", {{2, 0}}}, {"S←", {{0, 0}}}})});
  struct Case {
    const char* sheet;
    std::pair<int, int> start;
    std::optional<std::pair<int, int>> goal;
    size_t rows, columns;
  };
  const Case cases[] = {{"markers", {0, 2}, std::pair(4, 0), 3, 5},
                        {"starts", {5, 1}, std::pair(3, 0), 4, 7},
                        {"right_first", {2, 0}, std::nullopt, 1, 3}};
  for (const Case& c : cases) {
    Build(c.sheet);
    const MapData::SheetInfo& sheet = data_->GetSheetInfo(c.sheet);
    // Checked first, so that two null cells can't pass as a match below.
    ASSERT_NE(builder_->cell_start_, nullptr) << c.sheet;
    EXPECT_EQ(builder_->cell_start_, sheet.GetCell(c.start.first, c.start.second)) << c.sheet;
    if (c.goal) {
      EXPECT_EQ(builder_->cell_goal_, sheet.GetCell(c.goal->first, c.goal->second)) << c.sheet;
    } else {
      EXPECT_EQ(builder_->cell_goal_, nullptr) << c.sheet;
    }
    EXPECT_TRUE(Copies().empty()) << c.sheet;  // markers place nothing
    ASSERT_EQ(builder_->map_grid_data_.size(), c.rows) << c.sheet;
    for (const auto& row : builder_->map_grid_data_) EXPECT_EQ(row.size(), c.columns) << c.sheet;
  }
}

TEST_F(MapBuilderTest, ClearingBeforeEachBuildLeavesOneSetOfCopies) {
  UseSheets({Sheet("s", {{"箱", {{0, 0}, {1, 0}}}, {"支柱", {{2, 0}}}})});
  Build("s");
  const std::vector<Copy> once = Copies();
  ASSERT_EQ(once.size(), 3u);
  Build("s");
  EXPECT_EQ(Copies(), once);
  // Unlike Copies, childCount would include destroyed children that are still attached.
  EXPECT_EQ(clones_->childCount(), 3);  // the old copies are detached at once

  builder_->Create("s");  // without the clears: a second set beside the first
  EXPECT_EQ(Copies().size(), 6u);
}

// Sheet names are case-sensitive, so "S" is not found. Create is called without the clears, to
// show that it throws before touching the earlier copies, markers or grid; the 4 rows come from
// the block in row 3.
TEST_F(MapBuilderTest, UnknownSheetFailsWithoutChangingAnything) {
  UseSheets({Sheet("s", {{"S←", {{1, 1}}}, {"G", {{0, 0}}}, {"箱", {{2, 3}}}})});
  Build("s");
  const std::vector<Copy> copies = Copies();
  const MapData::Cell start = builder_->cell_start_;
  const MapData::Cell goal = builder_->cell_goal_;
  EXPECT_THROW(builder_->Create("S"), EngineError);
  EXPECT_EQ(Copies(), copies);
  EXPECT_EQ(builder_->cell_start_, start);
  EXPECT_EQ(builder_->cell_goal_, goal);
  EXPECT_EQ(builder_->map_grid_data_.size(), 4u);
}

TEST_F(MapBuilderTest, ClearAllEmptiesTheGridTheListsAndTheMarkers) {
  UseSheets({Sheet("s", {{"S→", {{0, 0}}}, {"G", {{1, 1}}}})});
  Build("s");
  // The lists are filled by hand, so that finding them empty afterwards proves they were cleared.
  builder_->gridpos_list["route"].emplace_back(1, 2);
  builder_->dpos_list["route"].push_back({1, 2, 3});
  builder_->map_grid_data_[0][0].cource_list.push_back({});
  builder_->ClearAll();
  EXPECT_TRUE(builder_->map_grid_data_.empty());
  EXPECT_TRUE(builder_->gridpos_list.empty());
  EXPECT_TRUE(builder_->dpos_list.empty());
  EXPECT_EQ(builder_->cell_start_, nullptr);
  EXPECT_EQ(builder_->cell_goal_, nullptr);
}

// Everything but the position comes from the template: (9, 9, 9) gives way to the grid's (2, -2,
// 0). The angle is compared with a tolerance, the scale exactly.
TEST_F(MapBuilderTest, CopiesKeepTheTemplatesActiveFlagRotationAndScale) {
  block_->SetActive(false);
  block_->transform().SetLocalEulerAngles({0, 90, 0});
  block_->transform().SetLocalScale({1, 3, 1});
  block_->transform().SetLocalPosition({9, 9, 9});
  UseSheets({Sheet("s", {{"箱", {{1, 1}}}})});
  Build("s");
  const GameObject& copy = clones_->GetChild(0);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.transform().localScale(), Vector3(1, 3, 1));
  EXPECT_NEAR(copy.transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(copy.transform().localPosition(), Vector3(2, -2, 0));
}

// Renaming the template makes the lookup of "Strut" fail. Blocks are placed before struts, so both
// blocks are already there when Create throws, and they stay.
TEST_F(MapBuilderTest, MissingTemplateStopsAtThatKindAndKeepsEarlierCopies) {
  strut_->SetName("Pillar");
  UseSheets({Sheet("s", {{"支柱", {{0, 0}}}, {"箱", {{1, 0}, {2, 0}}}})});
  // The clears are called here and not through Build, so that only Create can satisfy the expected
  // throw.
  controll_->ClearAll();
  builder_->ClearAll();
  EXPECT_THROW(builder_->Create("s"), EngineError);
  EXPECT_EQ(Copies().size(), 2u);
  EXPECT_EQ(Copies()[0].name, "Block");
}

// The builder sets itself up on its first ClearAll, which fails while SystemCore is absent. The
// flag stays false after the failure, so the same call succeeds once the objects exist.
// MapControll needs nothing from SystemCore and finds its builder and union point before that.
TEST(MapBuilderSetupTest, InitNeedsTheMapSheetsOnSystemCore) {
  auto world = test::MakeStageDataWorld();
  GameObject& map = world->CreateObject("GridMap");
  for (const char* child : {"Sources", "Clones"}) world->CreateObject(child, &map);
  world->CreateObject("UnionPoint", &world->CreateObject("Common", &map));
  MapControll& controll = map.AddComponent<MapControll>();
  MapBuilder& builder = map.AddComponent<MapBuilder>();
  MapObjectSetting& setting = map.AddComponent<MapObjectSetting>();
  controll.ClearAll();
  EXPECT_EQ(controll.GetBuilder().get(), &builder);
  EXPECT_EQ(controll.GetUnionPoint().get(), map.Find("Common/UnionPoint").get());
  EXPECT_THROW(builder.ClearAll(), EngineError);
  EXPECT_FALSE(builder.isinit_);
  EXPECT_EQ(setting.GetObjNameMap(),
            (MapObjectSetting::NameMap{{"箱", "Block"}, {"支柱", "Strut"}}));  // the table is set up first

  GameObject& core = world->CreateObject("SystemCore");
  core.AddComponent<GlobalObject>();
  world->CreateObject("MapData", &core).AddComponent<MapData>();
  builder.ClearAll();
  EXPECT_TRUE(builder.isinit_);
}

}  // namespace
}  // namespace vellura

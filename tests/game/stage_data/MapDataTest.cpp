/*
 * Exercises MapData in a world without a scene: block data goes in, Setting() turns it into sheet
 * infos, and cells are then looked up by text, by the beginning of a text or by position. The
 * tests of the lookups put hand-written sheets straight into block_datas_, so they need no file;
 * the loading tests go through StartLoading(), against the repository's data folder or a temporary
 * one. Expected cells are compared with entries of cel_list itself, so a search has to return the
 * stored cell and not an equal copy. The last test covers finding the component through the object
 * tree.
 */
#include "game/stage_data/MapData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"
#include "game/common/GlobalObject.h"
#include "tests/game/stage_data/StageDataTesting.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

using test::Group;
using test::Sheet;
using Cell = MapData::Cell;

class MapDataTest : public ::testing::Test {
 protected:
  // Stores `sheets` as if they had been read, and sorts them into sheet infos.
  void Use(std::vector<BlockDataList::BlockData> sheets) {
    // Filling the member directly skips the file; Setting() works from whatever block data is
    // present.
    data_.block_datas_ = BlockDataList{std::move(sheets)};
    data_.Setting();
  }
  // The result is a reference that a test goes on using, so the tests call this once and run no
  // second Setting() while they hold it.
  const MapData::SheetInfo& Only(std::initializer_list<Group> groups) {
    Use({Sheet("s", groups)});
    return data_.GetSheetInfo("s");
  }

  // world_ has to be declared before data_: members are initialised in declaration order, and
  // data_ refers to a component inside the world.
  std::unique_ptr<World> world_ = test::MakeStageDataWorld();
  MapData& data_ = world_->CreateObject("MapData").AddComponent<MapData>();
};

TEST_F(MapDataTest, CellsFollowGroupOrderThenPositionOrderAndCountsCoverThem) {
  const auto& s = Only({{"箱", {{3, 0}, {1, 1}}}, {"G", {{0, 5}}}, {"箱", {{2, 2}}}});
  ASSERT_EQ(s.cel_list.size(), 4u);
  const std::pair<int, int> order[] = {{3, 0}, {1, 1}, {0, 5}, {2, 2}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s.cel_list[i]->column, order[i].first) << i;
    EXPECT_EQ(s.cel_list[i]->verce, order[i].second) << i;
  }
  EXPECT_EQ(s.cel_list[2]->text, "G");
  // Each count is the largest position over all groups plus one: column 3 gives 4 columns and row
  // 5 gives 6 rows, though no cell stands at (3, 5).
  EXPECT_EQ(s.cols_count_, 4);
  EXPECT_EQ(s.ver_count_, 6);

  // A text standing in two groups gives the cells of both, the first group's first.
  const std::vector<Cell> boxes = s.FindCellList("箱");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], s.cel_list[0]);
  EXPECT_EQ(boxes[1], s.cel_list[1]);
  EXPECT_EQ(boxes[2], s.cel_list[3]);
}

TEST_F(MapDataTest, FirstMatchIsDecidedByCellOrderNotArgumentOrder) {
  const auto& s = Only({{"G", {{4, 0}}}, {"S←", {{0, 2}}}});
  EXPECT_EQ(s.FindCell("S→", "S←"), s.cel_list[1]);
  // Both texts are in the sheet. "G" stands first there, so its cell wins although "S←" is asked
  // for first; swapping the arguments below changes nothing.
  EXPECT_EQ(s.FindCell("S←", "G"), s.cel_list[0]);
  EXPECT_EQ(s.FindCell("G", "S←"), s.cel_list[0]);
  EXPECT_EQ(s.FindCell("S→", "箱"), nullptr);
}

TEST_F(MapDataTest, PrefixSearchesMatchBeginningsEqualitySearchesWholeTexts) {
  const auto& s = Only({{"G", {{0, 0}}}, {"S→", {{1, 0}}}, {"S←", {{2, 0}}}, {"支柱", {{3, 0}}}});
  struct Case {
    std::string text;
    int find_cell, find_start_cell;  // index in cel_list, -1 for none
    size_t list_size, start_list_size;
  };
  // "S" equals no whole text but begins "S→" and "S←", so only the prefix searches hit: index 1
  // first, two cells in the list. "S→x" is longer than any text it resembles and matches nowhere.
  const Case cases[] = {
      {"S", -1, 1, 0, 2},   {"S→", 1, 1, 1, 1}, {"G", 0, 0, 1, 1},     {"支", -1, 3, 0, 1},
      {"SS", -1, -1, 0, 0}, {"", -1, 0, 0, 4},  {"S→x", -1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    auto at = [&](int i) { return i < 0 ? nullptr : s.cel_list[static_cast<size_t>(i)]; };
    EXPECT_EQ(s.FindCell(c.text), at(c.find_cell)) << c.text;
    EXPECT_EQ(s.FindStartCell(c.text), at(c.find_start_cell)) << c.text;
    EXPECT_EQ(s.FindCellList(c.text).size(), c.list_size) << c.text;
    EXPECT_EQ(s.FindStartCellList(c.text).size(), c.start_list_size) << c.text;
  }
  const std::vector<Cell> starts = s.FindStartCellList("S");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0], s.cel_list[1]);
  EXPECT_EQ(starts[1], s.cel_list[2]);
}

TEST_F(MapDataTest, GetCellChecksTheBoundsBeforeSearching) {
  // A cell made in code at column -1 lies outside every sheet: GetCell must not find it.
  const auto& s = Only({{"箱", {{-1, 0}, {2, 1}, {0, 0}}}});
  // The cell at column -1 does not affect the counts: the largest column 2 gives 3 columns, the
  // largest row 1 gives 2 rows.
  EXPECT_EQ(s.cols_count_, 3);
  EXPECT_EQ(s.ver_count_, 2);
  struct Case {
    int h, v, index;  // index in cel_list, -1 for none
  };
  // The first row asks for a position that cel_list does hold, at index 0, so only the bounds
  // check can make it null. (3, 1) and (2, 2) lie just past the last column and row; (1, 1) is
  // inside but has no cell.
  const Case cases[] = {{-1, 0, -1}, {0, -1, -1}, {3, 1, -1}, {2, 2, -1}, {2, 1, 1}, {0, 0, 2}, {1, 1, -1}};
  for (const Case& c : cases) {
    const Cell expected = c.index < 0 ? nullptr : s.cel_list[static_cast<size_t>(c.index)];
    EXPECT_EQ(s.GetCell(c.h, c.v), expected) << c.h << ", " << c.v;
  }
}

TEST_F(MapDataTest, SettingRebuildsTheSameSheetsEachTime) {
  // A sheet without groups and a group without positions both have to count as 0x0, while "a" gets
  // 5 + 1 columns and 3 + 1 rows.
  Use({Sheet("a", {{"S→", {{0, 0}}}, {"G", {{5, 3}}}}), Sheet("empty", {}), Sheet("b", {{"箱", {}}})});
  auto snapshot = [&] {
    std::vector<std::string> lines;
    for (const std::string& name : data_.GetSheetNames()) {
      const auto& s = data_.GetSheetInfo(name);
      std::string line = name + " " + std::to_string(s.cols_count_) + "x" + std::to_string(s.ver_count_);
      for (const Cell& c : s.cel_list)
        line += " " + c->text + "@" + std::to_string(c->column) + "," + std::to_string(c->verce);
      lines.push_back(line);
    }
    return lines;
  };
  const std::vector<std::string> once = snapshot();
  // The second run has to start afresh. Sheets left over from the first would double the cells or
  // count as repeated names.
  data_.Setting();
  EXPECT_EQ(snapshot(), once);
  EXPECT_EQ(once, (std::vector<std::string>{"a 6x4 S→@0,0 G@5,3", "empty 0x0", "b 0x0"}));
}

TEST_F(MapDataTest, RepeatedSheetNameStopsSettingAtThatSheet) {
  // Use() would call Setting() outside the EXPECT_THROW, so the block data is set by hand.
  data_.block_datas_ =
      BlockDataList{{Sheet("a", {{"G", {{0, 0}}}}), Sheet("b", {}), Sheet("a", {{"G", {{9, 9}}}}), Sheet("c", {})}};
  EXPECT_THROW(data_.Setting(), EngineError);
  // The name is recorded before the clash is noticed, so the second "a" is listed although only
  // two infos exist. "c" is never reached.
  EXPECT_EQ(data_.GetSheetNames(), (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(data_.sheet_list_.size(), 2u);
  EXPECT_EQ(data_.GetSheetInfo("a").cel_list[0]->column, 0);  // the first "a" stays
  EXPECT_THROW(data_.GetSheetInfo("c"), EngineError);
}

TEST_F(MapDataTest, UnknownSheetNameIsAnError) {
  Use({Sheet("a", {})});
  EXPECT_THROW(data_.GetSheetInfo("A"), EngineError);
  EXPECT_THROW(data_.GetSheetInfo(""), EngineError);
}

TEST_F(MapDataTest, LoadsTheShippedSheets) {
  data_.StartLoading();
  EXPECT_EQ(data_.GetSheetNames(), (std::vector<std::string>{"start_goal", "boxes", "struts", "crossing"}));
  const auto& boxes = data_.GetSheetInfo("boxes");
  // These numbers mirror the "boxes" sheet in the data folder, whose cells reach column 7 and row
  // 4; an edit there has to be carried over here.
  EXPECT_EQ(boxes.FindCellList("箱").size(), 5u);
  EXPECT_EQ(boxes.cols_count_, 8);
  EXPECT_EQ(boxes.ver_count_, 5);
}

// StartLoading against a data folder of the test's own.
class MapDataLoadingTest : public ::testing::Test {
 protected:
  void Write(const std::string& text) {
    // An output stream does not create missing folders. A folder that already exists is accepted,
    // so a test can write more than once.
    std::filesystem::create_directories(dir_ + "/resources");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller loads it.
    std::ofstream(dir_ + "/resources/output.json") << text;
  }

  // Declared before world_, which is built from this path.
  std::string dir_ = test::TempDir("mapdata");
  std::unique_ptr<World> world_ = test::MakeStageDataWorld(dir_);
  MapData& data_ = world_->CreateObject("MapData").AddComponent<MapData>();
};

TEST_F(MapDataLoadingTest, MissingOrBadResourceThrowsAndKeepsWhatWasLoaded) {
  EXPECT_THROW(data_.StartLoading(), EngineError);
  EXPECT_FALSE(data_.block_datas_.has_value());

  Write(R"({"block_data": [{"name": "one", "data": [{"text": "G", "pos_list": [{"x": 1, "y": 1}]}]}]})");
  data_.StartLoading();
  ASSERT_EQ(data_.GetSheetNames(), std::vector<std::string>{"one"});

  // One text is cut short, the other is valid JSON with a number where the name belongs; both must
  // fail in the same way.
  for (const char* bad : {"{\"block_data\": [", R"({"block_data": [{"name": 1}]})"}) {
    Write(bad);
    try {
      data_.StartLoading();
      ADD_FAILURE() << "loaded " << bad;
    } catch (const EngineError& e) {
      EXPECT_NE(std::string(e.what()).find("resource \"output\""), std::string::npos) << e.what();
    }
    // A failed load must not replace anything, so names, block data and sheet infos still agree on
    // the one sheet.
    EXPECT_EQ(data_.GetSheetNames(), std::vector<std::string>{"one"});
    EXPECT_EQ(data_.block_datas_->block_data.size(), 1u);
    EXPECT_NE(data_.GetSheetInfo("one").GetCell(1, 1), nullptr);
  }
  std::filesystem::remove(dir_ + "/resources/output.json");
  EXPECT_THROW(data_.StartLoading(), EngineError);
  EXPECT_EQ(data_.GetSheetNames(), std::vector<std::string>{"one"});
}

TEST(MapDataFindTest, FindsTheSheetsOnSystemCoreOnly) {
  auto world = test::MakeStageDataWorld();
  // The tree is completed one piece at a time, and every stage before the last has to throw.
  EXPECT_THROW(MapData::Find(*world), EngineError);
  GameObject& core = world->CreateObject("SystemCore");
  core.AddComponent<GlobalObject>();
  EXPECT_THROW(MapData::Find(*world), EngineError);  // no child "MapData"
  GameObject& holder = world->CreateObject("MapData", &core);
  EXPECT_THROW(MapData::Find(*world), EngineError);  // the child has no MapData
  MapData& data = holder.AddComponent<MapData>();
  EXPECT_EQ(&MapData::Find(*world), &data);
}

}  // namespace
}  // namespace vellura

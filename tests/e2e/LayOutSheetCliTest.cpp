/*
 * Runs the real binary with a sheet name and checks its exit code and printed output, for one good
 * request and three that must fail. Each test builds its own small data folder first, and the runs
 * read their scene from it, except the last, which passes no data folder. That folder also serves
 * as the save folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/Cli.h"
#include "tests/game/stage_data/StageDataTesting.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

namespace fs = std::filesystem;

// A data folder holding only what a sheet layout needs: the map sheets on
// "SystemCore" and the authored grid map builder.
std::string SheetDataDir() {
  const std::string dir = TempDir("lay-out-sheet");
  fs::create_directories(dir + "/resources");
  fs::create_directories(dir + "/gridmap");
  fs::copy_file(DataDir() + "/resources/output.json", dir + "/resources/output.json");
  fs::copy_file(DataDir() + "/gridmap/grid_map.json", dir + "/gridmap/grid_map.json");
  // The unnamed stream closes at the end of this statement, so the scene is fully on disk before
  // the binary starts.
  std::ofstream(dir + "/scene.json") << R"({"objects": [
      {"name": "SystemCore", "components": [{"type": "GlobalObject"}],
       "children": [{"name": "MapData", "components": [{"type": "MapData"}]}]},
      {"include": "gridmap/grid_map.json"}]})";
  return dir;
}

TEST(LayOutSheetCliTest, PrintsTheNamedSheetLaidOut) {
  const std::string dir = SheetDataDir();
  const CliResult r =
      RunVellura("--headless --frames 1 --data " + dir + " --save-dir " + dir + " --lay-out-sheet boxes");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  // The whole output is compared, so one stray log line fails the test. Blocks sit on a 1.2 grid
  // with y falling as rows go down: column 2, row 4 gives (2.4, -4.8).
  EXPECT_EQ(r.output,
            "sheet \"boxes\": 8 columns x 5 rows, start S→ at (0, 4), goal G at (7, 0)\n"
            "Block (2.4, -4.8, 0)\nBlock (2.4, -3.6, 0)\nBlock (4.8, -2.4, 0)\nBlock (4.8, -1.2, 0)\n"
            "Block (7.2, -4.8, 0)\n");
}

TEST(LayOutSheetCliTest, UnknownSheetOrMissingBuilderFailsWithOneMessage) {
  const std::string dir = SheetDataDir();
  // Differs from a real sheet only in its capital letter, so this pins name matching as
  // case-sensitive.
  const CliResult unknown =
      RunVellura("--headless --frames 1 --data " + dir + " --save-dir " + dir + " --lay-out-sheet Boxes");
  EXPECT_NE(unknown.exit_code, 0);
  EXPECT_EQ(unknown.output,
            "vellura: no map sheet named \"Boxes\" (the sheets: start_goal, boxes, struts, crossing)\n");

  // Overwrites the scene in the same folder; the sheet name below is valid, so the missing builder
  // is what gets reported.
  std::ofstream(dir + "/scene.json") << R"({"objects": [{"name": "Empty"}]})";
  const CliResult bare =
      RunVellura("--headless --frames 1 --data " + dir + " --save-dir " + dir + " --lay-out-sheet boxes");
  EXPECT_NE(bare.exit_code, 0);
  EXPECT_TRUE(bare.output.starts_with("vellura: the scene has no grid map builder")) << bare.output;

  const CliResult windowed = RunVellura("--lay-out-sheet boxes --save-dir " + dir);
  EXPECT_NE(windowed.exit_code, 0);
  EXPECT_TRUE(windowed.output.starts_with("vellura: --lay-out-sheet needs --headless")) << windowed.output;
}

}  // namespace
}  // namespace vellura::test

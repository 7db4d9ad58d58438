// The window's command line: a request it cannot carry out fails before a window
// opens, so these run without a display. Each case takes a screenshot, which
// keeps the audio device closed and the player's own log untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/Cli.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

namespace fs = std::filesystem;

TEST(WindowCliTest, BadRequestsFailBeforeAWindowOpensAndWriteNothing) {
  const std::string dir = TempDir("window_args");
  const std::string shot = "--screenshot " + dir + "/shot.png";
  const std::string nowhere = dir + "/nowhere";
  struct Case {
    std::string args;
    std::string says;
  };
  const Case cases[] = {
      {shot + " --safe-area 0,0,1080", "vellura: --safe-area needs X,Y,W,H in pixels, not '0,0,1080'"},
      {shot + " --input " + dir + "/missing.jsonl", "vellura: " + dir + "/missing.jsonl: cannot be read"},
      {shot + " --data " + nowhere, "vellura: " + nowhere + "/scene.json: cannot be read"},
      {shot + " --log " + nowhere + "/run.log", "vellura: " + nowhere + "/run.log: cannot be written"},
      {shot + " --record " + nowhere + "/run.jsonl", "vellura: " + nowhere + "/run.jsonl: cannot be written"},
      {"--screenshot " + nowhere + "/shot.png",
       "vellura: screenshot '" + nowhere + "/shot.png': folder '" + nowhere + "' does not exist"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunVellura(c.args + " --save-dir " + dir);
    EXPECT_EQ(r.exit_code, 1) << c.args;
    EXPECT_NE(r.output.find(c.says + "\n"), std::string::npos) << c.args << "\n" << r.output;
  }
  EXPECT_TRUE(fs::is_empty(dir)) << "no store, log, recording or picture";
}

}  // namespace
}  // namespace vellura::test

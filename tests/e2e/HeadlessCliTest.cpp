/*
 * Runs the built binary and checks what can be seen from outside: the exit code, the printed text
 * and the files it leaves. All tests but the one for help and version take a folder from TempDir,
 * which serves as save folder and, where a test writes a scene.json, as data folder too. State is
 * checked by having the run write out.json and parsing that. Input files go through unnamed
 * ofstreams, which close at the end of their statement, so the binary finds them complete.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/e2e/Cli.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessCliTest, RunsTheSceneAndDumpsStateAsJson) {
  const std::string dir = TempDir("cli");
  const CliResult r = RunVellura("--headless --frames 120 --save-dir " + dir + " --dump-state " + dir + "/out.json");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const auto dump = nlohmann::json::parse(ReadFile(dir + "/out.json"));
  EXPECT_EQ(dump["frame"], 120);
  EXPECT_EQ(dump["screen"], nlohmann::json::parse("[1080, 1920]"));
  EXPECT_EQ(dump["errors"], 0);
}

// --lang speaks for its run only; the remembered choice speaks otherwise, and a
// headless run never takes the machine's locale.
TEST(HeadlessCliTest, LangGivesTheRunItsLanguageAndIsNotRemembered) {
  const std::string dir = TempDir("lang");
  ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
  struct Case {
    std::string args;
    const char* language;
    const char* settings_label;
  };
  // The order matters, as the runs share one save folder: English after the "--lang ja" run shows
  // that neither the flag was saved nor LC_ALL taken over.
  const Case cases[] = {
      {"--lang ja", "ja", "設定"},
      {"", "en", "SETTINGS"},
      {"--lang en", "en", "SETTINGS"},
  };
  for (const Case& c : cases) {
    const CliResult r =
        RunVellura("--headless --frames 120 " + c.args + " --save-dir " + dir + " --dump-state " + dir + "/out.json");
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const auto dump = nlohmann::json::parse(ReadFile(dir + "/out.json"));
    EXPECT_EQ(dump["language"], c.language) << c.args;
    // Stops here on another count, because index 1 of a const JSON array must exist before it is
    // read.
    ASSERT_EQ(dump["buttons"].size(), 2u) << dump["buttons"].dump();
    EXPECT_EQ(dump["buttons"][1]["name"], "settings");
    EXPECT_EQ(dump["buttons"][1]["label"], c.settings_label) << c.args;
  }
  ::unsetenv("LC_ALL");
  // Now the choice comes from the store: there is no --lang and LC_ALL is no longer set, so the
  // stored 2 is what gives "ja".
  std::ofstream(dir + "/store.json") << R"({"Language": 2})";
  const CliResult r = RunVellura("--headless --frames 30 --save-dir " + dir + " --dump-state " + dir + "/out.json");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir + "/out.json"))["language"], "ja") << "the player's choice";
}

// The misspelt "actve" must stop the run, not be passed over, and the message must give both the
// file and the field.
TEST(HeadlessCliTest, SceneWithAnUnknownFieldFailsNamingIt) {
  const std::string dir = TempDir("badscene");
  std::ofstream(dir + "/scene.json") << R"({"objects": [{"name": "Boot", "actve": false}]})";
  const CliResult r = RunVellura("--headless --data " + dir + " --save-dir " + dir);
  EXPECT_NE(r.exit_code, 0);
  EXPECT_NE(r.output.find("vellura: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("scene.json"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("'actve'"), std::string::npos) << r.output;
}

// Each bad request must end with a non-zero code and a message that begins the output, and none of
// them may touch the saved progress.
TEST(HeadlessCliTest, BadRequestsFailClearlyAndLeaveTheStoreUntouched) {
  const std::string dir = TempDir("badargs");
  std::ofstream(dir + "/store.json") << "{\"Stage_Index\": 5}\n";
  std::ofstream(dir + "/bad.jsonl")
      << "{\"frame\":1,\"type\":\"down\",\"x\":1,\"y\":1}\n{\"frame\":2,\"type\":\"jump\"}\n";
  std::ofstream(dir + "/far.jsonl") << "{\"frame\":99999999999,\"type\":\"down\",\"x\":1,\"y\":1}\n";
  std::ofstream(dir + "/back.jsonl")
      << "{\"frame\":5,\"type\":\"down\",\"x\":1,\"y\":1}\n{\"frame\":2,\"type\":\"up\",\"x\":1,\"y\":1}\n";
  struct Case {
    std::string args;
    std::string mentions;
  };
  // Near misses stand beside plain errors: "JA" shows that case counts, and "0,0,1080" is one
  // number short of four.
  const Case cases[] = {
      {"--headless --frames zero", "--frames needs a positive whole number"},
      {"--headless --screen 1080", "--screen needs WIDTHxHEIGHT"},
      {"--headless --wat", "unknown argument '--wat'"},
      {"--headless --lang fr", "--lang needs en or ja, not 'fr'"},
      {"--headless --stage-sample 3", "--stage-sample needs --validate-stages"},
      {"--headless --validate-stages --stage-sample 0", "--stage-sample needs a positive whole number"},
      {"--headless --lang JA", "--lang needs en or ja, not 'JA'"},
      {"--headless --safe-area 0,0,1080", "--safe-area needs X,Y,W,H in pixels"},
      {"--headless --input " + dir + "/missing.jsonl", "missing.jsonl: cannot be read"},
      {"--headless --input " + dir, dir + ": a folder, not a replay file"},
      // Opens, but every read fails (EIO), even for root.
      {"--headless --input /proc/self/mem", "/proc/self/mem: cannot be read"},
      {"--headless --input ''", "--input needs a name"},
      {"--headless --save-dir ''", "--save-dir needs a name"},
      {"--headless --input " + dir + "/bad.jsonl", "bad.jsonl: line 2: unknown type 'jump'"},
      {"--headless --input " + dir + "/back.jsonl", "line 2: frames must not go backwards"},
      {"--headless --data " + dir + "/nowhere", "no such data folder"},
      // Found by fuzzing: a frame number so far off that the run would never end.
      {"--headless --input " + dir + "/far.jsonl", "far.jsonl: line 1: \"frame\" must be a whole number from 1"},
  };
  for (const Case& c : cases) {
    // The good --save-dir comes last, so the case with an empty one shows that a later valid value
    // does not make up for it.
    const CliResult r = RunVellura(c.args + " --save-dir " + dir);
    EXPECT_NE(r.exit_code, 0) << c.args;
    // rfind with position 0 matches at the very start or not at all, so nothing may be printed
    // before the prefix.
    EXPECT_EQ(r.output.rfind("vellura: ", 0), 0u) << r.output;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
  }
  // Compared with the exact text written above, so even a rewrite of the same value in another
  // layout would fail.
  EXPECT_EQ(ReadFile(dir + "/store.json"), "{\"Stage_Index\": 5}\n");
}

TEST(HeadlessCliTest, HelpAndVersion) {
  EXPECT_EQ(RunVellura("--version").output, "vellura 1.0.0\n");
  const CliResult help = RunVellura("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

// The broken store serves to get a line into the log; the run itself must still end with 0, since
// damaged progress does not stop the game.
TEST(HeadlessCliTest, LogFileLinesStartWithTheFrameNumber) {
  const std::string dir = TempDir("log");
  std::ofstream(dir + "/scene.json") << R"({"objects": [{"name": "Boot"}]})";
  // A damaged store writes an error line at the first frame that touches it.
  std::ofstream(dir + "/store.json") << "{broken";
  const CliResult r = RunVellura("--headless --frames 3 --data " + dir + " --save-dir " + dir + " --log " + dir +
                                 "/run.log --dump-state " + dir + "/out.json");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const std::string log = ReadFile(dir + "/run.log");
  EXPECT_EQ(log.rfind("[frame ", 0), 0u) << log;
  EXPECT_NE(log.find("kept aside"), std::string::npos) << log;
}

}  // namespace
}  // namespace vellura::test

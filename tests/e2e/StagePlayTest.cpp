// Stages played through the real binary: a stroke drawn as a replay, the stage
// cleared and the next one built, a crash and the same stage rebuilt, the same
// replay fast-forwarded, a moving hazard met the same way on every run, and the
// stage validator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/e2e/Cli.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const std::string kData = std::string(VELLURA_SOURCE_DIR) + "/data";

Json Dump(const std::string& dir, const std::string& args) {
  const CliResult r = RunVellura("--headless --save-dir " + dir + " --dump-state " + dir + "/out.json " + args);
  EXPECT_EQ(r.exit_code, 0) << r.output;
  return Json::parse(ReadFile(dir + "/out.json"));
}

void Store(const std::string& dir, int stage_index) {
  std::ofstream(dir + "/store.json") << Json{{"Stage_Index", stage_index}}.dump();
}

// A replay that draws from `from` through `to` and on past it, then taps the
// middle of the screen now and then, as a player does on the result screens.
class ReplayWriter {
 public:
  void Stroke(int frame, Vector2 from, Vector2 to, float overshoot) {
    Event(frame, "down", from);
    const Vector2 end = from + (to - from) * (1.0f + overshoot);
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) Event(frame + i, "move", from + (end - from) * (static_cast<float>(i) / steps));
    Event(frame + steps + 2, "up", end);
    last_ = frame + steps + 2;
  }
  void Tap(int frame, Vector2 at) {
    Event(frame, "down", at);
    Event(frame + 1, "up", at);
  }
  void Taps(int first, int count, int every) {
    for (int i = 0; i < count; ++i) {
      Event(first + i * every, "down", {540, 960});
      Event(first + i * every + 1, "up", {540, 960});
    }
  }
  void Write(const std::string& path) const { std::ofstream(path) << out_.str(); }
  int last() const { return last_; }

 private:
  void Event(int frame, const char* type, Vector2 p) {
    out_ << Json{{"frame", frame}, {"type", type}, {"x", p.x}, {"y", p.y}}.dump() << '\n';
  }
  std::ostringstream out_;
  int last_ = 0;
};

Vector2 Pixel(const Json& point) { return {point[0].get<float>(), point[1].get<float>()}; }

std::vector<std::string> Sheets(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find("シート名：") != std::string::npos) out.push_back(line.substr(line.find("シート名：")));
  return out;
}

TEST(StagePlay, TheFirstStageClearedRaisesTheStageIndexAndBuildsTheSecond) {
  const std::string dir = TempDir("e2e_clear");
  const Json before = Dump(dir, "--frames 150");
  ASSERT_EQ(before["mode"], "IDLE");
  ASSERT_EQ(before["stage"], 0);
  ASSERT_EQ(before["helicopters"].size(), 1u);
  ASSERT_EQ(before["helicopters"][0]["routine"], "Idle");
  fs::remove(dir + "/store.json");

  ReplayWriter replay;
  replay.Stroke(160, Pixel(before["helicopters"][0]["waiting_screen"]), Pixel(before["people"][0]["screen"]), 0.2f);
  replay.Taps(replay.last() + 300, 8, 45);
  replay.Write(dir + "/clear.jsonl");
  const Json after = Dump(dir, "--input " + dir + "/clear.jsonl --log " + dir + "/run.log");
  EXPECT_EQ(after["stage_index"], 1);
  EXPECT_EQ(after["stage"], 1) << "the second stage is built";
  EXPECT_EQ(after["errors"], 0);
  EXPECT_EQ(Json::parse(ReadFile(dir + "/store.json"))["Stage_Index"], 1);
  EXPECT_EQ(Sheets(ReadFile(dir + "/run.log")), (std::vector<std::string>{"シート名：0", "シート名：1"}));
  ASSERT_FALSE(after["helicopters"].empty());
  EXPECT_EQ(after["helicopters"][0]["line_points"], 0) << "a fresh stage";
}

// A straight line from the helicopter to its person, drawn as each kind of
// moving hazard brought in on its own stage crosses that line just when the
// helicopter gets there: the helicopter hits it, the flight fails on a hazard,
// and the same replay played again ends in the very same state.
TEST(StagePlay, AMovingHazardInTheWayEndsEveryRunOfAReplayTheSameWay) {
  struct Case {
    int stage;
    const char* kind;
  };
  for (const Case& c : {Case{33, "Patrol"}, Case{34, "Gate"}}) {
    SCOPED_TRACE(c.kind);
    const std::string dir = TempDir(std::string("e2e_hazard_") + c.kind);
    Store(dir, c.stage);
    const Json before = Dump(dir, "--frames 150");
    ASSERT_EQ(before["stage"], c.stage);
    ASSERT_EQ(before["hazards"].size(), 1u);
    EXPECT_EQ(before["hazards"][0]["kind"], c.kind);
    ReplayWriter straight;
    straight.Stroke(160, Pixel(before["helicopters"][0]["waiting_screen"]), Pixel(before["people"][0]["screen"]), 0.2f);
    straight.Write(dir + "/straight.jsonl");
    Json runs[2];
    for (Json& run : runs) {
      Store(dir, c.stage);
      run = Dump(dir, "--input " + dir + "/straight.jsonl --frames 600");
    }
    EXPECT_EQ(runs[0]["mode"], "FAIL");
    EXPECT_EQ(runs[0]["fail_reason"], "hazard");
    EXPECT_EQ(runs[0]["people"][0]["rescued"], false);
    EXPECT_GT(runs[0]["hazards"][0]["elapsed"].get<double>(), 0.5) << "it moved with the flight";
    EXPECT_EQ(runs[1], runs[0]);
  }
}

TEST(StagePlay, ACrashEndsOnTheFailureScreenAndATapBuildsTheSameStageAgain) {
  const std::string dir = TempDir("e2e_crash");
  Store(dir, 3);  // the tower stands between the helicopter and its person
  const Json before = Dump(dir, "--frames 150");
  ASSERT_EQ(before["stage"], 3);
  ASSERT_EQ(before["mode"], "IDLE");
  const Vector2 heli = Pixel(before["helicopters"][0]["waiting_screen"]);
  const Vector2 person = Pixel(before["people"][0]["screen"]);

  // Straight at the person, through the tower; no taps: the failure screen stays.
  ReplayWriter crash;
  crash.Stroke(160, heli, person, 0.2f);
  crash.Write(dir + "/crash.jsonl");
  Store(dir, 3);
  const Json failed = Dump(dir, "--input " + dir + "/crash.jsonl --frames 600");
  EXPECT_EQ(failed["mode"], "FAIL");
  EXPECT_EQ(failed["stage"], 3);
  ASSERT_EQ(failed["helicopters"].size(), 1u);
  EXPECT_EQ(failed["helicopters"][0]["routine"], "Destroyed");
  EXPECT_EQ(failed["people"][0]["rescued"], false);

  // The same, with a tap on the failure screen.
  ReplayWriter retry;
  retry.Stroke(160, heli, person, 0.2f);
  retry.Taps(560, 1, 1);
  retry.Write(dir + "/retry.jsonl");
  Store(dir, 3);
  const Json rebuilt = Dump(dir, "--input " + dir + "/retry.jsonl --frames 700 --log " + dir + "/run.log");
  EXPECT_EQ(rebuilt["stage"], 3);
  EXPECT_EQ(rebuilt["stage_index"], 3) << "a failure leaves the progress as it was";
  EXPECT_NE(rebuilt["mode"], "FAIL");
  ASSERT_EQ(rebuilt["helicopters"].size(), 1u);
  EXPECT_EQ(rebuilt["helicopters"][0]["line_points"], 0);
  EXPECT_NE(rebuilt["helicopters"][0]["routine"], "Destroyed");
  EXPECT_EQ(Sheets(ReadFile(dir + "/run.log")), (std::vector<std::string>{"シート名：3", "シート名：3"}));
  EXPECT_EQ(rebuilt["errors"], 0);
}

// The dump without what counts time: the clock, the sound journal's frames, the speed,
// and what the result screen shows by the clock (its controls and its blinking texts).
Json WithoutTime(Json dump) {
  for (const char* key : {"frame", "time", "sound", "speed", "buttons", "texts"}) dump.erase(key);
  return dump;
}

TEST(StagePlay, AReplayAt2xEndsInTheStateOf1xInFewerFrames) {
  const std::string dir = TempDir("e2e_speed");
  const Json before = Dump(dir, "--frames 150");
  ASSERT_EQ(before["mode"], "IDLE");
  const Vector2 heli = Pixel(before["helicopters"][0]["waiting_screen"]);
  const Vector2 person = Pixel(before["people"][0]["screen"]);
  ReplayWriter at1;
  at1.Stroke(160, heli, person, 0.2f);
  at1.Write(dir + "/at1.jsonl");
  const int flying = at1.last() + 4;
  const Json play = Dump(dir, "--input " + dir + "/at1.jsonl --frames " + std::to_string(flying));
  ASSERT_EQ(play["mode"], "PLAY");
  Json speed;
  for (const Json& b : play["buttons"])
    if (b["name"] == "speed") speed = b["rect"];
  ASSERT_TRUE(speed.is_array()) << play["buttons"].dump();
  // The same strokes, and a tap on the speed control as the flight starts.
  ReplayWriter at2;
  at2.Stroke(160, heli, person, 0.2f);
  at2.Tap(flying,
          {speed[0].get<float>() + speed[2].get<float>() / 2, speed[1].get<float>() + speed[3].get<float>() / 2});
  at2.Write(dir + "/at2.jsonl");

  // The first frame in SUCCESS at each speed, found in steps of 10 frames.
  auto first_success = [&](const std::string& replay) {
    for (int frames = flying; frames < flying + 600; frames += 10)
      if (Dump(dir, "--input " + dir + "/" + replay + " --frames " + std::to_string(frames))["mode"] == "SUCCESS")
        return frames;
    return -1;
  };
  const int success1 = first_success("at1.jsonl");
  const int success2 = first_success("at2.jsonl");
  ASSERT_GT(success1, 0);
  ASSERT_GT(success2, 0);
  EXPECT_LT(success2 - flying, (success1 - flying) * 2 / 3);
  const Json end1 = Dump(dir, "--input " + dir + "/at1.jsonl --frames " + std::to_string(success1 + 20));
  const Json end2 = Dump(dir, "--input " + dir + "/at2.jsonl --frames " + std::to_string(success1 + 20));
  EXPECT_EQ(end2["speed"], 2);
  EXPECT_EQ(WithoutTime(end2), WithoutTime(end1));
}

// A copy of the data folder that holds only the first `count` stages.
std::string DataWithStages(const std::string& dir, size_t count) {
  fs::copy(kData, dir + "/data", fs::copy_options::recursive);
  const std::string view_file = dir + "/data/gameplay/game_view.json";
  Json view = Json::parse(ReadFile(view_file));
  for (Json& child : view["children"]) {
    if (child.value("name", "") == "StageControl")
      child["children"][3]["children"].get_ref<Json::array_t&>().resize(count);
    if (child.value("name", "") == "DrawLine") child["children"][2]["children"].get_ref<Json::array_t&>().resize(count);
  }
  std::ofstream(view_file) << view.dump();
  return dir + "/data";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(StageValidation, AStageWhoseSolutionFallsShortFailsTheRun) {
  const std::string dir = TempDir("e2e_validate");
  DataWithStages(dir, 2);  // two stages are enough here
  // Stage 1's stroke stopped halfway: the helicopter runs out of line.
  const std::string stage = dir + "/data/gameplay/stages/stage01.json";
  Json record = Json::parse(ReadFile(stage));
  Json& solution = record["components"][0]["solution_"];
  solution = Json::array({Json::array({solution[0][0], Json::array({0, -5})})});
  std::ofstream(stage) << record.dump(2);
  const CliResult r = RunVellura("--headless --validate-stages --data " + dir + "/data");
  EXPECT_NE(r.exit_code, 0) << r.output;
  std::istringstream rows(r.output);
  std::string header, first, second;
  std::getline(rows, header);
  std::getline(rows, first);
  std::getline(rows, second);
  EXPECT_EQ(header, "stage  result   frames   wait  straight");
  EXPECT_NE(first.find("    0  failed"), std::string::npos) << first;
  // The straight strokes are the validator's own, whatever the solution does.
  EXPECT_NE(first.find("straight 1/1"), std::string::npos) << first;
  EXPECT_NE(first.find("line_end"), std::string::npos) << "it says why: " << first;
  EXPECT_NE(first.find("red Moving"), std::string::npos) << "it says which helicopter: " << first;
  EXPECT_NE(second.find("    1  cleared"), std::string::npos) << second;
  EXPECT_NE(r.output.find("1 of 2 stages cleared"), std::string::npos) << r.output;
}

TEST(StageValidation, EachStageTellsTheWaitFromItsLastStrokeToSuccessAndTheRunItsMedian) {
  const std::string dir = TempDir("e2e_validate_wait");
  const CliResult r = RunVellura("--headless --validate-stages --data " + DataWithStages(dir, 3));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const std::vector<std::string> lines = Lines(r.output);
  ASSERT_EQ(lines.size(), 6u) << r.output;
  std::vector<double> waits;
  for (size_t i = 1; i <= 3; ++i) {
    std::istringstream row(lines[i]);
    int stage = -1;
    std::string result, unit;
    int64_t frames = 0;
    double wait = 0;
    row >> stage >> result >> frames >> wait >> unit;
    EXPECT_EQ(result, "cleared") << lines[i];
    EXPECT_EQ(unit, "s") << lines[i];
    // Flown at 1x: more than the climb and the wait of one pickup, less than the frames run.
    EXPECT_GT(wait, 1.0) << lines[i];
    EXPECT_LT(wait, static_cast<double>(frames) / 60.0) << lines[i];
    waits.push_back(wait);
  }
  std::sort(waits.begin(), waits.end());
  std::ostringstream median;
  median << "median wait from last stroke to success: " << std::fixed << std::setprecision(1) << waits[1] << " s";
  EXPECT_EQ(lines[4], median.str());
  EXPECT_EQ(lines[5], "3 of 3 stages cleared");
}

// A quick run plays the first stage and every Nth after it, and says it sampled.
TEST(StageValidation, ASampleRunPlaysEveryNthStageFromTheFirst) {
  const std::string dir = TempDir("e2e_validate_sample");
  const CliResult r = RunVellura("--headless --validate-stages --stage-sample 2 --data " + DataWithStages(dir, 3));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const std::vector<std::string> lines = Lines(r.output);
  ASSERT_EQ(lines.size(), 5u) << r.output;
  EXPECT_TRUE(lines[1].starts_with("    0  cleared")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("    2  cleared")) << lines[2];
  EXPECT_EQ(lines[4], "2 of 2 stages cleared (one in 2 of 3)");
}

TEST(StageValidation, EachStageTellsHowManyHelicoptersStraightStrokesBringHome) {
  const std::string dir = TempDir("e2e_validate_straight");
  const std::string data = DataWithStages(dir, 2);
  // Stage 1 becomes the stage whose tower stands between helicopter and person.
  Json tower = Json::parse(ReadFile(data + "/gameplay/stages/stage04.json"));
  tower["name"] = "Stage02";
  std::ofstream(data + "/gameplay/stages/stage02.json") << tower.dump(2);
  const CliResult r = RunVellura("--headless --validate-stages --data " + data);
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const std::vector<std::string> lines = Lines(r.output);
  ASSERT_EQ(lines.size(), 5u) << r.output;
  EXPECT_NE(lines[1].find("cleared"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("straight 1/1"), std::string::npos) << "nothing in the way: " << lines[1];
  EXPECT_NE(lines[2].find("cleared"), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find("straight 0/1"), std::string::npos) << "the tower stops it: " << lines[2];
  EXPECT_EQ(lines[4], "2 of 2 stages cleared");
}

}  // namespace
}  // namespace vellura::test

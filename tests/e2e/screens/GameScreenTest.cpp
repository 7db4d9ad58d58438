// The game as a player sees it: the real binary renders the real scene off-screen
// (`vellura --screenshot`) and the picture is checked against where a headless
// run of the same frames says the helicopters and people stand. Needs a display:
// skipped without one (test.sh runs the tests under Xvfb).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TestWorld.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace vellura::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kFrames = 150;  // boot, the home screen, the helicopters' approach: waiting for lines

// The hue (degrees) of each colour index as the templates paint it: red, blue, green, purple.
constexpr std::array<float, 4> kHues = {0.0f, 205.0f, 75.0f, 269.0f};
constexpr std::array<const char*, 4> kNames = {"red", "blue", "green", "purple"};

struct Hsv {
  float hue, saturation, value;
};

Hsv ToHsv(int r, int g, int b) {
  const float rf = r / 255.0f, gf = g / 255.0f, bf = b / 255.0f;
  const float hi = std::max({rf, gf, bf}), lo = std::min({rf, gf, bf}), d = hi - lo;
  float h = 0.0f;
  if (d > 0.0f) {
    if (hi == rf) h = 60.0f * std::fmod((gf - bf) / d + 6.0f, 6.0f);
    else if (hi == gf) h = 60.0f * ((bf - rf) / d + 2.0f);
    else h = 60.0f * ((rf - gf) / d + 4.0f);
  }
  return {h, hi > 0.0f ? d / hi : 0.0f, hi};
}

// One of the four colours, lit or in shade; not the lawn, the towers or the pads.
int ColourIndexOf(int r, int g, int b) {
  const Hsv p = ToHsv(r, g, b);
  if (p.saturation < 0.45f || p.value < 0.25f) return -1;
  for (int i = 0; i < 4; ++i) {
    const float d = std::abs(std::remainder(p.hue - kHues[i], 360.0f));
    if (d < 12.0f) return i;
  }
  return -1;
}

class Picture {
 public:
  explicit Picture(const std::string& file) {
    stbi_uc* data = stbi_load(file.c_str(), &width_, &height_, &channels_, 3);
    if (data == nullptr) return;
    rgb_.assign(data, data + static_cast<size_t>(width_) * height_ * 3);
    stbi_image_free(data);
  }
  bool loaded() const { return !rgb_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  // `x`, `y` in pixels from the bottom-left, as the game reports places on screen.
  int ColourAt(int x, int y) const {
    const uint8_t* p = &rgb_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 3];
    return ColourIndexOf(p[0], p[1], p[2]);
  }
  // Pixels of colour `index` within `radius` of a place on screen.
  int CountNear(float cx, float cy, int radius, int index) const {
    int n = 0;
    for (int y = static_cast<int>(cy) - radius; y <= static_cast<int>(cy) + radius; ++y)
      for (int x = static_cast<int>(cx) - radius; x <= static_cast<int>(cx) + radius; ++x)
        if (x >= 0 && y >= 0 && x < width_ && y < height_ && ColourAt(x, y) == index) ++n;
    return n;
  }
  int CountAll(int index) const { return CountNear(width_ / 2.0f, height_ / 2.0f, std::max(width_, height_), index); }
  // Distinct colours, 4 bits a channel: a flat or empty picture has a handful.
  size_t DistinctColours() const {
    std::set<int> seen;
    for (size_t i = 0; i + 2 < rgb_.size(); i += 3)
      seen.insert((rgb_[i] >> 4) << 8 | (rgb_[i + 1] >> 4) << 4 | rgb_[i + 2] >> 4);
    return seen.size();
  }

 private:
  int width_ = 0, height_ = 0, channels_ = 0;
  std::vector<uint8_t> rgb_;
};

int RunVellura(const std::string& arguments, const std::string& log) {
  const std::string command = std::string(VELLURA_BINARY) + " " + arguments + " >" + log + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first stage index whose helicopters come in all four colours.
int FourColourStage() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(VELLURA_SOURCE_DIR) / "data/gameplay/stages")) {
    const std::string name = e.path().filename().string();
    if (name.size() == 12 && name.rfind("stage", 0) == 0 && name.ends_with(".json")) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (size_t i = 0; i < files.size(); ++i) {
    std::ifstream in(files[i]);
    const nlohmann::json stage = nlohmann::json::parse(in);
    std::set<int> colours;
    for (const auto& heli : stage.at("components").at(0).at("stage_info_").at("heli_info_"))
      colours.insert(heli.at("type").get<int>());
    if (colours.size() == 4) return static_cast<int>(i);
  }
  return -1;
}

class GameScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display; run under xvfb-run to render";
    dir_ = TempDir("game_screen");
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Renders frame kFrames of a fresh game (from `stage_index`, or a fresh store)
  // and dumps the state of a headless run of the same frames.
  void Shoot(int stage_index = -1) {
    for (const char* run : {"shot", "probe"}) {
      fs::create_directories(dir_ + "/" + run);
      if (stage_index >= 0)
        std::ofstream(dir_ + "/" + run + "/store.json") << "{\"Stage_Index\": " << stage_index << "}";
    }
    const std::string common = " --frames " + std::to_string(kFrames) + " --screen " + std::to_string(kWidth) + "x" +
                               std::to_string(kHeight) + " --data " + VELLURA_SOURCE_DIR + "/data";
    ASSERT_EQ(
        RunVellura("--screenshot " + dir_ + "/shot.png --save-dir " + dir_ + "/shot" + common, dir_ + "/shot.log"), 0)
        << ReadLog("shot.log");
    ASSERT_EQ(RunVellura("--headless --dump-state " + dir_ + "/state.json --save-dir " + dir_ + "/probe" + common,
                         dir_ + "/probe.log"),
              0)
        << ReadLog("probe.log");
    std::ifstream in(dir_ + "/state.json");
    state_ = nlohmann::json::parse(in);
  }
  std::string ReadLog(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every helicopter and person shows its colour where the game says it stands;
  // returns the colours the stage has.
  std::set<int> ExpectColoursInPlace(const Picture& picture) const {
    std::set<int> present;
    for (const auto& heli : state_.at("helicopters")) {
      const int colour = heli.at("color").get<int>();
      const auto& at = heli.at("waiting_screen");
      present.insert(colour);
      EXPECT_GE(picture.CountNear(at[0].get<float>(), at[1].get<float>(), 10, colour), 20)
          << kNames[colour] << " helicopter at " << at.dump();
    }
    for (const auto& person : state_.at("people")) {
      const int colour = person.at("color").get<int>();
      const auto& at = person.at("body_screen");  // the figure stands above its ground point
      present.insert(colour);
      EXPECT_GE(picture.CountNear(at[0].get<float>(), at[1].get<float>(), 10, colour), 15)
          << kNames[colour] << " person at " << at.dump();
    }
    return present;
  }

  std::string dir_;
  nlohmann::json state_;
};

TEST_F(GameScreenTest, TheFirstStageAfterTheHomeScreen) {
  Shoot();
  const Picture picture(dir_ + "/shot.png");
  ASSERT_TRUE(picture.loaded()) << stbi_failure_reason();
  EXPECT_EQ(picture.width(), kWidth);
  EXPECT_EQ(picture.height(), kHeight);
  EXPECT_EQ(state_.at("mode"), "IDLE") << "the home screen has handed over";
  EXPECT_EQ(state_.at("stage"), 0);
  EXPECT_GT(picture.DistinctColours(), 60u) << "a scene, not a blank";
  const std::set<int> present = ExpectColoursInPlace(picture);
  ASSERT_FALSE(present.empty());
  for (int colour = 0; colour < 4; ++colour) {
    if (present.contains(colour)) continue;
    EXPECT_LT(picture.CountAll(colour), 10) << kNames[colour] << " shows, but the stage has none";
  }
}

TEST_F(GameScreenTest, EveryColourOfAFourColourStageShowsInPlace) {
  const int stage = FourColourStage();
  ASSERT_GE(stage, 0) << "no stage has helicopters of all four colours";
  Shoot(stage);
  const Picture picture(dir_ + "/shot.png");
  ASSERT_TRUE(picture.loaded()) << stbi_failure_reason();
  EXPECT_EQ(state_.at("mode"), "IDLE");
  EXPECT_EQ(state_.at("stage"), stage);
  EXPECT_EQ(ExpectColoursInPlace(picture), (std::set<int>{0, 1, 2, 3}));
}

// A screenshot run plays its --input in place of the pointer, and --record keeps
// what the game was given: every frame's length (the replay's where it has one)
// and the replay's events at their frames.
TEST_F(GameScreenTest, AScreenshotRunRecordsTheReplayItPlays) {
  std::ofstream(dir_ + "/in.jsonl") << R"({"frame":2,"type":"step","dt":0.025}
{"frame":3,"type":"down","x":100,"y":200}
{"frame":4,"type":"move","x":120,"y":210}
{"frame":4,"type":"up","x":120,"y":210}
)";
  ASSERT_EQ(RunVellura("--screenshot " + dir_ + "/shot.png --frames 5 --input " + dir_ + "/in.jsonl --record " + dir_ +
                           "/out.jsonl --screen 360x640 --save-dir " + dir_ + " --data " + VELLURA_SOURCE_DIR + "/data",
                       dir_ + "/shot.log"),
            0)
      << ReadLog("shot.log");
  const auto step = [](int frame, double dt) { return nlohmann::json{{"frame", frame}, {"type", "step"}, {"dt", dt}}; };
  const auto event = [](int frame, const char* type, int x, int y) {
    return nlohmann::json{{"frame", frame}, {"type", type}, {"x", x}, {"y", y}};
  };
  // A row a frame: its length, then the events it was given.
  const std::vector<nlohmann::json> expected = {
      step(1, 1.0 / 60.0),        step(2, 0.025),      step(3, 1.0 / 60.0),
      event(3, "down", 100, 200), step(4, 1.0 / 60.0), event(4, "move", 120, 210),
      event(4, "up", 120, 210),   step(5, 1.0 / 60.0),
  };
  std::vector<nlohmann::json> recorded;
  std::ifstream in(dir_ + "/out.jsonl");
  for (std::string line; std::getline(in, line);) recorded.push_back(nlohmann::json::parse(line));
  EXPECT_EQ(recorded, expected);
}

}  // namespace
}  // namespace vellura::test

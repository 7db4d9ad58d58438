// Every text a player reads, on each screen (home, a line drawn, the flight, the
// success and the failure screens), at least 4.5:1 against what is behind it,
// measured on the real binary's screenshot: the dump of a headless run of the same
// frames says where each text is drawn and in what colour. Needs a display:
// skipped without one (test.sh runs the tests under Xvfb).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ColorVision.h"
#include "tests/support/TestWorld.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace vellura::test {
namespace {

namespace fs = std::filesystem;
using Rgb = ColorVision::Rgb;

constexpr double kReadable = 4.5;
constexpr const char* kScreen = "1080x1920";  // the screen the replays in docs/screens were recorded at
constexpr int kStageIndex = 14;

struct ScreenCase {
  const char* name;
  const char* replay;  // under docs/screens/replays, or none
  const char* mode;    // the mode the frame is taken in
  int after;           // frames after the replay's last event, or after the mode was entered
};

std::string ReplayPath(const char* replay) {
  return std::string(VELLURA_SOURCE_DIR) + "/docs/screens/replays/" + replay + ".jsonl";
}

int LastFrame(const std::string& replay) {
  int last = 0;
  std::ifstream in(replay);
  for (std::string line; std::getline(in, line);)
    last = std::max(last, nlohmann::json::parse(line).at("frame").get<int>());
  return last;
}

// The pixels of a screenshot inside a rectangle given from the bottom-left.
std::vector<Rgb> Crop(const std::string& file, const nlohmann::json& rect) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 3);
  std::vector<Rgb> out;
  if (data == nullptr) return out;
  const int x0 = std::max(0, static_cast<int>(rect[0].get<double>()));
  const int y0 = std::max(0, static_cast<int>(rect[1].get<double>()));
  const int x1 = std::min(w, static_cast<int>(rect[0].get<double>() + rect[2].get<double>()));
  const int y1 = std::min(h, static_cast<int>(rect[1].get<double>() + rect[3].get<double>()));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const stbi_uc* p = data + (static_cast<size_t>(h - 1 - y) * w + x) * 3;
      out.push_back({p[0] / 255.0, p[1] / 255.0, p[2] / 255.0});
    }
  stbi_image_free(data);
  return out;
}

// The contrast of a text with what is behind it, from its rectangle's pixels: the
// letters are the few pixels at the text's own end of the lightness range (the
// lightest for a light text), the ground behind them the half at the other end.
double MeasuredContrast(std::vector<Rgb> pixels, const Rgb& text_colour) {
  if (pixels.size() < 100) return 0.0;
  const auto lum = [](const Rgb& c) { return ColorVision::RelativeLuminance(c); };
  std::sort(pixels.begin(), pixels.end(), [&](const Rgb& a, const Rgb& b) { return lum(a) < lum(b); });
  const double middle = lum(pixels[pixels.size() / 2]);
  if (lum(text_colour) > middle) std::reverse(pixels.begin(), pixels.end());  // the text's end first
  const Rgb letters = pixels[pixels.size() / 40];                             // within the lightest 5 %
  const Rgb behind = pixels[pixels.size() * 3 / 4];                           // the middle of the other half
  return ColorVision::ContrastRatio(letters, behind);
}

class TextContrastTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display; run under xvfb-run to render";
    dir_ = TempDir("text_contrast");
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  int Run(const std::string& arguments, const std::string& save) {
    fs::remove_all(dir_ + "/" + save);
    fs::create_directories(dir_ + "/" + save);
    std::ofstream(dir_ + "/" + save + "/store.json") << "{\"Stage_Index\": " << kStageIndex << "}";
    std::string input;
    if (GetParam().replay != nullptr) input = " --input " + ReplayPath(GetParam().replay);
    const std::string command = std::string(VELLURA_BINARY) + " " + arguments + input + " --screen " + kScreen +
                                " --save-dir " + dir_ + "/" + save + " --data " + VELLURA_SOURCE_DIR + "/data >" +
                                dir_ + "/" + save + ".log 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  nlohmann::json Dump(int frames) {
    EXPECT_EQ(Run("--headless --frames " + std::to_string(frames) + " --dump-state " + dir_ + "/state.json", "probe"),
              0);
    std::ifstream in(dir_ + "/state.json");
    return nlohmann::json::parse(in);
  }
  // The frame to look at: the mode entered, then the case's frames more.
  int FrameOfTheShot() {
    const ScreenCase& c = GetParam();
    int frame = c.replay != nullptr ? LastFrame(ReplayPath(c.replay)) : 1;
    if (c.replay != nullptr && std::string(c.mode) != "IDLE") {
      // Past it in steps of 64, then halving back to the first frame in the mode.
      int before = frame;
      while (Dump(frame)["mode"] != c.mode && frame < 3000) before = frame, frame += 64;
      while (frame - before > 1) {
        const int middle = (before + frame) / 2;
        (Dump(middle)["mode"] == c.mode ? frame : before) = middle;
      }
    }
    return frame + c.after;
  }

  std::string dir_;
};

TEST_P(TextContrastTest, EveryTextReadsAgainstWhatIsBehindIt) {
  const int frame = FrameOfTheShot();
  const nlohmann::json state = Dump(frame);
  ASSERT_EQ(state.at("mode"), GetParam().mode);
  ASSERT_EQ(Run("--screenshot " + dir_ + "/shot.png --frames " + std::to_string(frame), "shot"), 0);
  ASSERT_FALSE(state.at("texts").empty());
  for (const auto& text : state.at("texts")) {
    const auto& c = text.at("color");
    const double contrast = MeasuredContrast(Crop(dir_ + "/shot.png", text.at("rect")), {c[0], c[1], c[2]});
    EXPECT_GE(contrast, kReadable) << GetParam().name << ": \"" << text.at("text").get<std::string>() << "\" at "
                                   << text.at("rect").dump() << " reads " << contrast << ":1";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextContrastTest,
                         ::testing::Values(ScreenCase{"home", nullptr, "HOME", 25},
                                           ScreenCase{"idle", "idle", "IDLE", 20},
                                           ScreenCase{"play", "play", "PLAY", 100},
                                           ScreenCase{"success", "play", "SUCCESS", 50},
                                           ScreenCase{"fail", "fail", "FAIL", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellura::test

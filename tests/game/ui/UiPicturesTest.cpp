// Every picture the game's scenes name is shipped and decodes: a typo in a
// sprite name or a PNG left out of data/images would only show as a plain quad.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Error.h"
#include "engine/render/PngImage.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "sprite_" && it.value().is_string() && !it.value().get<std::string>().empty())
        out.insert(it.value().get<std::string>());
      CollectSprites(it.value(), out);
    }
  } else if (j.is_array()) {
    for (const auto& e : j) CollectSprites(e, out);
  }
}

TEST(UiPicturesTest, EverySpriteTheScenesNameIsAPictureThatDecodes) {
  std::set<std::string> sprites;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(test::DataDir())) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    CollectSprites(nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false), sprites);
  }
  // The controls' icons at least: the bottom row and the settings panel's switches.
  for (const char* icon : {"retry", "undo", "speed", "settings", "stages", "music", "effects"})
    EXPECT_TRUE(sprites.count(icon)) << icon << " is named by no scene";
  for (const std::string& name : sprites) {
    const std::string path = test::DataDir() + "/images/" + name + ".png";
    try {
      const PngImage image = PngImage::Read(path);
      EXPECT_GT(image.width, 0) << path;
    } catch (const EngineError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

}  // namespace
}  // namespace vellura

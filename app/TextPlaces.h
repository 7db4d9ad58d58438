#pragma once
// Where each text a player reads is drawn, for the state dump ("texts"): the
// user interface's texts by their laid-out rectangles, the labels in the world
// (TextMesh) by the box of their letters seen through the main camera. Each entry
// gives the text, its colour and its rectangle in screen pixels from the
// bottom-left, so a test can measure it on a screenshot of the same frame.
#include <nlohmann/json.hpp>

namespace vellura {

class World;

class TextPlaces {
 public:
  static nlohmann::json OnScreen(World& world);
};

}  // namespace vellura

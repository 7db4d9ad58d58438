#pragma once
// Marks a button the player can press with a fixed name ("retry", "undo",
// "settings", ...) for tests, replays and tools. The state dump lists every
// control that is on screen and pressable right now with its label (the text of
// its own label, which an icon keeps drawn clear to name it, or `label_`) and its
// rectangle in screen pixels, bottom-left origin, the same pixels as recorded
// input.
//
// Scene form: {"type": "PlayerControl", "name_": "retry", "label_": "Retry"}
#include <string>

#include "engine/core/ComponentType.h"
#include "nlohmann/json.hpp"

namespace vellura {

class World;

class PlayerControl : public Component {
 public:
  static void Describe(TypeBuilder<PlayerControl>& t);

  const std::string& name() const { return name_; }
  // For controls made at run time from one template ("stage_1", "stage_2", ...).
  void SetName(const std::string& name) { name_ = name; }
  // The visible text of the control's label, else `label_`.
  std::string Label() const;
  // Whether a press at the middle of the control would click its button now.
  bool IsPressable() const;

  // [{"name", "label", "rect": [x, y, w, h]}, ...] of the pressable controls,
  // in scene order.
  static nlohmann::json OnScreen(World& world);

 private:
  std::string name_;
  std::string label_;
};

}  // namespace vellura

#pragma once
// The hint's guide on the ground: faint dots of a helicopter's colour that keep
// moving along its reference path, from the waiting position onwards, so the
// player sees both the way and the direction to draw it. Drawn in the world
// like the lines, just above the ground so a line drawn over it shows on top.
//
// Scene tree: "Sources/Dot" (the dot template, inactive), "Clones" (the dots).
// Scene form: {"type": "HintGuide", "spacing_": 1.0, "speed_": 2.0, "alpha_": 0.45}
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/gameplay/GuidePath.h"

namespace vellura {

template <class T>
class TypeBuilder;

class HintGuide : public Component {
 public:
  static void Describe(TypeBuilder<HintGuide>& t);

  void Awake() override;
  void Update() override;

  // Shows the guide along `path` ([x, z] waypoints) in `color`, made faint.
  void Show(const std::vector<Vector2>& path, Color color);
  void Hide();
  bool IsShown() const { return !path_.empty(); }
  const std::vector<Vector2>& path() const { return path_.points(); }

  float spacing_ = 1.0f;  // world units between two dots
  float speed_ = 2.0f;    // world units a second the dots move
  float alpha_ = 0.45f;   // how faint the dots are
  float height_ = 0.01f;  // above the ground

 private:
  void PlaceDots();

  Ref<GameObject> dot_;
  Ref<GameObject> clones_;
  GuidePath path_;
  std::vector<Ref<GameObject>> dots_;
  float travelled_ = 0.0f;
};

}  // namespace vellura

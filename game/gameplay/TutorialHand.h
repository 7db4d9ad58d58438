#pragma once
// The first stages' drawing lesson: a finger that draws each reference stroke
// in turn, over and over. It presses down on the stroke's start, draws a
// trail of dots of the helicopter's colour behind its tip as it moves along,
// lifts at the end and waits a moment before the next stroke. It has no
// collider, so a press goes through to the ground below it.
//
// Scene tree: "Finger" (the hand, its fingertip at the object's origin),
// "Sources/Dot" (the trail's dot template, inactive), "Trail" (the dots).
// Scene form: {"type": "TutorialHand", "speed_": 5.0, "press_": 0.4,
//              "rest_": 0.8, "lift_": 1.5, "height_": 8.0, "spacing_": 0.6}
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

class TutorialHand : public Component {
 public:
  struct Stroke {
    std::vector<Vector2> path;  // [x, z] waypoints
    Color color;                // its helicopter's line colour
  };

  static void Describe(TypeBuilder<TutorialHand>& t);

  void Awake() override;
  void Update() override;

  // Starts drawing `strokes` in turn; none hides the hand.
  void Show(const std::vector<Stroke>& strokes);
  void Hide();
  bool IsShown() const { return !strokes_.empty(); }
  // Where the fingertip points on the ground, [x, z].
  Vector2 Tip() const;

  float speed_ = 5.0f;    // world units a second the fingertip draws
  float press_ = 0.4f;    // seconds to press down before drawing
  float rest_ = 0.8f;     // seconds lifted after a stroke
  float lift_ = 1.5f;     // how high the lifted finger is above its pressed height
  float height_ = 8.0f;   // the pressed fingertip's height, above the field
  float spacing_ = 0.6f;  // world units between two trail dots

 private:
  float CycleLength() const;
  void Place();
  void LayTrail(float drawn);

  Ref<GameObject> finger_;
  Ref<GameObject> dot_;
  Ref<GameObject> trail_;
  std::vector<GuidePath> strokes_;
  std::vector<Color> colors_;
  size_t current_ = 0;
  float clock_ = 0.0f;  // seconds into the current stroke's cycle
  int dots_laid_ = 0;
};

}  // namespace vellura

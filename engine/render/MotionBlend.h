#pragma once
// Smooth drawing of what the fixed step moves. Helicopters move in FixedUpdate,
// 50 times a second, while a display shows 60, 120 or 144 frames: drawn at their
// latest fixed-step pose they would judder. So each such object is drawn between
// its poses before and after the last fixed step, at the frame's
// FixedStepFraction(): one step behind, but moving evenly at any refresh rate.
//
// Which objects: those carrying an enabled component that has a FixedUpdate
// handler, and their direct children (a helicopter rolls on its child "Tilt").
// The draw list finds them while it works out world matrices, so game code does
// nothing and a headless run pays nothing.
//
// Only the change made across a fixed step is blended: poses are taken after
// every fixed step and at the end of every frame, so what animation or Update
// moves is drawn as it is. A jump of more than kJump units or kJumpDegrees in one
// step is a placement (a new stage) and is drawn at once. The scene's transforms
// are never written: the blend lives only in the matrices handed to the renderer.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace vellura {

class GameObject;

class MotionBlend : public WorldService {
 public:
  static constexpr float kJump = 3.0f;
  static constexpr float kJumpDegrees = 90.0f;

  explicit MotionBlend(World& world) : WorldService(world) {}

  // True when a component of `object` moves things in the fixed step.
  static bool MovesInFixedStep(const GameObject& object);

  // The draw list met `mover` (MovesInFixedStep is true): from now on its pose and
  // its children's are followed.
  void Notice(GameObject& mover);
  // The local matrix to draw `object` with when the last fixed step moved it;
  // false when it is drawn as it stands.
  bool BlendedLocalMatrix(const GameObject& object, glm::mat4& out) const;
  // How far the frame is past the last fixed step, in [0, 1].
  float Fraction() const;

  size_t followedCount() const { return poses_.size(); }

  void AfterFixedStep() override;
  void OnEndOfFrame() override;

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    bool operator==(const Pose&) const = default;
  };
  struct Followed {
    Ref<GameObject> object;
    Pose last;  // at the latest fixed step or frame end
    Pose from;  // before and after the latest fixed step that moved it
    Pose to;
    uint64_t step = 0;  // the fixed step `from` and `to` belong to
    bool moving = false;
  };
  enum class Sample { kStep, kFrameEnd };

  static Pose PoseOf(const GameObject& object);
  static uint64_t Key(const GameObject& object);
  void SampleMoverAndChildren(GameObject& mover, Sample kind);
  void SampleOne(GameObject& object, Sample kind);

  std::vector<Ref<GameObject>> movers_;
  std::unordered_map<uint64_t, Followed> poses_;
  uint64_t steps_ = 0;
};

}  // namespace vellura

#pragma once
// Reads a stage's reference solution (StageRecord::solution_) for whoever plays
// it as a player would: the stage validator draws every stroke, the hint shows
// one helicopter's. A stroke starts on its helicopter's waiting position, which
// is how a helicopter finds its own.
#include <vector>

#include "engine/math/Vector.h"

namespace vellura {

class StageBuilder;
struct HelicopterInfo;

class StageSolution {
 public:
  using Stroke = std::vector<Vector2>;

  // The strokes of `stage` (0-based) in drawing order; empty when it has none.
  static const std::vector<Stroke>& Of(StageBuilder& builder, int stage);
  // The stroke that starts within `range` of the helicopter's waiting
  // position, the nearest of them; null when none does.
  static const Stroke* For(const std::vector<Stroke>& strokes, const HelicopterInfo& heli, float range);
};

}  // namespace vellura

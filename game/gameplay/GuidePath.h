#pragma once
// A path on the ground ([x, z] waypoints) walked by distance: the guides that
// show a way to draw (the hint's dots, the first stages' finger) move along it.
#include <vector>

#include "engine/math/Vector.h"

namespace vellura {

class GuidePath {
 public:
  GuidePath() = default;
  explicit GuidePath(std::vector<Vector2> points);

  const std::vector<Vector2>& points() const { return points_; }
  bool empty() const { return points_.size() < 2; }
  float length() const { return length_; }
  // The point `distance` along the path, clamped to its ends.
  Vector2 At(float distance) const;

 private:
  std::vector<Vector2> points_;
  float length_ = 0.0f;
};

}  // namespace vellura

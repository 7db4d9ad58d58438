/*
 * Holds a polyline with its total length and finds the point at a given distance along it.
 */
#include "game/gameplay/GuidePath.h"

#include <algorithm>
#include <utility>

namespace vellura {

GuidePath::GuidePath(std::vector<Vector2> points) : points_(std::move(points)) {
  for (size_t i = 1; i < points_.size(); ++i) length_ += glm::length(points_[i] - points_[i - 1]);
}

// Over (0,0), (3,0), (3,4), distance 5 gives (3,2). Negative distances give the start, and ones
// past the end give the last point.
Vector2 GuidePath::At(float distance) const {
  if (points_.empty()) return {};
  for (size_t i = 1; i < points_.size(); ++i) {
    const float segment = glm::length(points_[i] - points_[i - 1]);
    if (distance <= segment && segment > 0.0f)
      return points_[i - 1] + (points_[i] - points_[i - 1]) * (std::max(distance, 0.0f) / segment);
    distance -= segment;
  }
  return points_.back();
}

}  // namespace vellura

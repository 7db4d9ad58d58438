#pragma once
// A collider's volume in world space for one query: an oriented box or a sphere,
// with the axis-aligned bounds that the broad phase sorts.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/math/Vector.h"

namespace vellura {

struct ColliderShape {
  enum class Kind : uint8_t { kBox, kSphere };

  Kind kind = Kind::kBox;
  Vector3 center{0.0f, 0.0f, 0.0f};
  // Box only: orthonormal world axes and the half extent along each.
  Vector3 axis[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
  Vector3 half{0.0f, 0.0f, 0.0f};
  bool aligned = false;           // box only: its axes are the world's, so it is its own bounds
  bool upright = false;           // box only: turned about the world's up axis alone
  float radius = 0.0f;            // sphere only
  Vector3 min{0.0f, 0.0f, 0.0f};  // world bounds
  Vector3 max{0.0f, 0.0f, 0.0f};

  static ColliderShape Box(const Vector3& center, const Vector3 (&axes)[3], const Vector3& half);
  static ColliderShape Sphere(const Vector3& center, float radius);
  // The same, in place: the contact pass fills its shapes without copies.
  void SetBox(const Vector3& center, const Vector3 (&axes)[3], const Vector3& half);
  // A box whose axes were written into `axis` already: its bounds and flags.
  void PlaceBox(const Vector3& center, const Vector3& half);
  void SetSphere(const Vector3& center, float radius);
};

// Componentwise magnitude without branches (glm::abs compares each component).
inline Vector3 Magnitudes(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Every box collider sets its shape every pass: inline, beside its pose.
inline void ColliderShape::SetBox(const Vector3& c, const Vector3 (&axes)[3], const Vector3& h) {
  axis[0] = axes[0];
  axis[1] = axes[1];
  axis[2] = axes[2];
  PlaceBox(c, h);
}

inline void ColliderShape::PlaceBox(const Vector3& c, const Vector3& h) {
  // Read as bits without the sign, a component is 0 or 1 in magnitude exactly when
  // its float is, NaN never: each flag is one run of integer operations, not a
  // float comparison (and its NaN check) for each component. A bit left over
  // names a component out of place.
  auto bits = [](float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);  // the browser build's library has no std::bit_cast
    return b & 0x7FFFFFFFu;
  };
  constexpr uint32_t kOne = 0x3F800000u;
  kind = Kind::kBox;
  center = c;
  half = h;
  const Vector3 reach = Magnitudes(axis[0]) * h.x + Magnitudes(axis[1]) * h.y + Magnitudes(axis[2]) * h.z;
  min = c - reach;
  max = c + reach;
  // Upright: the box's up axis is the world's, and its other two are level.
  const uint32_t off_upright =
      bits(axis[1].x) | bits(axis[1].z) | bits(axis[0].y) | bits(axis[2].y) | (bits(axis[1].y) ^ kOne);
  const uint32_t off_aligned =
      off_upright | bits(axis[0].z) | bits(axis[2].x) | (bits(axis[0].x) ^ kOne) | (bits(axis[2].z) ^ kOne);
  upright = off_upright == 0;
  aligned = off_aligned == 0;
}

}  // namespace vellura

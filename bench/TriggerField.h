#pragma once
// The contact workload, shared by our benchmark and the Bullet peer so both move
// the same volumes along the same paths: `count` box triggers circling over a
// ground box, each turned to face its way, bobbing so they dip into the ground
// now and then. The field grows with the count, so each volume meets about the
// same number of others at any size.
#include <cmath>
#include <cstdint>

namespace vellura {

struct TriggerPose {
  float x, y, z;
  float yaw;  // radians about +y
};

struct TriggerField {
  static constexpr float kHalfExtent = 1.0f;  // of each trigger box
  static constexpr float kGroundTop = 0.0f;
  static constexpr float kGroundHalfHeight = 0.5f;

  int count = 0;

  float Side() const { return 6.0f * std::sqrt(static_cast<float>(count)); }
  // Wide enough for the volumes and for every ray of the ray fan.
  float GroundHalfSide() const { return std::fmax(Side() * 0.5f + 10.0f, 120.0f); }

  TriggerPose At(int i, int step) const {
    const float side = Side();
    const float cx = (Unit(i, 1) - 0.5f) * side;
    const float cz = (Unit(i, 2) - 0.5f) * side;
    const float radius = 2.0f + 4.0f * Unit(i, 3);
    const float speed = 0.02f + 0.03f * Unit(i, 4);  // radians per step
    const float angle = 6.2831853f * Unit(i, 5) + speed * static_cast<float>(step);
    const float bob = std::sin(0.05f * static_cast<float>(step) + 6.2831853f * Unit(i, 6));
    return {cx + radius * std::cos(angle), kGroundTop + 1.3f + 0.5f * bob, cz + radius * std::sin(angle), -angle};
  }

  // A fixed pseudo-random number in [0, 1) for volume i and one of its traits.
  static float Unit(int i, uint32_t trait) {
    uint32_t h = static_cast<uint32_t>(i) * 0x9E3779B1u ^ trait * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / 16777216.0f;
  }
};

}  // namespace vellura

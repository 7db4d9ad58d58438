#pragma once
// The contact workload, shared by our benchmark and the Bullet peer so both move
// the same volumes along the same paths: `count` box triggers circling over a
// ground box, each turned to face its way, bobbing so they dip into the ground
// now and then. The field grows with the count, so each volume meets about the
// same number of others at any size.
//
// A step moves each volume on by turning three unit phasors (its place on the
// circle, the half angle of its heading, its bob) by fixed per-step turns, so
// the timed step holds no sines or cosines: those are neither engine's work, and
// both sides would pay them alike. The sines and cosines are taken once, when
// the field is made.
#include <cmath>
#include <cstdint>
#include <vector>

namespace vellura {

struct TriggerPose {
  float x, y, z;
  float turn_y, turn_w;  // the heading about +y as a unit quaternion (0, turn_y, 0, turn_w)
};

class TriggerField {
 public:
  static constexpr float kHalfExtent = 1.0f;  // of each trigger box
  static constexpr float kGroundTop = 0.0f;
  static constexpr float kGroundHalfHeight = 0.5f;

  explicit TriggerField(int count) : count_(count) {
    paths_.reserve(static_cast<size_t>(count));
    const float side = Side();
    for (int i = 0; i < count; ++i) {
      const float speed = 0.02f + 0.03f * Unit(i, 4);  // radians per step
      const float angle = 6.2831853f * Unit(i, 5);
      const float bob = 6.2831853f * Unit(i, 6);
      Path p;
      p.cx = (Unit(i, 1) - 0.5f) * side;
      p.cz = (Unit(i, 2) - 0.5f) * side;
      p.radius = 2.0f + 4.0f * Unit(i, 3);
      p.place = Phasor::Of(angle);
      p.place_turn = Phasor::Of(speed);
      // Facing its way: turned by minus the angle about +y, so half of that.
      p.heading = Phasor::Of(-0.5f * angle);
      p.heading_turn = Phasor::Of(-0.5f * speed);
      p.bob = Phasor::Of(bob);
      paths_.push_back(p);
    }
  }

  float Side() const { return 6.0f * std::sqrt(static_cast<float>(count_)); }
  // Wide enough for the volumes and for every ray of the ray fan.
  float GroundHalfSide() const { return std::fmax(Side() * 0.5f + 10.0f, 120.0f); }

  TriggerPose Pose(int i) const {
    const Path& p = paths_[static_cast<size_t>(i)];
    return {p.cx + p.radius * p.place.c, kGroundTop + 1.3f + 0.5f * p.bob.s, p.cz + p.radius * p.place.s, p.heading.s,
            p.heading.c};
  }
  // Moves volume i one step on and returns where it stands now.
  TriggerPose Advance(int i) {
    Path& p = paths_[static_cast<size_t>(i)];
    p.place = p.place.Turned(p.place_turn);
    p.heading = p.heading.Turned(p.heading_turn);
    p.bob = p.bob.Turned(bob_turn_);
    return Pose(i);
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

 private:
  // cos and sin of an angle.
  struct Phasor {
    float c = 1.0f, s = 0.0f;

    static Phasor Of(float angle) { return {std::cos(angle), std::sin(angle)}; }
    // Turned on by `by`, and pulled back to unit length by one Newton step, so
    // rounding never lets a path grow or shrink however long the run.
    Phasor Turned(const Phasor& by) const {
      const float tc = c * by.c - s * by.s;
      const float ts = c * by.s + s * by.c;
      const float k = 1.5f - 0.5f * (tc * tc + ts * ts);
      return {tc * k, ts * k};
    }
  };
  struct Path {
    float cx = 0.0f, cz = 0.0f, radius = 0.0f;
    Phasor place, place_turn, heading, heading_turn, bob;
  };

  int count_ = 0;
  std::vector<Path> paths_;
  Phasor bob_turn_ = Phasor::Of(0.05f);
};

}  // namespace vellura

#pragma once
// The raycast workload, shared with the Bullet peer: rays from a camera high above
// the field, looking down at its middle, through a grid of points of a portrait
// screen, as a finger drawing a line would cast them.
#include <cmath>

namespace vellura {

struct FanRay {
  float origin[3];
  float direction[3];  // unit length
};

struct RayFan {
  static constexpr int kRays = 64;  // an 8 x 8 grid over the screen
  static constexpr float kCameraHeight = 80.0f;
  static constexpr float kCameraBack = -60.0f;  // behind the field's middle, on -z
  static constexpr float kMaxDistance = 500.0f;

  static FanRay At(int k) {
    const float sx = ((static_cast<float>(k % 8) + 0.5f) / 8.0f - 0.5f) * 2.0f;  // -1..1 across
    const float sy = ((static_cast<float>(k / 8 % 8) + 0.5f) / 8.0f - 0.5f) * 2.0f;
    const float tan_half = std::tan(0.5f * 60.0f * 3.14159265f / 180.0f);
    const float aspect = 1080.0f / 1920.0f;
    // Camera axes: forward toward the origin, right along +x, up completing them.
    float f[3] = {0.0f, -kCameraHeight, -kCameraBack};
    Normalise(f);
    const float r[3] = {1.0f, 0.0f, 0.0f};
    const float u[3] = {f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0]};
    FanRay ray{{0.0f, kCameraHeight, kCameraBack}, {}};
    for (int a = 0; a < 3; ++a) ray.direction[a] = f[a] + r[a] * sx * tan_half * aspect - u[a] * sy * tan_half;
    Normalise(ray.direction);
    return ray;
  }

  static void Normalise(float (&v)[3]) {
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (float& c : v) c /= length;
  }
};

}  // namespace vellura

#pragma once
// What the screen adaptation components share: the design aspect the game is
// laid out for, and the one-time camera lookup of the two resize components.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace vellura::ScreenFit {

// Width over height of the portrait layout (9:16).
inline constexpr float kDesignAspect = 0.5625f;

// W / H of the screen, in floats.
inline float Aspect(const Screen& screen) {
  return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

// `target`, or, while it is none, the camera on `self`'s own object (kept in `target`).
inline Camera* TargetCamera(Ref<Camera>& target, const Component& self) {
  if (!target) target = self.gameObject().GetComponent<Camera>();
  return target.get();
}

// True, storing the size, when the screen is not the size last seen; the first call is always true.
inline bool CheckUpdateScreenSize(const Screen& screen, int& pre_w, int& pre_h) {
  if (screen.width == pre_w && screen.height == pre_h) return false;
  pre_w = screen.width;
  pre_h = screen.height;
  return true;
}

}  // namespace vellura::ScreenFit

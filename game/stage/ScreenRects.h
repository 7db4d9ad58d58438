#pragma once
// Where the things of a stage show on screen, for the checks that a stage reads
// on every screen shape: rectangles [x, y, w, h] in screen pixels, bottom-left
// origin, the same pixels as the controls in the state dump. A collider gives the
// ground it covers, where a line would meet it, as the camera shows the ground:
// the camera looks down at an angle, and a tower's height drawn over the field
// behind it is no overlap on the field. A label gives the letters as the font
// lays them.
#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"

namespace vellura {

class Camera;
class Collider;
class Font;
class GameObject;

class ScreenRects {
 public:
  ScreenRects(const Camera& camera, Font* font) : camera_(camera), font_(font) {}

  // The bounds of the ground under the collider's world box; null without one.
  nlohmann::json OfCollider(const GameObject& object) const;
  // The bounds of every live collider on and below `object` together; null without one.
  nlohmann::json OfColliders(const GameObject& object) const;
  // The bounds of every label shown below `object`; null when none is shown.
  nlohmann::json OfLabels(const GameObject& object) const;
  // {"name", "rect"} of every collider below `scenery`, in scene order.
  nlohmann::json OfScenery(const GameObject& scenery) const;

 private:
  // Grows to hold each world point as the camera shows it.
  class Bounds {
   public:
    void Add(const Vector2& pixel);
    nlohmann::json ToJson() const;

   private:
    Vector2 min_{0.0f, 0.0f};
    Vector2 max_{0.0f, 0.0f};
    bool empty_ = true;
  };

  void AddCollider(const Collider& collider, Bounds& bounds) const;
  Vector2 Pixel(const Vector3& world) const;

  const Camera& camera_;
  Font* font_;
};

}  // namespace vellura

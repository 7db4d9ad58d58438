#pragma once
// The maths of one camera for one frame: where it stands, what its lens is and
// how big the screen is. Picking, physics rays and the renderer all go through
// this, so a point the player touches is the point the renderer drew there.
//
// Camera space is left-handed like the world: x right, y up, the camera looks
// along +z. Screen points are pixels with the origin at the bottom-left; the z of
// a screen point is the distance in front of the camera, along its forward axis.
#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace vellura {

struct CameraView {
  Vector3 position{0.0f, 0.0f, 0.0f};
  Quaternion rotation;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the visible height, in world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float screenWidth = 1080.0f;  // pixels
  float screenHeight = 1920.0f;

  float aspect() const { return screenHeight > 0.0f ? screenWidth / screenHeight : 1.0f; }

  // A ray from the near plane through the pixel, along the view direction for an
  // orthographic camera and away from the eye for a perspective one.
  Ray ScreenPointToRay(Vector2 pixels) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The world point at `pixels` and distance `screen.z` in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

  // World to camera space (scale of the camera's object is ignored).
  glm::mat4 ViewMatrix() const;
  // Camera space to OpenGL clip space (depth -1 at the near plane, +1 at the far).
  glm::mat4 ProjectionMatrix() const;

 private:
  // Half extents of the view at distance 1 (perspective) or of the box (orthographic).
  Vector2 HalfExtents() const;
  Vector2 PixelsToNdc(Vector2 pixels) const;
};

}  // namespace vellura

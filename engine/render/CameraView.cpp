/*
 * Converts points between screen pixels and the world, and builds the matrices for drawing the
 * same view. Pixels become coordinates from -1 to 1, are scaled by the half extents, then rotated
 * and moved by the camera's pose; WorldToScreenPoint takes those steps backwards.
 */
#include "engine/render/CameraView.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vellura {

namespace {

// Keeps a perspective divide finite for a point in the camera's own plane.
float SafeDepth(float z) {
  // The sign is kept, so a depth of -1e-9 becomes -1e-6 and stays behind the camera, while zero
  // counts as in front.
  constexpr float kMin = 1e-6f;
  if (std::fabs(z) >= kMin) return z;
  return z < 0.0f ? -kMin : kMin;
}

}  // namespace

Vector2 CameraView::HalfExtents() const {
  if (orthographic) return {orthographicSize * aspect(), orthographicSize};
  // With 60 degrees on a 1080 by 1920 screen, t is about 0.577 and the half width about 0.325.
  const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
  return {t * aspect(), t};
}

Vector2 CameraView::PixelsToNdc(Vector2 pixels) const {
  // Pixel 270 of a width of 1080 gives -0.5. Both screen sizes must be non-zero.
  return {pixels.x / screenWidth * 2.0f - 1.0f, pixels.y / screenHeight * 2.0f - 1.0f};
}

Ray CameraView::ScreenPointToRay(Vector2 pixels) const {
  const Vector2 ndc = PixelsToNdc(pixels);
  const Vector2 h = HalfExtents();
  Vector3 origin_local;
  Vector3 direction_local;
  if (orthographic) {
    origin_local = {ndc.x * h.x, ndc.y * h.y, nearClipPlane};
    direction_local = vec::kForward;
  } else {
    const Vector3 through{ndc.x * h.x, ndc.y * h.y, 1.0f};
    // `through` has a z of exactly 1, so this scaling lands on the near plane; normalizing it
    // earlier would break that.
    origin_local = through * nearClipPlane;
    direction_local = through;
  }
  return {position + rotation * origin_local, vec::Normalized(rotation * direction_local)};
}

Vector3 CameraView::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 local = rotation.Inverse() * (world - position);
  const Vector2 h = HalfExtents();
  const float divide = orthographic ? 1.0f : SafeDepth(local.z);
  const Vector2 ndc{local.x / (divide * h.x), local.y / (divide * h.y)};
  // z stays the undivided depth, negative behind the camera, which is what ScreenToWorldPoint
  // needs to reverse this.
  return {(ndc.x + 1.0f) * 0.5f * screenWidth, (ndc.y + 1.0f) * 0.5f * screenHeight, local.z};
}

Vector3 CameraView::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector2 ndc = PixelsToNdc({screen.x, screen.y});
  const Vector2 h = HalfExtents();
  // Perspective extents are for distance 1 and grow with depth, so a z of zero gives the camera's
  // own position.
  const float spread = orthographic ? 1.0f : screen.z;
  const Vector3 local{ndc.x * h.x * spread, ndc.y * h.y * spread, screen.z};
  return position + rotation * local;
}

glm::mat4 CameraView::ViewMatrix() const {
  const glm::mat4 inverse_rotation = glm::mat4_cast(rotation.Inverse().ToGlm());
  // glm::translate multiplies on the right, so a point is first moved by -position and then
  // rotated.
  return glm::translate(inverse_rotation, -position);
}

glm::mat4 CameraView::ProjectionMatrix() const {
  if (orthographic) {
    const Vector2 h = HalfExtents();
    return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

}  // namespace vellura

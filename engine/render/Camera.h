#pragma once
// A camera on a scene object: it looks along its object's forward axis (+z) with
// its object's up as screen up. The renderer draws every enabled camera in order
// of depth; game code picks with the main camera (the enabled one marked main).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraView.h"

namespace vellura {

template <class T>
class TypeBuilder;
class World;

class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& t);

  // The first enabled camera marked main, in the order cameras were enabled; null
  // when there is none.
  static Ref<Camera> Main(World& world);

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float half_height) { orthographicSize_ = half_height; }
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float vertical_degrees) { fieldOfView_ = vertical_degrees; }
  float nearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float farClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  const Color& backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
  bool isMain() const { return main_; }
  void SetMain(bool main) { main_ = main; }

  // Width over height of the world's screen.
  float aspect() const;
  // This frame's view: the object's world pose, the lens and the screen size.
  CameraView View() const;
  // `pixels` from the bottom-left of the world's screen.
  Ray ScreenPointToRay(Vector2 pixels) const { return View().ScreenPointToRay(pixels); }
  Vector3 WorldToScreenPoint(const Vector3& world_point) const { return View().WorldToScreenPoint(world_point); }
  Vector3 ScreenToWorldPoint(const Vector3& screen_point) const { return View().ScreenToWorldPoint(screen_point); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool orthographic_ = false;
  bool main_ = false;
  float orthographicSize_ = 5.0f;
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  float depth_ = 0.0f;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace vellura

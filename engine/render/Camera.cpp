/*
 * Connects a camera component to its world. Enabling puts it in the RenderScene's list and
 * disabling takes it out, so Main, which searches that list, finds enabled cameras only. View
 * gathers the pose, lens and screen size into a CameraView, which does the projection maths.
 */
#include "engine/render/Camera.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace vellura {

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("orthographic_", &Camera::orthographic_)
      .Field("orthographicSize_", &Camera::orthographicSize_)
      .Field("fieldOfView_", &Camera::fieldOfView_)
      .Field("nearClipPlane_", &Camera::nearClipPlane_)
      .Field("farClipPlane_", &Camera::farClipPlane_)
      .Field("depth_", &Camera::depth_)
      .Field("backgroundColor_", &Camera::backgroundColor_)
      .Field("main_", &Camera::main_);
}

Ref<Camera> Camera::Main(World& world) {
  RenderScene* scene = world.TryGet<RenderScene>();
  if (scene == nullptr) return nullptr;
  for (Camera* camera : scene->cameras())
    if (camera->main_) return camera;
  return nullptr;
}

float Camera::aspect() const {
  const Screen& screen = world().screen();
  // A 1080 by 1920 screen gives 0.5625; a height of zero gives 1 instead of dividing by zero.
  return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
}

// The result is a snapshot: moving the camera or resizing the screen afterwards does not alter it.
CameraView Camera::View() const {
  const Screen& screen = world().screen();
  CameraView view;
  view.position = transform().position();
  view.rotation = transform().rotation();
  view.orthographic = orthographic_;
  view.orthographicSize = orthographicSize_;
  view.fieldOfView = fieldOfView_;
  view.nearClipPlane = nearClipPlane_;
  view.farClipPlane = farClipPlane_;
  view.screenWidth = static_cast<float>(screen.width);
  view.screenHeight = static_cast<float>(screen.height);
  return view;
}

void Camera::OnEnable() { world().Get<RenderScene>().AddCamera(*this); }

void Camera::OnDisable() {
  // Without a RenderScene there is no list to leave, so nothing is done.
  if (RenderScene* scene = world().TryGet<RenderScene>()) scene->RemoveCamera(*this);
}

}  // namespace vellura

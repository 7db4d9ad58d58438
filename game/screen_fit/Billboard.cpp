/*
 * Copies the main camera's rotation on each update, looking the camera up anew every time.
 */
#include "game/screen_fit/Billboard.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace vellura {

void Billboard::Update() {
  Ref<Camera> camera = Camera::Main(world());
  if (!camera) return;
  transform().SetRotation(camera->transform().rotation());
}

}  // namespace vellura

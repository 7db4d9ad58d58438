#pragma once
// The camera set of the stage view: the main camera, kept on, through which the
// line drawing casts its pointer rays, and three view cameras kept off.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vellura {

template <class T>
class TypeBuilder;
class Animator;
class Camera;

class CameraControll : public Component {
 public:
  static void Describe(TypeBuilder<CameraControll>& t);

  void Init();
  void ClearAll() { Init(); }
  Ref<Camera> GetMainCamera() const { return main_camera_; }
  Ref<Camera> GetDrawCamera() const { return draw_camera_; }
  Ref<Camera> GetPlayCamera() const { return play_camera_; }
  Ref<Camera> GetResultCamera() const { return result_camera_; }
  // No command is defined: the view cameras have no user yet.
  void ChangeUseCamera(const std::string& /*cmd*/) {}
  // Event of the rig's own animation: back to its resting state.
  void AnimEvent();

  Ref<Camera> main_camera_;
  Ref<Camera> draw_camera_;
  Ref<Camera> play_camera_;
  Ref<Camera> result_camera_;
  Ref<Animator> animator_;
  bool isinit_ = false;
};

}  // namespace vellura

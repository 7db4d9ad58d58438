/*
 * Finds the stage view's four cameras and leaves only the main one switched on. Init fills the
 * references that the getters return and AnimEvent uses, so it has to run first.
 */
#include "game/gameplay/CameraControll.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace vellura {

void CameraControll::Describe(TypeBuilder<CameraControll>& t) { t.Operation("AnimEvent", &CameraControll::AnimEvent); }

void CameraControll::Init() {
  if (isinit_) return;
  GameObject& self = gameObject();
  GameObject& main = self.Child("Use/MainCamera");
  main_camera_ = &main.Require<Camera>();
  main.SetActive(true);
  draw_camera_ = &self.Child("Info/Draw/DrawCamera").Require<Camera>();
  play_camera_ = &self.Child("Info/Play/Look/PlayCamera").Require<Camera>();
  result_camera_ = &self.Child("Info/Result/ResultCamera").Require<Camera>();
  draw_camera_->gameObject().SetActive(false);
  play_camera_->gameObject().SetActive(false);
  result_camera_->gameObject().SetActive(false);
  animator_ = &self.Require<Animator>();
  // Set last, so if a lookup above leaves by an exception, the next call starts the set-up over.
  isinit_ = true;
}

void CameraControll::AnimEvent() { animator_->SetInteger("anim_num", 0); }

}  // namespace vellura

/*
 * Finds the home screen's three areas once, after the buttons and texts are collected, and shows
 * or hides its layers by path on each call.
 */
#include "game/ui/HomeUI.h"

#include "engine/core/GameObject.h"

namespace vellura {

void HomeUI::Init() {
  if (b_ui_setuped) return;
  SetupUI();
  ui_center_ = &gameObject().Child("UI/Canvas/Size/Center");
  ui_right_ = &gameObject().Child("UI/Canvas/Size/Right");
  ui_left_ = &gameObject().Child("UI/Canvas/Size/Left");
}

void HomeUI::SetVisibleWaitScreen(bool active) {
  gameObject().Child("UI/CanvasFront/Size/WaitScreen").SetActive(active);
}

void HomeUI::SetVisibleUI(bool active) { gameObject().Child("UI").SetActive(active); }

}  // namespace vellura

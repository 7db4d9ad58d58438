/*
 * Connects the overlay's buttons to the game. Each button handler goes through Handle, which logs
 * a message, runs an action on the app, the game main or the game mode, and then shows a page
 * below size_. The pop-up handlers pass an empty action, since changing the page is all they do.
 * The references listed in Describe must be set before the handlers run, as they are used without
 * a null test.
 */
#include "game/developer/DebugUI.h"

#include "engine/core/World.h"
#include "game/common/ShowOnlyChild.h"
#include "game/developer/DeveloperFlags.h"
#include "game/flow/App.h"
#include "game/flow/GameMain.h"
#include "game/flow/GameMode.h"

namespace vellura {

void DebugUI::Describe(TypeBuilder<DebugUI>& t) {
  t.Field("app_", &DebugUI::app_)
      .Field("game_main_", &DebugUI::game_main_)
      .Field("game_mode_", &DebugUI::game_mode_)
      .Field("canvas_", &DebugUI::canvas_)
      .Field("size_", &DebugUI::size_)
      .Field("popup_ui1_", &DebugUI::popup_ui1_)
      .Field("popup_ui2_", &DebugUI::popup_ui2_);
  // Scene buttons call these by name, so a string changed here has to change in the scene as well.
  t.Operation("OnOpenPopup1", &DebugUI::OnOpenPopup1);
  t.Operation("OnOpenPopup2", &DebugUI::OnOpenPopup2);
  t.Operation("ClosePopup", &DebugUI::ClosePopup);
  t.Operation("OnRestart", &DebugUI::OnRestart);
  t.Operation("OnBackHome", &DebugUI::OnBackHome);
  t.Operation("OnBackSuccess", &DebugUI::OnBackSuccess);
  t.Operation("OnBackFail", &DebugUI::OnBackFail);
  t.Operation("OnStartDevTop", &DebugUI::OnStartDevTop);
}

void DebugUI::OnEnable() {
  if (!canvas_) {
    gameObject().SetActive(false);
    return;
  }
  // The flag is read only at this moment, so a switch made in DevTop shows the next time the
  // overlay is enabled.
  canvas_->SetActive(world().Get<DeveloperFlags>().display_);
}

void DebugUI::ClearAll() { gameObject().SetActive(false); }

void DebugUI::Init() {
  // A repeated call must not hide a pop-up opened since the first.
  if (isinit_) return;
  isinit_ = true;
  gameObject().Child("Canvas/Size/ButtonSwitch").SetActive(false);
  gameObject().Child("Canvas/Size/Popup").SetActive(false);
}

bool DebugUI::IsShowPopup() const { return popup_ui1_->activeSelf() || popup_ui2_->activeSelf(); }

Ref<GameObject> DebugUI::VisibleChildByName(const std::string& name) {
  // "all" becomes the empty path, for which ShowOnlyChild hides the children and shows none. No
  // keep is passed, so children of size_ that are not pages are hidden too.
  return ShowOnlyChild(*size_, name == "all" ? "" : name);
}

template <class F>
void DebugUI::Handle(const char* message, F&& action, const char* page) {
  // The page is switched last, so it overrides whatever the action did to the pages, and the
  // overlay is on that page when it is next shown.
  log().Info(message);
  action();
  VisibleChildByName(page);
}

void DebugUI::OnOpenPopup1() {
  Handle(
      "ポップアップUI1枚目表示処理", [] {}, "Popup");
}

void DebugUI::OnOpenPopup2() {
  Handle(
      "ポップアップUI2枚目表示処理", [] {}, "Popup2");
}

void DebugUI::ClosePopup() {
  Handle(
      "ポップアップUI終了処理", [] {}, "Buttons");
}

void DebugUI::OnRestart() {
  Handle(
      "リスタートボタン処理", [this] { game_main_->Restart(); }, "Buttons");
}

void DebugUI::OnBackHome() {
  Handle(
      "ホーム画面遷移ボタン処理", [this] { game_mode_->ChangeGameMode("home"); }, "Buttons");
}

void DebugUI::OnBackSuccess() {
  Handle(
      "成功画面遷移ボタン処理", [this] { game_mode_->ChangeGameMode("success"); }, "Buttons");
}

void DebugUI::OnBackFail() {
  Handle(
      "失敗画面遷移ボタン処理", [this] { game_mode_->ChangeGameMode("fail"); }, "Buttons");
}

void DebugUI::OnStartDevTop() {
  Handle(
      "開発用メニュー起動ボタン処理", [this] { app_->ActiveDevTop(); }, "all");
}

}  // namespace vellura

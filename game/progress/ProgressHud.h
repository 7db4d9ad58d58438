#pragma once
// What the player sees of their progress on the in-game user interface, under
// "Canvas/Size" of its object (beside the ProgressBoard it reads):
//   "Hud"     the stage number ("StageText": IDLE, PLAY and both results), the
//             stage select button ("StagesButton": IDLE and both results) and
//             the settings button ("SettingsButton": always);
//   "Result"  on the success screen: the stars won ("Star1".."Star3"), the
//             tries and the rule ("TriesText"), the new best ("BestText"),
//             that a hint cost a star ("HintText");
//   "Panels"  one of "StageSelect", "Settings", "Ending" open at a time, or none.
// Every button named "CloseButton" closes the open panel; so does the
// platform's back (BackGesture). The ending opens by itself over the stage
// that follows the clear of the last stage, once.
//
// Scene form: {"type": "ProgressHud", "won_": "#ffd54f", "not_won_": "#ffffff40"}
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/ui/UIBase.h"

namespace vellura {

class GameObject;
class Image;
class LocalizedText;
class ProgressBoard;

class ProgressHud : public UIBase {
 public:
  static void Describe(TypeBuilder<ProgressHud>& t);

  void Awake() override;
  // After the frame's routines, so a mode entered by one shows in the same frame.
  void LateUpdate() override;

  void OpenPanel(const std::string& name);
  void ClosePanel();
  // The open panel's name, empty when none is.
  std::string OpenPanelName() const;

  Color won_{1.0f, 0.835f, 0.31f, 1.0f};
  Color not_won_{1.0f, 1.0f, 1.0f, 0.25f};

 private:
  void ShowHud(const std::string& mode, int stage);
  void ShowResult(bool shown);
  void OnModeEntered(const std::string& mode);
  void SetActive(const Ref<GameObject>& object, bool active);
  void KeepDrawing(bool drawing);
  // The LocalizedText of a Text of the hud, or null.
  Ref<LocalizedText> Line(const std::string& name) const;

  Ref<ProgressBoard> board_;
  Ref<GameObject> stage_label_;
  Ref<GameObject> stages_button_;
  Ref<GameObject> settings_button_;
  Ref<GameObject> result_;
  Ref<GameObject> panels_;
  std::vector<Ref<Image>> stars_;
  std::string mode_;
};

}  // namespace vellura

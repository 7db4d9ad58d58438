#pragma once
// What every mode screen shares: its owner, the callback it reports its one
// command on, its "UI" child and the button at "UI/Canvas/Size/Center/Button".
// A screen works only while the mode machine shows its object.
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "game/common/Callbacks.h"

namespace vellura {

class Button;
class GameMain;
class GameObject;

class ModeScreen : public Component {
 public:
  void SetInfomation(const CommandCallback& func, Ref<GameMain> main);
  void SetGameMainData(Ref<GameMain> game) { game_main_ = game; }
  Ref<GameMain> GetGameMainData() const { return game_main_; }
  void Init();
  void ClearAll();

  Ref<GameObject> ui() const { return ui_; }
  Ref<Button> button() const { return button_; }

 protected:
  // The command this screen reports (its button and its own ending).
  virtual const char* CallbackCmd() const = 0;
  // Extra set-up of one screen, run once inside Init before the button is wired.
  virtual void InitScreen() {}
  void Report(const std::string& cmd) { callback_(cmd); }
  // True when the primary pointer went down in this frame on nothing of the user
  // interface that takes pointer hits.
  bool PointerWentDown() const;

  Ref<GameMain> game_main_;
  CommandCallback callback_ = NoCommand();
  Ref<GameObject> ui_;
  Ref<Button> button_;
  bool isinit_ = false;

 private:
  void OnButton();
};

}  // namespace vellura

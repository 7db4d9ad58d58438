#pragma once
// The application router: shows exactly one of its children ("GameMain", the
// game; "DevTop", the developer menu) and starts games on the commands the game
// and the developer menu report to it.
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "game/common/Callbacks.h"
#include "game/flow/DeveloperMenu.h"

namespace vellura {

class GameMain;
class GameObject;

class App : public Component {
 public:
  static void Describe(TypeBuilder<App>& t);

  // Called by the boot once the services are up: starts a normal game (or, when a
  // developer asked for it at start, opens the developer menu).
  void Init();
  void StartGame();
  void StartGameDevelopStage(int stage_idx);
  void StartDevTop();
  void ActiveDevTop();

  void CallbackDevTop(const std::string& cmd, int v1);
  void CallbackGame(const std::string& cmd, int arg1);
  void CallbackGameStage(const std::string& cmd, int arg1);

  void StartTitle() {}
  void CallbackTitle(const std::string& cmd);
  void StartDevProgress(const Action& _callback);

  // Hides every child, then shows `child_name` (a name or path) and returns it;
  // null when there is no such child.
  Ref<GameObject> VisibleChildByName(const std::string& child_name);

 private:
  GameMain& FindGameMain() const;
  // VisibleChildByName for a child that must exist.
  GameObject& ShowOnly(const char* child_name);
  // Shows "DevTop" alone and hands it the game main controller.
  DeveloperMenu& ShowDevTop();
};

}  // namespace vellura

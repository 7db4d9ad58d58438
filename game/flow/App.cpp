/*
 * Turns the command strings reported by the game and the developer menu into showing one child and
 * starting it. Each start passes a lambda that brings later commands back to the matching callback
 * method, so control loops: the menu's "stage_dev" starts a developer game, and the game's
 * "devtop" reopens the menu. Init has to run first, because it gives GameMain the router reference
 * through which a finished developer game returns to the menu.
 */
#include "game/flow/App.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/World.h"
#include "game/common/ShowOnlyChild.h"
#include "game/flow/GameMain.h"

namespace vellura {
namespace {

constexpr const char* kGameMain = "GameMain";
constexpr const char* kDevTop = "DevTop";

}  // namespace

GameObject& App::ShowOnly(const char* child_name) {
  Ref<GameObject> shown = VisibleChildByName(child_name);
  if (!shown) throw EngineError("'" + gameObject().Path() + "' has no child '" + child_name + "'");
  return *shown;
}

void App::Describe(TypeBuilder<App>& t) {
  t.Operation("Init", &App::Init);
  t.Operation("StartGame", &App::StartGame);
  t.Operation("StartGameDevelopStage", &App::StartGameDevelopStage);
  t.Operation("StartDevTop", &App::StartDevTop);
  t.Operation("ActiveDevTop", &App::ActiveDevTop);
}

void App::Init() {
  // Set before either start: DeveloperAccess also takes a non-null app_ as the sign that the
  // router has started.
  FindGameMain().app_ = this;
  // A developer asked for the menu at start: the game waits for a stage to be picked.
  if (world().options().developer_menu) {
    StartDevTop();
  } else {
    StartGame();
  }
}

void App::StartGame() {
  Ref<App> self = this;
  ShowOnly(kGameMain).Require<GameMain>().StartGame(
      [self](const std::string& cmd, int arg) { self->CallbackGame(cmd, arg); });
}

void App::StartGameDevelopStage(int stage_idx) {
  Ref<App> self = this;
  ShowOnly(kGameMain).Require<GameMain>().StartDevelopGame(
      stage_idx, [self](const std::string& cmd, int arg) { self->CallbackGameStage(cmd, arg); });
}

void App::StartDevTop() {
  Ref<App> self = this;
  ShowDevTop().StartDevTop([self](const std::string& cmd, int v1) { self->CallbackDevTop(cmd, v1); });
}

// Passes no callback, so the menu keeps the one from its last StartDevTop; before any, its
// commands go nowhere.
void App::ActiveDevTop() { ShowDevTop(); }

DeveloperMenu& App::ShowDevTop() {
  DeveloperMenu& dev_top = *RequireInterface<DeveloperMenu>(ShowOnly(kDevTop));
  dev_top.SetGameData(&FindGameMain());
  return dev_top;
}

GameMain& App::FindGameMain() const { return gameObject().Child(kGameMain).Require<GameMain>(); }

void App::CallbackDevTop(const std::string& cmd, int v1) {
  if (cmd == "start") {
    StartGame();
  } else if (cmd == "stage_dev") {
    StartGameDevelopStage(v1);
  }
  // "title", "map_capture" and anything else: nothing.
}

void App::CallbackGame(const std::string& cmd, int /*arg1*/) {
  if (cmd == "start") {
    StartGame();
  } else if (cmd == "restart" || cmd == "clear" || cmd == "gameover") {
    // GameMain repeats whichever start it remembered last, so a developer stage restarts as that
    // stage, not as a normal game.
    FindGameMain().Restart();
  } else if (cmd == "devtop") {
    StartDevTop();
  }
}

void App::CallbackGameStage(const std::string& cmd, int arg1) { CallbackGame(cmd, arg1); }

void App::CallbackTitle(const std::string& /*cmd*/) { StartGame(); }

void App::StartDevProgress(const Action& /*_callback*/) {}

Ref<GameObject> App::VisibleChildByName(const std::string& child_name) {
  return ShowOnlyChild(gameObject(), child_name);
}

}  // namespace vellura

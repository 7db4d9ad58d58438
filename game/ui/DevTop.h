#pragma once
// The developer menu panel (child "DevTop" of the router): starts any stage
// directly. The router hands it the game main controller and a callback that
// takes "stage_dev" with the stage number.
#include "engine/core/Ref.h"
#include "game/flow/Callbacks.h"
#include "game/ui/UIBase.h"

namespace vellura {

class GameMain;

class DevTop : public UIBase {
 public:
  void SetGameData(Ref<GameMain> game) { game_main_ = game; }
  Ref<GameMain> GetGameData() const { return game_main_; }
  void StartDevTop(const CommandIntCallback& callback);
  void AddStageIndex() { ++stage_index_; }
  int GetStageIndex() const { return stage_index_; }

  const CommandIntCallback& callback() const { return callback_; }

 private:
  int stage_index_ = 0;
  CommandIntCallback callback_ = NoCommandInt();
  Ref<GameMain> game_main_;
};

}  // namespace vellura

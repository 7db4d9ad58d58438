#pragma once
// The command callback that every AnimCallbackEvent of a world shares; it does
// nothing unless something replaces it.
#include "engine/core/WorldService.h"
#include "game/common/Callbacks.h"

namespace vellura {

class AnimCommandChannel : public WorldService {
 public:
  explicit AnimCommandChannel(World& world) : WorldService(world) {}
  CommandCallback callback_cmd = NoCommand();
};

}  // namespace vellura

/*
 * Exposes three operations by name; commands go through the world's shared channel, while integer
 * events go to the instance's own callback.
 */
#include "game/flow/AnimCallbackEvent.h"

#include "engine/core/World.h"
#include "game/flow/AnimCommandChannel.h"

namespace vellura {

void AnimCallbackEvent::Describe(TypeBuilder<AnimCallbackEvent>& t) {
  t.Operation("CallEvent", &AnimCallbackEvent::CallEvent);
  t.Operation("CallCommand", &AnimCallbackEvent::CallCommand);
  t.Operation("CloseSelf", &AnimCallbackEvent::CloseSelf);
}

CommandCallback& AnimCallbackEvent::CallbackCmd(World& world) { return world.Get<AnimCommandChannel>().callback_cmd; }

void AnimCallbackEvent::CallCommand(const std::string& cmd) {
  // Runs from a copy, so a handler that replaces the shared callback does not destroy itself
  // mid-call.
  const CommandCallback handler = CallbackCmd(world());
  handler(cmd);
}

void AnimCallbackEvent::CloseSelf() { gameObject().SetActive(false); }

}  // namespace vellura

#pragma once
// A target for animation events: CallEvent(n) and CallCommand(cmd) pass on to
// callbacks, CloseSelf hides the object that carries this component.
#include <functional>
#include <string>

#include "engine/core/ComponentType.h"
#include "game/common/Callbacks.h"

namespace vellura {

class AnimCallbackEvent : public Component {
 public:
  using IntCallback = std::function<void(int)>;

  static void Describe(TypeBuilder<AnimCallbackEvent>& t);

  void SetCallback(const IntCallback& _callback) { callback = _callback; }
  void CallEvent(int n) { callback(n); }
  void CallCommand(const std::string& cmd);
  void CloseSelf();

  // The command callback shared by every instance in this world.
  static CommandCallback& CallbackCmd(World& world);

  IntCallback callback = [](int) {};
};

}  // namespace vellura

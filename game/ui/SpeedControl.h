#pragma once
// The fast-forward button: each press runs the game faster, 1x, 2x, 3x and back
// to 1x. Game time itself speeds up (flights, waits and animations with it), so
// everything plays as at 1x, only sooner. The speed is kept by the world's clock
// and so lasts from stage to stage until the game is closed. Each text below it
// (the clear "Label" that names the icon, "SPEED {n}x", and the factor drawn on
// the icon, "{n}x") shows the speed as "{n}" of its LocalizedText's key.
//
// Scene form: {"type": "SpeedControl"} beside a Button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vellura {

template <class T>
class TypeBuilder;
class LocalizedText;

class SpeedControl : public Component {
 public:
  static constexpr int MAX_SPEED = 3;

  static void Describe(TypeBuilder<SpeedControl>& t);

  void Awake() override;
  void OnEnable() override;
  // The next speed, after MAX_SPEED back to 1.
  void Press();

 private:
  void Show();

  std::vector<Ref<LocalizedText>> labels_;
};

}  // namespace vellura

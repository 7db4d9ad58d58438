#pragma once
// The full-screen fade overlay ("Canvas/Size/Fade" below the mode machine). Its
// first activation only sets it up and hides it; each later activation plays the
// fade in `mode_`, whose closing animation event calls EndAnim. A fade cut off by
// hiding the game (the developer menu returning) ends there, as if it had played
// out: its closing event can no longer fire.
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace vellura {

class Animator;
class Image;

class Fade : public Component {
 public:
  enum class FADE_TYPE : int32_t { NONE = 0, FADE_IN = 1, FADE_OUT = 2, FADE_OUTIN = 3 };

  static void Describe(TypeBuilder<Fade>& t);

  void OnEnable() override;
  void OnDisable() override;
  void ChangeEnd(bool flg) { is_end_ = flg; }
  bool IsEnd() const { return is_end_; }
  void EndAnim();

  FADE_TYPE mode_ = FADE_TYPE::NONE;
  bool is_debug_ = false;  // set in the scene; the game does not read it

 private:
  bool is_end_ = false;
  bool playing_ = false;  // a fade started by an activation has not ended
  Ref<Image> fade_;
  Ref<Animator> animator_;
};

}  // namespace vellura

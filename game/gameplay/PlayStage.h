#pragma once
// The stage view as the gameplay controllers see it: it holds them all, and
// each finds the others through it. The stage view implements it.
#include "engine/core/Ref.h"

namespace vellura {

class CameraControll;
class CharacterControll;
class HelicopterControll;

class PlayStage {
 public:
  virtual Ref<CameraControll> GetCamera() const = 0;
  virtual Ref<HelicopterControll> GetHelicopter() const = 0;
  virtual Ref<CharacterControll> GetCharacter() const = 0;

 protected:
  ~PlayStage() = default;
};

}  // namespace vellura

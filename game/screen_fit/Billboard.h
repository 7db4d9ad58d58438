#pragma once
// Turns its object to face the same way as the main camera, every frame; the
// position stays. Without a main camera it does nothing.
//
// Scene form: {"type": "Billboard"}
#include "engine/core/ComponentType.h"

namespace vellura {

class Billboard : public Component {
 public:
  void Update() override;
};

}  // namespace vellura

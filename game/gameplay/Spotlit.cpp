/*
 * Exposes the spot's offset and radius as named fields and derives its centre from the object's
 * current position.
 */
#include "game/gameplay/Spotlit.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace vellura {

void Spotlit::Describe(TypeBuilder<Spotlit>& t) {
  t.Field("offset_", &Spotlit::offset_).Field("radius_", &Spotlit::radius_);
}

// The offset is added unrotated: position (2, 1, 5) with offset (0, 4, 0) gives (2, 5, 5).
Vector3 Spotlit::Centre() const { return gameObject().transform().position() + offset_; }

}  // namespace vellura

/*
 * Keeps one inverse, keyed by the transform's address; the returned reference changes with the
 * next call for another transform.
 */
#include "engine/core/InverseCache.h"

#include <glm/matrix.hpp>

#include "engine/core/Transform.h"

namespace vellura {

const glm::mat4& InverseCache::InverseOf(const Transform& transform) {
  if (of_ != &transform) {
    inverse_ = glm::inverse(transform.localToWorldMatrix());
    of_ = &transform;
  }
  return inverse_;
}

}  // namespace vellura

/*
 * Moves a patrol back and forth between two ground points, with a rail stretched between them.
 */
#include "game/gameplay/PatrolHazard.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vellura {

void PatrolHazard::Describe(TypeBuilder<PatrolHazard>& /*t*/) {}

float PatrolHazard::ShowPhase(float phase) {
  // Phases 0.25 and 0.75 both give 0.5: halfway, once going out and once coming back.
  const float along = phase < 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase;
  transform().SetPositionAndRotation(vec::Lerp(From(), To(), along), Heading());
  Transform& rail = gameObject().Child("Rail").transform();
  const Vector3 scale = rail.localScale();
  rail.SetLocalScale({vec::Distance(From(), To()), scale.y, scale.z});
  const Vector3 middle = vec::Lerp(From(), To(), 0.5f);
  // The rail is a child and has just moved with the patrol, so it is put back at the middle
  // afterwards.
  rail.SetPosition({middle.x, rail.position().y, middle.z});
  return along;
}

}  // namespace vellura

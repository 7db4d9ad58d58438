/*
 * Recomputes the camera's orthographic size from the screen's aspect at start and in every
 * LateUpdate, and writes it only when it has changed by more than a small tolerance.
 */
#include "game/screen_fit/OrthographicResize.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/screen_fit/ScreenFit.h"

namespace vellura {
namespace {

// Smaller changes are rounding noise; writing them would only churn the camera.
constexpr float kSizeTolerance = 0.0001f;

}  // namespace

void OrthographicResize::Describe(TypeBuilder<OrthographicResize>& t) {
  t.Field("size", &OrthographicResize::size)
      .Field("target_camera", &OrthographicResize::target_camera)
      .Field("aspect", &OrthographicResize::aspect)
      .Field("maxAspect", &OrthographicResize::maxAspect);
}

void OrthographicResize::Start() { Apply(); }

void OrthographicResize::LateUpdate() { Apply(); }

float OrthographicResize::CalcSize() {
  float a = ScreenFit::Aspect(world().screen());
  if (a > maxAspect) a = maxAspect;
  aspect = a;
  // The visible width goes with size times aspect, so dividing by the aspect holds it steady. With
  // size 5, an aspect of 0.5 gives 5 * 0.5625 / 0.5 = 5.625.
  return size * ScreenFit::kDesignAspect / a;
}

void OrthographicResize::Apply() {
  Camera* camera = ScreenFit::TargetCamera(target_camera, *this);
  if (camera == nullptr) return;
  const float wanted = CalcSize();
  if (std::fabs(wanted - camera->orthographicSize()) > kSizeTolerance) camera->SetOrthographicSize(wanted);
}

}  // namespace vellura

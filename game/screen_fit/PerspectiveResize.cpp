#include "game/screen_fit/PerspectiveResize.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/screen_fit/ScreenFit.h"

namespace vellura {
namespace {

constexpr float kPi = 3.1415927f;
// Screens at least this wide keep the authored field of view.
constexpr float kKeepFovAspect = 0.7f;

}  // namespace

void PerspectiveResize::Describe(TypeBuilder<PerspectiveResize>& t) {
  t.Field("fov", &PerspectiveResize::fov)
      .Field("target_camera", &PerspectiveResize::target_camera)
      .Field("aspect", &PerspectiveResize::aspect);
}

void PerspectiveResize::Start() { Apply(); }

void PerspectiveResize::LateUpdate() { Apply(); }

float PerspectiveResize::CalcFov() {
  const float a = ScreenFit::Aspect(world().screen());
  aspect = a;
  if (a > kKeepFovAspect) return fov;
  const float s = ScreenFit::kDesignAspect / a * std::sin(fov / 2.0f * kPi / 180.0f);
  // Narrower than 0.5625 x sin(fov / 2) (0.28125 at 60 degrees): no angle has that sine.
  if (!(s < 1.0f)) return kMaxFov;
  return std::fmin(2.0f * std::asin(s) * 180.0f / kPi, kMaxFov);
}

void PerspectiveResize::Apply() {
  Camera* camera = ScreenFit::TargetCamera(target_camera, *this);
  if (camera == nullptr) return;
  const float wanted = CalcFov();
  if (wanted != camera->fieldOfView()) camera->SetFieldOfView(wanted);
}

}  // namespace vellura

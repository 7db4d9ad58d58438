/*
 * Turns a screen size into pixels per canvas unit. Awake only reports bad authored values; the
 * fallbacks are applied at each computation, so values set later are covered too.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace vellura {
namespace {

// A NaN component fails the comparison and counts as invalid.
bool ValidReference(const Vector2& reference) { return reference.x > 0.0f && reference.y > 0.0f; }

}  // namespace

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& t) {
  t.Field("referenceResolution_", &CanvasScaler::referenceResolution_);
  t.Field("matchWidthOrHeight_", &CanvasScaler::matchWidthOrHeight_);
}

void CanvasScaler::Awake() {
  if (!ValidReference(referenceResolution_))
    log().Error(DebugName() + ": referenceResolution_ must be positive; using 1080 x 1920");
  // Written as a negated range test so that NaN is reported as well.
  if (!(matchWidthOrHeight_ >= 0.0f && matchWidthOrHeight_ <= 1.0f))
    log().Error(DebugName() + ": matchWidthOrHeight_ " + std::to_string(matchWidthOrHeight_) +
                " is outside 0..1; using the nearest end");
}

float CanvasScaler::ScaleFactor(const Vector2& screen) const {
  const Vector2 reference = ValidReference(referenceResolution_) ? referenceResolution_ : kDefaultReference;
  return ScaleFor(screen, reference, matchWidthOrHeight_);
}

float CanvasScaler::ScaleFor(const Vector2& screen, const Vector2& reference, float match) {
  // NaN compares false both ways: it ends up as 0, the width.
  const float m = match >= 0.0f ? std::min(match, 1.0f) : 0.0f;
  const float log_width = std::log2(screen.x / reference.x);
  const float log_height = std::log2(screen.y / reference.y);
  // For a 2160 x 1920 screen and a 1080 x 1920 reference the logs are 1 and 0: match 0 gives 2,
  // match 1 gives 1, and 0.5 gives about 1.41.
  return std::exp2(log_width + (log_height - log_width) * m);
}

}  // namespace vellura

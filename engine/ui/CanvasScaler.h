#pragma once
// Scales a canvas so that a layout made for the reference resolution fits the
// real screen. The scale blends, in log space, the width ratio and the height
// ratio: scale = 2^lerp(log2(W / refW), log2(H / refH), matchWidthOrHeight_), so
// 0 keeps the reference width across the screen, 1 the reference height.
//
// Scene form: {"type": "CanvasScaler", "referenceResolution_": [1080, 1920],
//              "matchWidthOrHeight_": 0.5}
// A match outside 0..1 or a reference size that is not positive is logged once
// when the scaler wakes; the scale then uses the nearest valid value (a clamped
// match, the default reference size) and the authored value stays as written.
#include "engine/core/ComponentType.h"
#include "engine/math/Vector.h"

namespace vellura {

class CanvasScaler : public Component {
 public:
  static void Describe(TypeBuilder<CanvasScaler>& t);
  static constexpr Vector2 kDefaultReference{1080.0f, 1920.0f};

  void Awake() override;

  const Vector2& referenceResolution() const { return referenceResolution_; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetReferenceResolution(const Vector2& v) { referenceResolution_ = v; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

  // Canvas units to pixels on a `screen` (pixels) with this scaler's values.
  float ScaleFactor(const Vector2& screen) const;
  // The blend itself; `match` is clamped to 0..1.
  static float ScaleFor(const Vector2& screen, const Vector2& reference, float match);

 private:
  Vector2 referenceResolution_ = kDefaultReference;
  float matchWidthOrHeight_ = 0.0f;
};

}  // namespace vellura

#pragma once
// Sizes its user-interface rectangle to one of the four bands outside the safe
// area (above, below, left or right of it), in the root canvas's reference units,
// so it can fill the band beside a notch. Works only in frames in which the screen
// size changed.
//
// Scene form: {"type": "SafeSpace", "safeAreaType": "Top"}   ("Top", "Bottom",
// "Left", "Right" or 0..3) on an object with a RectTransform below a canvas with
// a CanvasScaler.
#include "engine/core/ComponentType.h"
#include "engine/core/FieldCodec.h"
#include "engine/math/Vector.h"

namespace vellura {

class CanvasScaler;
class World;

namespace Lib {

class SafeSpace : public Component {
 public:
  enum class SafeAreaType { Top = 0, Bottom = 1, Left = 2, Right = 3 };

  static void Describe(TypeBuilder<SafeSpace>& t);

  void Update() override;

  // False when the screen is the size seen last; otherwise stores it and returns true.
  bool CheckUpdateScreenSize();

  // The band of `type` in pixels: Top and Bottom are (safe width, band height),
  // Left and Right (band width, safe height); any other value (0, 0).
  static Vector2 GetSize(const World& world, SafeAreaType type);
  // GetSize as a fraction of the screen.
  static Vector2 GetSizeScale(const World& world, SafeAreaType type);
  // GetSizeScale times the scaler's reference resolution; with no scaler, times the screen.
  static Vector2 GetSizeScaledByCanvasScale(const World& world, const CanvasScaler* canvasScaler, SafeAreaType type);

  SafeAreaType safeAreaType = SafeAreaType::Top;
  int pre_w = 0;
  int pre_h = 0;
};

}  // namespace Lib

// Scene files name the band ("Top") or give its number.
template <>
struct FieldCodec<Lib::SafeSpace::SafeAreaType> {
  static void Read(const Json& j, Lib::SafeSpace::SafeAreaType& v, ReadContext& ctx);
  static Json Write(Lib::SafeSpace::SafeAreaType v);
};

}  // namespace vellura

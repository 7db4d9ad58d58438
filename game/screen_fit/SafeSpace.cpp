/*
 * Measures the band between one screen edge and the safe area, and gives its rectangle that size.
 * On a new screen size, Update runs a chain of three steps: GetSize yields pixels, GetSizeScale
 * turns them into fractions of the screen, and GetSizeScaledByCanvasScale multiplies those by the
 * canvas's reference resolution. The codec at the end converts the band's scene value to and from
 * the enum.
 */
#include "game/screen_fit/SafeSpace.h"

#include <array>
#include <string_view>

#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/screen_fit/ScreenFit.h"
#include "game/screen_fit/SimpleSafeArea.h"
#include "game/ui/RectTransformUtil.h"

namespace vellura {
namespace Lib {

void SafeSpace::Describe(TypeBuilder<SafeSpace>& t) {
  t.Field("safeAreaType", &SafeSpace::safeAreaType).Field("pre_w", &SafeSpace::pre_w).Field("pre_h", &SafeSpace::pre_h);
}

bool SafeSpace::CheckUpdateScreenSize() { return ScreenFit::CheckUpdateScreenSize(world().screen(), pre_w, pre_h); }

Vector2 SafeSpace::GetSize(const World& world, SafeAreaType type) {
  const Rect safe = SimpleSafeArea::GetSafeArea(world);
  const auto w = static_cast<float>(world.screen().width);
  const auto h = static_cast<float>(world.screen().height);
  switch (type) {
    // The safe area's y counts from the bottom, so the top band is what remains above its upper
    // edge: a height of 2000 with y 100 and a safe height of 1800 leaves 2000 - 1900 = 100.
    case SafeAreaType::Top: return {safe.width, h - (safe.y + safe.height)};
    case SafeAreaType::Bottom: return {safe.width, safe.y};
    case SafeAreaType::Left: return {safe.x, safe.height};
    case SafeAreaType::Right: return {w - (safe.x + safe.width), safe.height};
  }
  return {0.0f, 0.0f};
}

Vector2 SafeSpace::GetSizeScale(const World& world, SafeAreaType type) {
  const Vector2 size = GetSize(world, type);
  return {size.x / static_cast<float>(world.screen().width), size.y / static_cast<float>(world.screen().height)};
}

Vector2 SafeSpace::GetSizeScaledByCanvasScale(const World& world, const CanvasScaler* canvasScaler, SafeAreaType type) {
  const Vector2 scale = GetSizeScale(world, type);
  // Each axis is scaled by itself: a band of 100 pixels on a screen 2000 high is 0.05, which is 96
  // units at a reference height of 1920.
  const Vector2 units = canvasScaler != nullptr ? canvasScaler->referenceResolution()
                                                : Vector2{static_cast<float>(world.screen().width),
                                                          static_cast<float>(world.screen().height)};
  return {scale.x * units.x, scale.y * units.y};
}

void SafeSpace::Update() {
  if (!CheckUpdateScreenSize()) return;
  Ref<RectTransform> rect = GetComponent<RectTransform>();
  if (!rect) return;
  Ref<CanvasScaler> scaler = RectTransformUtil::GetRootCanvasScaler(*rect);
  if (!scaler) return;
  rect->SetSizeDelta(GetSizeScaledByCanvasScale(world(), scaler.get(), safeAreaType));
}

}  // namespace Lib

namespace {

// The order must match the enum's numbers, because Read casts an index of this table to the enum
// and Write uses the enum as the index.
constexpr std::array<std::string_view, 4> kTypeNames = {"Top", "Bottom", "Left", "Right"};

}  // namespace

void FieldCodec<Lib::SafeSpace::SafeAreaType>::Read(const Json& j, Lib::SafeSpace::SafeAreaType& v, ReadContext& ctx) {
  using Type = Lib::SafeSpace::SafeAreaType;
  if (j.is_string()) {
    for (size_t i = 0; i < kTypeNames.size(); ++i)
      if (j.get<std::string>() == kTypeNames[i]) {
        v = static_cast<Type>(i);
        return;
      }
    ThrowFieldError(ctx, "expected \"Top\", \"Bottom\", \"Left\" or \"Right\"");
  }
  const int n = ReadInteger<int>(j, ctx);
  if (n < 0 || n >= static_cast<int>(kTypeNames.size())) ThrowFieldError(ctx, "expected a band 0..3");
  v = static_cast<Type>(n);
}

Json FieldCodec<Lib::SafeSpace::SafeAreaType>::Write(Lib::SafeSpace::SafeAreaType v) {
  const auto i = static_cast<size_t>(v);
  // A value beyond the table has no name, so it is written as its number.
  return i < kTypeNames.size() ? Json(std::string(kTypeNames[i])) : Json(static_cast<int>(v));
}

}  // namespace vellura

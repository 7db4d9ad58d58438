#pragma once
// Draws its object's mesh holder in one colour. Lit surfaces take the scene's
// light; unlit ones show the colour as it is (markers, lines). A colour with
// alpha below 1 is drawn blended, after the opaque surfaces. `shadow_` casts the
// object's shape onto the ground along the light; `pattern_` paints a pattern
// over the colour (the ground's lawn); `outline_` draws a rim behind the shape
// (Outline).
//
// Kept small on purpose: every point of a drawn line carries one.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Outline.h"
#include "engine/render/SurfacePattern.h"

namespace vellura {

template <class T>
class TypeBuilder;
class MeshFilter;
class RenderScene;

class MeshRenderer : public Component {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& t);

  const Color& color() const { return color_; }
  void SetColor(const Color& color) {
    color_ = color;
    Changed();
  }
  bool lit() const { return lit_; }
  void SetLit(bool lit) {
    lit_ = lit;
    Changed();
  }
  bool shadow() const { return shadow_; }
  void SetShadow(bool shadow) {
    shadow_ = shadow;
    Changed();
  }
  const Outline& outline() const { return outline_; }
  void SetOutline(const Outline& outline) {
    outline_ = outline;
    Changed();
  }
  SurfacePattern pattern() const { return pattern_; }
  void SetPattern(SurfacePattern pattern) {
    pattern_ = pattern;
    Changed();
  }

  // The mesh holder on the same object, looked up until there is one. Components
  // die only with their object, so once found it lives as long as this renderer.
  MeshFilter* filter();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderScene;

  static constexpr uint8_t kNoFilter = UINT8_MAX;  // not found yet

  // Tells the draw list, which may keep the object's drawing from the last frame.
  void Changed();

  // Small fields first: they fit in the padding at the end of Component.
  bool lit_ = true;
  bool shadow_ = false;
  SurfacePattern pattern_ = SurfacePattern::kNone;
  Outline outline_;
  uint8_t filter_at_ = kNoFilter;  // the mesh holder's place among the object's components
  uint32_t slot_ = 0;              // place in the render scene's list while enabled
  Color color_;
};

template <>
struct FieldCodec<SurfacePattern> {
  static void Read(const Json& j, SurfacePattern& v, ReadContext& ctx);
  static Json Write(SurfacePattern v);
};

}  // namespace vellura

/*
 * Connects a mesh component to the draw list: enabling adds it to the world's RenderScene,
 * disabling takes it out, and setters report changes through the owning object. The codec at the
 * end turns surface patterns into names and back for JSON.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderScene.h"

namespace vellura {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
  t.Field("color_", &MeshRenderer::color_)
      .Field("lit_", &MeshRenderer::lit_)
      .Field("shadow_", &MeshRenderer::shadow_)
      .Field("pattern_", &MeshRenderer::pattern_)
      .Field("outline_", &MeshRenderer::outline_);
}

void MeshRenderer::Changed() { gameObject().NoteDrawnChange(); }

MeshFilter* MeshRenderer::filter() {
  const ComponentList& components = gameObject().components();
  if (filter_at_ == kNoFilter) {
    // Places stop at 254, so the cast to one byte keeps the value and cannot yield kNoFilter
    // itself. A fruitless search stores nothing, so the next call searches again.
    for (size_t i = 0; i < components.size() && i < kNoFilter; ++i) {
      if (dynamic_cast<MeshFilter*>(components[i]) != nullptr) {
        filter_at_ = static_cast<uint8_t>(i);
        break;
      }
    }
    if (filter_at_ == kNoFilter) return nullptr;
  }
  return static_cast<MeshFilter*>(components[filter_at_]);
}

void MeshRenderer::OnEnable() { world().Get<RenderScene>().AddRenderer(*this); }

void MeshRenderer::OnDisable() {
  if (RenderScene* scene = world().TryGet<RenderScene>()) scene->RemoveRenderer(*this);
}

void FieldCodec<SurfacePattern>::Read(const Json& j, SurfacePattern& v, ReadContext& ctx) {
  if (!j.is_string()) ThrowFieldError(ctx, "expected a pattern name such as \"lawn\"");
  const auto pattern = SurfacePatternFromName(j.get<std::string>());
  // The names in brackets are written out by hand, so a new pattern has to be added here too.
  if (!pattern) ThrowFieldError(ctx, "unknown pattern '" + j.get<std::string>() + "' (none, lawn, paving)");
  v = *pattern;
}

Json FieldCodec<SurfacePattern>::Write(SurfacePattern v) { return std::string(SurfacePatternName(v)); }

}  // namespace vellura

/*
 * Lists a label's fields by name and keeps the label in its world's RenderScene from enable to
 * disable.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace vellura {

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
  t.Field("text_", &TextMesh::text_)
      .Field("color_", &TextMesh::color_)
      .Field("outline_", &TextMesh::outline_)
      .Field("size_", &TextMesh::size_)
      .Field("anchor_", &TextMesh::anchor_);
}

void TextMesh::OnEnable() { world().Get<RenderScene>().AddText(*this); }

void TextMesh::OnDisable() {
  // Unlike OnEnable, this copes with a world that has no RenderScene: there is then no list to
  // leave.
  if (RenderScene* scene = world().TryGet<RenderScene>()) scene->RemoveText(*this);
}

}  // namespace vellura

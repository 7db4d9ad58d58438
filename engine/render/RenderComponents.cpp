/*
 * Registers the render components with the shared ComponentRegistry, pairing each class with the
 * text name it is known by.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace vellura {

void RegisterRenderComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<Camera>("Camera");
  registry.Add<MeshFilter>("MeshFilter");
  registry.Add<MeshRenderer>("MeshRenderer");
  registry.Add<TextMesh>("TextMesh");
}

}  // namespace vellura

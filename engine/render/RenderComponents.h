#pragma once
// Makes the render components known to scene files and AddComponent:
// Camera, MeshFilter, MeshRenderer, TextMesh. Safe to call more than once.
namespace vellura {

void RegisterRenderComponents();

}  // namespace vellura

#pragma once
// The GLSL ES 3.00 sources of the backend; the same text compiles for OpenGL ES
// 3.0 on the desktop and for WebGL 2.
namespace vellura::shaders {

// Instanced meshes in one colour, lit by one directional light or unlit, with an
// optional ground pattern; surfaces near the ground take the shadow mask.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Shadow casters flattened onto the ground along the light, into the shadow mask.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Quads that sample the font atlas (a distance field): world labels and the 2D layer.
extern const char* const kAtlasVertex;
extern const char* const kAtlasFragment;

// Attribute locations shared by the sources and the backend.
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;  // meshes
inline constexpr unsigned kUv = 1;      // atlas quads
inline constexpr unsigned kModel = 2;   // four columns: 2..5
inline constexpr unsigned kColor = 6;
inline constexpr unsigned kOutline = 7;  // atlas quads

// Texture units.
inline constexpr int kAtlasUnit = 0;
inline constexpr int kShadowMaskUnit = 1;

}  // namespace vellura::shaders

/*
 * Holds the GLSL text of three vertex and fragment pairs: lit meshes, their flattened shadows, and
 * textured quads. The mesh and shadow vertex shaders read the same per-instance matrix at
 * locations 2 to 5, so one instance layout feeds both. The mesh fragment shader samples the mask
 * by screen position, which lines up only if the mask was drawn earlier with the same view and
 * projection. It applies the pattern first, then light, then shadow. The location numbers must be
 * kept equal to the constants in GlShaders.h by hand.
 */
#include "engine/render/gl/GlShaders.h"

namespace vellura::shaders {

// The text starts right after the opening parenthesis because #version must be on the first line.
// A model scaled by (2, 1, 1) has the cofactor columns (1, 0, 0), (0, 2, 0) and (0, 0, 2), so the
// normal (1, 1, 0) becomes (1, 2, 0), the direction of the inverse transpose's (0.5, 1, 0). A
// mirroring model has a negative determinant, which would turn the cofactor result around;
// `handedness` turns it back. The normal leaves here at any length, and the fragment shader
// normalises it.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_model0;
layout(location = 3) in vec4 a_model1;
layout(location = 4) in vec4 a_model2;
layout(location = 5) in vec4 a_model3;
layout(location = 6) in vec4 a_color;
uniform mat4 u_view_projection;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_color;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  vec4 world = model * vec4(a_position, 1.0);
  gl_Position = u_view_projection * world;
  v_world = world.xyz;
  // The cofactor matrix turns normals like the inverse transpose, up to a scale
  // that normalising removes, and stays finite for a flattened object.
  vec3 m0 = a_model0.xyz, m1 = a_model1.xyz, m2 = a_model2.xyz;
  mat3 cofactor = mat3(cross(m1, m2), cross(m2, m0), cross(m0, m1));
  float handedness = dot(m0, cross(m1, m2)) < 0.0 ? -1.0 : 1.0;
  v_normal = handedness * (cofactor * a_normal);
  v_color = a_color;
}
)";

// highp: world positions far from the origin still give the pattern exact cells.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
uniform bool u_lit;
uniform int u_pattern;           // 0 none, 1 lawn, 2 paving
uniform vec3 u_to_light;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform sampler2D u_shadow_mask;
uniform vec2 u_pixel_to_mask;    // gl_FragCoord to mask coordinates
uniform float u_shadow_alpha;    // 0: no shadows this frame
uniform float u_shadow_top;      // surfaces below this height take shadows
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
out vec4 o_color;

float Checker(vec2 cell) { return mod(cell.x + cell.y, 2.0); }

vec3 Lawn(vec3 rgb, vec2 p) {
  float stripe = mod(floor(p.x / 2.0), 2.0);
  float check = Checker(floor(p / 2.0));
  return rgb * (0.975 + 0.045 * stripe + 0.012 * check);
}

vec3 Paving(vec3 rgb, vec2 p) {
  vec2 f = fract(p);
  float edge = min(min(f.x, 1.0 - f.x), min(f.y, 1.0 - f.y));
  float joint = 1.0 - smoothstep(0.025, 0.06, edge);
  return rgb * (0.97 + 0.05 * Checker(floor(p))) * (1.0 - 0.18 * joint);
}

void main() {
  vec3 rgb = v_color.rgb;
  if (u_pattern == 1) rgb = Lawn(rgb, v_world.xz);
  if (u_pattern == 2) rgb = Paving(rgb, v_world.xz);
  if (u_lit) {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;  // the back of a flat mesh
    // Sky above, ground bounce below: faces turned away from the light keep some shape.
    vec3 ambient = u_ambient * (0.8 + 0.25 * n.y);
    rgb *= ambient + u_light_color * max(dot(n, u_to_light), 0.0);
  }
  if (u_shadow_alpha > 0.0 && v_world.y < u_shadow_top) {
    float shade = texture(u_shadow_mask, gl_FragCoord.xy * u_pixel_to_mask).r;
    rgb *= 1.0 - u_shadow_alpha * shade;
  }
  o_color = vec4(rgb, v_color.a);
}
)";

// Slides each point along the light until it meets the plane. With the light (0.6, -0.8, 0) and
// the plane at 0, the point (1, 4, 0) travels 4 / 0.8 = 5 units and lands on (4, 0, 0).
// `u_light.y` must be below zero, since a level light would divide by zero. Points under the plane
// keep their x and z and are lifted onto it.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_model0;
layout(location = 3) in vec4 a_model1;
layout(location = 4) in vec4 a_model2;
layout(location = 5) in vec4 a_model3;
uniform mat4 u_view_projection;
uniform vec3 u_light;   // the way the light travels, normalised, pointing down
uniform float u_plane;  // height of the ground
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  vec3 p = (model * vec4(a_position, 1.0)).xyz;
  float height = max(p.y - u_plane, 0.0);
  vec3 q = p + u_light * (height / -u_light.y);
  q.y = u_plane;
  gl_Position = u_view_projection * vec4(q, 1.0);
}
)";

// The mask only says "in shadow": overlapping casters darken the ground once.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

// A position supplied with two components reads z as 0, so flat and world quads can share this
// shader.
const char* const kAtlasVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 6) in vec4 a_color;
layout(location = 7) in vec4 a_outline;
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline;
void main() {
  gl_Position = u_transform * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_outline = a_outline;
}
)";

// `w` follows how fast the distance changes per pixel: a change of 0.1 gives 0.07, so the fill
// rises between 0.43 and 0.57 and the ring between 0.21 and 0.35. Its lower limit keeps the two
// smoothstep edges apart where the distance is constant, as equal edges are undefined.
const char* const kAtlasFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_atlas;
uniform bool u_picture;  // the texture is an RGBA picture, not the font's distances
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline;
out vec4 o_color;
void main() {
  if (u_picture) {
    o_color = texture(u_atlas, v_uv) * v_color;
    return;
  }
  // Distance 0.5 is the letter's edge, 0.28 the outline's (about two atlas texels
  // out); both are smoothed over about one pixel.
  float d = texture(u_atlas, v_uv).r;
  float w = max(fwidth(d) * 0.7, 1e-4);
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  float ring = smoothstep(0.28 - w, 0.28 + w, d);
  vec3 rgb = mix(v_outline.rgb, v_color.rgb, fill);
  float alpha = mix(v_outline.a * ring, v_color.a, fill);
  o_color = vec4(rgb, alpha);
}
)";

}  // namespace vellura::shaders

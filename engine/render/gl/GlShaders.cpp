#include "engine/render/gl/GlShaders.h"

namespace vellura::shaders {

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
out vec4 v_color;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  gl_Position = u_view_projection * (model * vec4(a_position, 1.0));
  // The cofactor matrix turns normals like the inverse transpose, up to a scale
  // that normalising removes, and stays finite for a flattened object.
  vec3 m0 = a_model0.xyz, m1 = a_model1.xyz, m2 = a_model2.xyz;
  mat3 cofactor = mat3(cross(m1, m2), cross(m2, m0), cross(m0, m1));
  float handedness = dot(m0, cross(m1, m2)) < 0.0 ? -1.0 : 1.0;
  v_normal = handedness * (cofactor * a_normal);
  v_color = a_color;
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
uniform bool u_lit;
uniform vec3 u_to_light;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
in vec3 v_normal;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec3 rgb = v_color.rgb;
  if (u_lit) {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;  // the back of a flat mesh
    rgb *= u_ambient + u_light_color * max(dot(n, u_to_light), 0.0);
  }
  o_color = vec4(rgb, v_color.a);
}
)";

const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 2) in vec4 a_centre_radius;
layout(location = 3) in float a_alpha;
uniform mat4 u_view_projection;
out vec2 v_corner;
out float v_alpha;
void main() {
  vec3 p = a_centre_radius.xyz + vec3(a_corner.x, 0.0, a_corner.y) * a_centre_radius.w;
  gl_Position = u_view_projection * vec4(p, 1.0);
  v_corner = a_corner;
  v_alpha = a_alpha;
}
)";

const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 v_corner;
in float v_alpha;
out vec4 o_color;
void main() {
  float falloff = 1.0 - smoothstep(0.35, 1.0, length(v_corner));
  o_color = vec4(0.0, 0.0, 0.0, v_alpha * falloff);
}
)";

const char* const kAtlasVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 6) in vec4 a_color;
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_color;
void main() {
  gl_Position = u_transform * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
}
)";

const char* const kAtlasFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_atlas;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  // Distance 0.5 is the outline; the edge is smoothed over about one pixel.
  float d = texture(u_atlas, v_uv).r;
  float w = max(fwidth(d) * 0.7, 1e-4);
  float coverage = smoothstep(0.5 - w, 0.5 + w, d);
  o_color = vec4(v_color.rgb, v_color.a * coverage);
}
)";

}  // namespace vellura::shaders

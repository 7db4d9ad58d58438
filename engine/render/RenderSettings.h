#pragma once
// The scene's light and shadows, read from the scene file's settings under
// "render" (every key optional):
//   "render": {"lightDirection": [0.3, -1, 0.45], "lightColor": [1, 1, 1],
//              "ambientColor": [0.45, 0.45, 0.5], "shadowPlaneY": 0, "shadowAlpha": 0.35}
#include "engine/core/FieldList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace vellura {

struct RenderSettings {
  Vector3 lightDirection{0.3f, -1.0f, 0.45f};  // the way the light travels
  Color lightColor{0.65f, 0.65f, 0.62f, 1.0f};
  Color ambientColor{0.45f, 0.45f, 0.5f, 1.0f};
  float shadowPlaneY = 0.0f;  // height of the ground that blob shadows fall on
  float shadowAlpha = 0.35f;  // darkness of a shadow right under its object

  static void Describe(FieldList<RenderSettings>& f) {
    f.Field("lightDirection", &RenderSettings::lightDirection)
        .Field("lightColor", &RenderSettings::lightColor)
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("shadowPlaneY", &RenderSettings::shadowPlaneY)
        .Field("shadowAlpha", &RenderSettings::shadowAlpha);
  }
};

}  // namespace vellura

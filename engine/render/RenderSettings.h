#pragma once
// The scene's light and shadows, read from the scene file's settings under
// "render" (every key optional):
//   "render": {"lightDirection": [0.3, -1, -0.22], "lightColor": [0.55, 0.55, 0.5],
//              "ambientColor": [0.5, 0.5, 0.55], "shadowPlaneY": 0, "shadowAlpha": 0.3,
//              "textOutline": [0, 0, 0, 0.3]}
// The defaults give a sunny afternoon seen from above: light from the upper left of
// the screen, so shadows fall to the lower right and show how tall things are.
#include "engine/core/FieldList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace vellura {

struct RenderSettings {
  Vector3 lightDirection{0.3f, -1.0f, -0.22f};  // the way the light travels
  Color lightColor{0.55f, 0.55f, 0.5f, 1.0f};
  Color ambientColor{0.5f, 0.5f, 0.55f, 1.0f};
  float shadowPlaneY = 0.0f;  // height of the ground that shadows fall on
  float shadowAlpha = 0.3f;   // how much a shadow darkens the ground
  // Rings the user interface's text so it reads over the scene; alpha 0 for none.
  Color textOutline{0.0f, 0.0f, 0.0f, 0.3f};

  static void Describe(FieldList<RenderSettings>& f) {
    f.Field("lightDirection", &RenderSettings::lightDirection)
        .Field("lightColor", &RenderSettings::lightColor)
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("shadowPlaneY", &RenderSettings::shadowPlaneY)
        .Field("shadowAlpha", &RenderSettings::shadowAlpha)
        .Field("textOutline", &RenderSettings::textOutline);
  }
};

}  // namespace vellura

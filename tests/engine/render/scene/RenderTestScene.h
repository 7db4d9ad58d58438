#pragma once
// A small stage to look at: ground, buildings, the four coloured balls with
// shadows, a line of points, a ribbon mesh, a label on the ground and a 2D band
// with text, under an orthographic camera looking straight down.
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace vellura::test {

struct RenderTestScene {
  Camera* camera = nullptr;
  std::vector<MeshRenderer*> balls;  // red, blue, green, purple
  std::vector<GameObject*> points;   // the line
  GameObject* ribbon = nullptr;
  TextMesh* label = nullptr;
  Vector3 emptyGround;  // a spot of ground nothing covers
};

inline constexpr Color kRed{0.9f, 0.12f, 0.12f, 1};
inline constexpr Color kBlue{0.15f, 0.3f, 0.95f, 1};
inline constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1};
inline constexpr Color kPurple{0.65f, 0.2f, 0.85f, 1};
inline constexpr Color kGround{0.55f, 0.72f, 0.45f, 1};
inline constexpr Color kLine{1.0f, 0.85f, 0.1f, 1};
inline constexpr Color kRibbon{1.0f, 0.45f, 0.0f, 1};
// The 2D band: a dark strip over the top 12% of the screen with white text.
inline constexpr float kBandShare = 0.12f;

RenderTestScene BuildRenderTestScene(World& world, int line_points = 60);

}  // namespace vellura::test

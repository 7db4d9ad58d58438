/*
 * Plays a list of ground waypoints as pointer input, one frame at a time. DrawStroke knows neither
 * game nor camera: the caller's pixel function places each point and its frame function runs each
 * frame. GroundPixel is the mapping for a real stage, and DescribeGround words the points in its
 * errors.
 */
#include "app/DrawStroke.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <glm/geometric.hpp>

#include "engine/core/Error.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/stage/GameView.h"

namespace vellura {

namespace {

constexpr float kAbove = 1000.0f;  // where the ray that finds the drawing surface starts

}  // namespace

void DrawStroke(const std::vector<Vector2>& stroke, float step, const std::function<Vector2(const Vector2&)>& pixel,
                const std::function<void(const std::vector<PointerEvent>&)>& frame) {
  if (stroke.empty()) return;
  Vector2 at = pixel(stroke.front());
  frame({{PointerEvent::Type::kDown, at.x, at.y}});
  for (size_t i = 1; i < stroke.size(); ++i) {
    const Vector2 from = stroke[i - 1], to = stroke[i];
    // Rounding up keeps a move within step: a leg of 0.5 at step 0.2 takes 3 moves. Two equal
    // waypoints still give one move, and step must be above zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / step)));
    for (int k = 1; k <= steps; ++k) {
      // The pixel is asked for just before its frame, so it follows a camera that moves during the
      // stroke.
      at = pixel(from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
      frame({{PointerEvent::Type::kMove, at.x, at.y}});
    }
  }
  frame({});
  frame({});
  frame({{PointerEvent::Type::kUp, at.x, at.y}});
}

Vector2 GroundPixel(GameView& view, const Vector2& ground) {
  World& world = view.gameObject().world();
  const DrawLine& draw = *view.GetDrawLine();
  RaycastHit hit;
  // A ground point's y is the world's z. The ray starts at height 1000 and is 2000 long, so it
  // finds surfaces down to -1000.
  const Ray down{{ground.x, kAbove, ground.y}, {0.0f, -1.0f, 0.0f}};
  if (!Physics::Raycast(world, down, 2.0f * kAbove, Physics::LayerMask(draw.line_layer_), hit))
    throw EngineError("waypoint " + DescribeGround(ground) + " is off the drawing surface");
  const Vector3 p = view.GetCamera()->GetMainCamera()->WorldToScreenPoint(hit.point);
  const Screen& screen = world.screen();
  if (p.x <= 0.0f || p.y <= 0.0f || p.x >= static_cast<float>(screen.width) || p.y >= static_cast<float>(screen.height))
    throw EngineError("waypoint " + DescribeGround(ground) + " is off the screen");
  return {p.x, p.y};
}

std::string DescribeGround(const Vector2& ground) {
  std::ostringstream s;
  s << "[" << ground.x << ", " << ground.y << "]";
  return s.str();
}

}  // namespace vellura

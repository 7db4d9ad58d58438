#pragma once
// A finger drawing a stroke of ground waypoints, frame by frame, as the stage
// validator and the tests draw: the pointer goes down on the first waypoint,
// moves at most `step` ground units a frame along the stroke, is held still for
// two frames so a fixed step sees its last move, and is lifted.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/math/Vector.h"

namespace vellura {

class GameView;

// `pixel` maps a ground point to the screen; `frame` runs one frame with its
// events. Returns after the frame of the lift.
void DrawStroke(const std::vector<Vector2>& stroke, float step, const std::function<Vector2(const Vector2&)>& pixel,
                const std::function<void(const std::vector<PointerEvent>&)>& frame);

// Where a ground point shows on the screen: lifted onto the drawing surface (the
// ground collider on the line layer) and projected through the main camera. Throws
// EngineError when the point is off the surface or off the screen.
Vector2 GroundPixel(GameView& view, const Vector2& ground);

// "[x, z]", as the validator's messages name ground points.
std::string DescribeGround(const Vector2& ground);

}  // namespace vellura

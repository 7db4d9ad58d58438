#include "app/DrawStroke.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace vellura {

void DrawStroke(const std::vector<Vector2>& stroke, float step, const std::function<Vector2(const Vector2&)>& pixel,
                const std::function<void(const std::vector<PointerEvent>&)>& frame) {
  if (stroke.empty()) return;
  Vector2 at = pixel(stroke.front());
  frame({{PointerEvent::Type::kDown, at.x, at.y}});
  for (size_t i = 1; i < stroke.size(); ++i) {
    const Vector2 from = stroke[i - 1], to = stroke[i];
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / step)));
    for (int k = 1; k <= steps; ++k) {
      at = pixel(from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
      frame({{PointerEvent::Type::kMove, at.x, at.y}});
    }
  }
  frame({});
  frame({});
  frame({{PointerEvent::Type::kUp, at.x, at.y}});
}

}  // namespace vellura

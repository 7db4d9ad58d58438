#pragma once
// A world holding the line-point template the way the line drawing keeps it: an
// inactive "Sources" object with the point template (a mesh holder and an unlit
// renderer), and one drawn line under "Clones" that copies are placed under.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vellura {

class PointScene {
 public:
  PointScene();

  // Copies the template under the line, places and shows each copy, as a stroke
  // lays its points.
  void CopyPoints(int64_t count);
  // Destroys every point of the line in one order, empties it and lets the frame
  // end free them.
  void DestroyPoints(bool last_to_first);

  World& world() { return *world_; }
  GameObject& point() { return *point_; }
  GameObject& line() { return *line_; }

 private:
  std::unique_ptr<World> world_;
  GameObject* point_ = nullptr;
  GameObject* line_ = nullptr;
};

}  // namespace vellura

#pragma once
// A world holding the game's own line-point template, read from the stage view's
// scene file (DrawLine/Sources/LineRed: a mesh holder and an unlit renderer), the
// way the line drawing keeps it: under an inactive "Sources", with one drawn line
// under "Clones" that copies are placed under, scaled as the line drawing scales them.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"

namespace vellura {

class PointScene {
 public:
  PointScene();

  // Copies the template under the line, places, scales and shows each copy, as a
  // stroke lays its points.
  void CopyPoints(int64_t count);
  // Destroys every point of the line in one order, empties it and lets the frame
  // end free them.
  void DestroyPoints(bool last_to_first);
  // Destroys the line itself, points and all, as a finished line is dropped, and
  // lets the frame end free it. The scene has no line afterwards.
  void DestroyLine();
  // Puts a new, empty line under "Clones" for the copies that follow.
  void NewLine();

  World& world() { return *world_; }
  GameObject& point() { return *point_; }
  GameObject& line() { return *line_; }
  // The objects of the scene before any point is copied.
  size_t setup_objects() const { return setup_objects_; }

 private:
  std::unique_ptr<World> world_;
  GameObject* point_ = nullptr;
  GameObject* line_ = nullptr;
  Vector3 scale_{1.0f, 1.0f, 1.0f};
  size_t setup_objects_ = 0;
};

}  // namespace vellura

#pragma once
// The world matrices of one frame's drawing. Each object's parent chain is worked
// out once per frame (the thousands of points of a line share one parent), and
// objects that the fixed step moves are drawn blended (MotionBlend).
#include <unordered_map>

#include <glm/mat4x4.hpp>

namespace vellura {

class GameObject;
class MotionBlend;

class DrawPoses {
 public:
  // Forgets the last frame; `blend` may be null (drawn as they stand).
  void Begin(MotionBlend* blend);
  // Local to world, as the object is to be drawn this frame.
  glm::mat4 WorldMatrix(GameObject& object);

  struct Parent {
    glm::mat4 world;
    bool moves;  // its children are followed by the blend too
  };
  // A parent of drawn objects as it is drawn this frame, worked out once.
  const Parent& ParentOf(GameObject& object);

 private:
  glm::mat4 LocalMatrix(GameObject& object, bool moves, bool parent_moves);

  std::unordered_map<const GameObject*, Parent> parents_;
  MotionBlend* blend_ = nullptr;
};

}  // namespace vellura

#pragma once
// The grid map builder's entry point: owns the template and copy containers and
// the union point marker, and reaches the builder on the same object. A build is
// MapControll::ClearAll(), MapBuilder::ClearAll(), MapBuilder::Create(name), after
// the map sheets are loaded. Nothing in the stage flow uses it.
//
// Scene tree under its object: "Sources" (templates "Block" and "Strut", kept
// inactive), "Clones" (the copies) and "Common/UnionPoint".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vellura {

class GameView;
class MapBuilder;

class MapControll : public Component {
 public:
  // Once: finds the containers and the marker, hides "Sources", shows "Clones",
  // takes the builder.
  void Init();
  // Removes every copy: destroyed and detached at once, so "Clones" is empty now
  // although the objects go at the end of the frame.
  void ClearAll();
  Ref<GameObject> GetUnionPoint() const { return union_point_; }
  Ref<MapBuilder> GetBuilder() const { return map_builder_; }
  void SetGameView(Ref<GameView> game_view) { game_view_ = game_view; }

  Ref<GameObject> sources_;
  Ref<GameObject> clones_;
  Ref<GameObject> union_point_;
  Ref<MapBuilder> map_builder_;
  Ref<GameView> game_view_;
  bool isinit_ = false;
};

}  // namespace vellura

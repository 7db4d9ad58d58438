#pragma once
// The stage's entry point for the stage view: owns the landing point shared by
// every stage (the union point) and reaches the stage builder on the same object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vellura {

template <class T>
class TypeBuilder;
class GameView;
class StageBuilder;

class StageControll : public Component {
 public:
  static void Describe(TypeBuilder<StageControll>& t);

  // Once: finds "Common/UnionPoint", takes the builder and hands it the stage view.
  void Init();
  void ClearAll();
  Ref<GameObject> GetUnionPoint() const { return union_point_; }
  Ref<StageBuilder> GetBuilder() const { return stage_builder_; }
  void SetGameView(Ref<GameView> game_view) { game_view_ = game_view; }

  Ref<GameObject> union_point_;
  Ref<StageBuilder> stage_builder_;
  Ref<GameView> game_view_;
  bool isinit_ = false;
};

}  // namespace vellura

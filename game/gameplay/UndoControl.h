#pragma once
// The undo button of the drawing phase: its child "Button" shows while the line
// drawing holds a line it can take back, and each press takes back the most
// recent one, so that helicopter can be drawn again.
//
// Scene form: {"type": "UndoControl", "draw_line_": "App/GameMain/GameView/DrawLine"}
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vellura {

template <class T>
class TypeBuilder;
class DrawLine;

class UndoControl : public Component {
 public:
  static void Describe(TypeBuilder<UndoControl>& t);

  void Awake() override;
  void Update() override;

  Ref<DrawLine> draw_line_;

 private:
  void Press();

  Ref<GameObject> button_;
};

}  // namespace vellura

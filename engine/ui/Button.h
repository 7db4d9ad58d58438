#pragma once
// A button: clicked by a press and a release on it (see EventSystem). Its hit
// area is the graphics of its own object and of the objects below it (an Image,
// a Text that takes hits, a HitArea): the event system takes the topmost hit
// element and gives the click to the nearest enabled Button on it or above it.
// A button that is not interactable, disabled, or on an inactive object is
// never clicked; a non-interactable one still swallows the press.
//
// Scene form:
//   {"type": "Button", "interactable_": true,
//    "onClick_": [{"target": "UI/Router", "component": "App", "operation": "CallbackDevTop",
//                  "argument": "start"}]}
// Listeners can be added at any time, also before Awake and on inactive objects.
#include "engine/core/ComponentType.h"
#include "engine/ui/ClickEvent.h"

namespace vellura {

class Button : public Component {
 public:
  static void Describe(TypeBuilder<Button>& t);

  ClickEvent& onClick() { return onClick_; }
  const ClickEvent& onClick() const { return onClick_; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Active, enabled and interactable: a click would call the listeners.
  bool IsClickable() const;

  // What a completed press and release does: calls the listeners when clickable.
  void Click();

 private:
  bool interactable_ = true;
  ClickEvent onClick_;
};

}  // namespace vellura

#pragma once
// The user-interface event system of a world: hit tests of all elements under a
// screen point, and button clicks. It runs in the frame's input phase, right
// after the platform's pointer events of the frame are taken, so a click's
// listeners run before Start and every update of that frame.
//
// A click is a press and a release whose topmost hit element leads (through its
// own object or an ancestor) to the same clickable button; a press on one button
// and a release on another clicks nothing. Within one frame a press and a release
// are taken in the order they happened. The pointer position of a frame is the
// last one the platform reported in it.
//
// Every enabled canvas makes sure its world has an event system, so a world with
// user interface always has one (World::TryGet<EventSystem>() tells).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiRaycastHit.h"

namespace vellura {

class Button;

class EventSystem : public WorldService {
 public:
  explicit EventSystem(World& world) : WorldService(world) {}

  // Every element under `screen_point` (pixels, bottom-left origin) that takes
  // pointer hits, topmost first: canvases of higher sort order first, and within
  // a canvas later siblings and children before earlier ones. Only enabled
  // graphics on active objects with raycastTarget take hits; edges count as inside.
  std::vector<UiRaycastHit> RaycastAll(const Vector2& screen_point) const;
  // The button a press at `screen_point` goes to: the nearest enabled Button on
  // the topmost hit element's object or its ancestors; null when there is none
  // or it is not clickable.
  Ref<Button> ButtonAt(const Vector2& screen_point) const;
  // The button of the press in progress, null when none.
  Ref<Button> pressedButton() const { return pressed_; }

  void OnInput() override;

 private:
  void Press(const Vector2& point);
  void Release(const Vector2& point);

  Ref<Button> pressed_;
};

}  // namespace vellura

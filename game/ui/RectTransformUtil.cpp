#include "game/ui/RectTransformUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace vellura::Lib {
namespace {

Canvas* EnabledCanvasOn(const GameObject& object) {
  for (const auto& c : object.components())
    if (!c->destroyed() && c->enabled())
      if (auto* canvas = dynamic_cast<Canvas*>(c)) return canvas;
  return nullptr;
}

}  // namespace

Ref<Canvas> RectTransformUtil::GetRootCanvas(const RectTransform& rectTransform) {
  // The nearest canvas and the top-most one lie on the same walk up: the last
  // canvas met on the way to the scene root is the top of the element's tree.
  Canvas* top = nullptr;
  for (const GameObject* o = &rectTransform.gameObject(); o != nullptr; o = o->parent())
    if (Canvas* canvas = EnabledCanvasOn(*o)) top = canvas;
  if (top == nullptr) rectTransform.log().Error("RectTransformUtil.GetRootCanvas: Canvas not found");
  return top;
}

Ref<CanvasScaler> RectTransformUtil::GetRootCanvasScaler(const RectTransform& rectTransform) {
  Ref<Canvas> canvas = GetRootCanvas(rectTransform);
  if (!canvas) return nullptr;
  return canvas->GetComponent<CanvasScaler>();
}

}  // namespace vellura::Lib

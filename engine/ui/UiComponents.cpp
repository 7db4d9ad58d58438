/*
 * Ties the type names used in scene files to the component classes, and has to run before a scene
 * using them is loaded.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vellura {

void RegisterUiComponents() {
  // Graphic is not added: it is abstract and cannot be created itself.
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Image>("Image");
  registry.Add<Text>("Text");
  registry.Add<Button>("Button");
  registry.Add<HitArea>("HitArea");
}

}  // namespace vellura

#pragma once
// Makes the user-interface components known to scene files and AddComponent,
// each under its class name: Canvas, CanvasScaler, RectTransform, Image, Text,
// Button, HitArea. Safe to call more than once.
namespace vellura {

void RegisterUiComponents();

}  // namespace vellura

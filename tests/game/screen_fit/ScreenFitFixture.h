#pragma once
// A world for the screen adaptation tests: a screen of a chosen size and safe
// area, and a full-screen canvas with one stretched child.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "game/screen_fit/ScreenFitComponents.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {

class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterScreenFitComponents();
    world_ = test::MakeWorld();
  }
  void SetScreen(int w, int h) { world_->screen().SetSize(w, h); }
  void SetScreen(int w, int h, const Rect& safe) {
    world_->screen().SetSize(w, h);
    world_->screen().safeArea = safe;
  }
  void Frame() { test::RunFrames(*world_, 1); }
  // A full-screen canvas with a 1080 x 1920 scaler and one stretched child.
  GameObject& CanvasChild(const char* name, bool with_scaler = true) {
    GameObject& canvas = world_->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    if (with_scaler) canvas.AddComponent<CanvasScaler>();
    GameObject& child = world_->CreateObject(name, &canvas);
    RectTransform& rect = child.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return child;
  }

  std::unique_ptr<World> world_;
};

}  // namespace vellura::test

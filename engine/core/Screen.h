#pragma once
// What the display reports to the game: size and safe area in pixels, and the
// settings the game asks of it.
#include "engine/math/Vector.h"

namespace vellura {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  bool operator==(const Rect&) const = default;
};

enum class ScreenOrientation { kAny, kPortrait, kLandscape };

struct Screen {
  int width = 1080;
  int height = 1920;
  Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
  // Asked of the browser (screen.orientation.lock); a desktop window has none.
  ScreenOrientation orientation = ScreenOrientation::kAny;
  // Frames a second; -1 for none. The desktop's v-sync or sleep and the browser's
  // skipped refreshes hold it (FramePacing, RefreshPacer).
  int targetFrameRate = -1;
  // Kept for the boot's display set-up; the engine has no built-in debug panel
  // for it to switch.
  bool debugPanelEnabled = true;

  void SetSize(int w, int h) {
    width = w;
    height = h;
    safeArea = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
  }
};

}  // namespace vellura

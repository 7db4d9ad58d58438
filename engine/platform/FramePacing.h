#pragma once
// How the desktop window holds the game's requested frame rate. With v-sync the
// display paces the frames: every n-th refresh is shown, n the largest whole
// number that keeps the rate at or above the request (a 144 Hz display shows 72
// frames a second for a request of 60, evenly spaced; 120 Hz shows 60). Sleeping
// to a 60 Hz clock on such a display would instead show frames for two and three
// refreshes by turns, which judders however smoothly the game moves. Without
// v-sync, or when the display does not say its rate, the loop sleeps.
namespace vellura {

struct FramePacing {
  int swapInterval = 1;        // refreshes per frame, for the window's v-sync
  bool sleepToTarget = false;  // the loop sleeps out the rest of each frame instead

  // `refresh_hz` 0 when unknown; `target_fps` 0 or less for no request.
  static FramePacing For(bool vsync, int refresh_hz, int target_fps);
  bool operator==(const FramePacing&) const = default;
};

}  // namespace vellura

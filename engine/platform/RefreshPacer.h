#pragma once
// How the browser's loop holds the game's requested frame rate. The browser calls
// the loop once a display refresh and never says how often that is, so the rate
// is measured: the median time per refresh over a window of calls. FramePacing
// then gives the refreshes per frame, as for the desktop's v-sync: every other
// refresh of a 120 Hz display for 60 frames a second, 72 evenly on 144 Hz rather
// than 60 unevenly. A game slower than its display measures slow and keeps every
// refresh.
#include <vector>

namespace vellura {

class RefreshPacer {
 public:
  static constexpr int kWindow = 30;  // calls per measurement

  // One call of the loop, `seconds` after the one before, with the game's
  // requested rate (0 or less: none). Returns the refreshes per frame to ask for.
  int AfterCall(double seconds, int target_fps);
  int refreshHz() const { return refresh_hz_; }  // 0 until measured

 private:
  std::vector<double> per_refresh_;  // this window's seconds per refresh
  int refresh_hz_ = 0;
  int interval_ = 1;
};

}  // namespace vellura

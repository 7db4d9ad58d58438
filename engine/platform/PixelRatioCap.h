#pragma once
// How many drawing-buffer pixels the browser's canvas gets per CSS pixel. A phone
// reports a device pixel ratio of 3 or more, where a software or weak GPU fills
// nine times the pixels of ratio 1 for little that a player sees: the ratio is
// capped at 2, and lowered in steps while the frames run long (a window of frames
// slower than 45 a second on average), down to 1. It is never raised again, so the
// picture does not pump between sizes.
namespace vellura {

class PixelRatioCap {
 public:
  static constexpr double kMax = 2.0;
  static constexpr double kMin = 1.0;
  static constexpr double kStep = 0.25;
  static constexpr int kWindow = 60;                // frames per judgement
  static constexpr double kLongFrame = 1.0 / 45.0;  // a window slower than this on average lowers the cap
  static constexpr double kStall = 0.25;            // a frame this long is a stall (a hidden tab), not a pace

  // One frame, `seconds` after the one before. Returns the cap from now on.
  double AfterFrame(double seconds);
  double cap() const { return cap_; }
  // The ratio to draw at on a device of `device_ratio`.
  double Apply(double device_ratio) const;

 private:
  double cap_ = kMax;
  double total_ = 0.0;
  int frames_ = 0;
};

}  // namespace vellura

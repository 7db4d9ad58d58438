#pragma once
// The page's canvas: a WebGL 2 context on it, its drawing buffer kept at its CSS
// size times the device pixel ratio (no more than the ratio cap, PixelRatioCap),
// and the safe area the page reports (the
// CSS env(safe-area-inset-*) of notches and rounded corners). Positions are
// mapped from CSS pixels to drawing-buffer pixels with the origin at the
// bottom-left, as the game wants them.
#include <string>

#include "engine/core/Screen.h"
#include "engine/math/Vector.h"
#include "engine/platform/PixelRatioCap.h"

namespace vellura {

struct CanvasSize {
  int width = 0;
  int height = 0;
  bool operator==(const CanvasSize&) const = default;
};

class WebCanvas {
 public:
  // Throws DisplayError when the browser gives no WebGL 2 context.
  explicit WebCanvas(std::string selector = "#canvas");
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Matches the drawing buffer to the canvas's size on the page (after a turn of
  // the phone, a zoom, a window resize); call once a frame.
  CanvasSize Fit();
  // The most drawing-buffer pixels per CSS pixel; the next Fit applies it.
  void SetMaxRatio(double ratio) { max_ratio_ = ratio; }
  CanvasSize size() const { return size_; }
  Rect SafeArea() const;
  // A point in CSS pixels of the page's viewport to drawing-buffer pixels; points
  // beyond the canvas map beyond [0, size).
  Vector2 ToPixels(double client_x, double client_y) const;
  const std::string& selector() const { return selector_; }

 private:
  struct Layout {
    double left = 0, top = 0, width = 0, height = 0;  // the canvas on the page, CSS pixels
    double ratio = 1;                                 // devicePixelRatio
  };
  static Layout Measure(const std::string& selector);

  std::string selector_;
  int context_ = 0;
  Layout layout_;
  CanvasSize size_;
  double max_ratio_ = PixelRatioCap::kMax;
};

}  // namespace vellura

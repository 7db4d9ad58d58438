#include "engine/platform/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/DisplayError.h"

namespace vellura {
namespace {

// out: left, top, width, height of the canvas (CSS pixels), devicePixelRatio.
EM_JS(void, MeasureCanvas, (const char* selector, double* out), {
  var canvas = document.querySelector(UTF8ToString(selector));
  var r = canvas ? canvas.getBoundingClientRect() : {left : 0, top : 0, width : 0, height : 0};
  var values = [ r.left, r.top, r.width, r.height, window.devicePixelRatio || 1 ];
  for (var i = 0; i < values.length; ++i) HEAPF64[(out >> 3) + i] = values[i];
});

// out: the safe-area insets top, right, bottom, left and the viewport's width
// and height, CSS pixels. The page carries an element whose padding is the
// env(safe-area-inset-*) values; without it the whole viewport is safe.
EM_JS(void, MeasureSafeArea, (double* out), {
  var probe = document.getElementById('safe-area');
  var style = probe ? getComputedStyle(probe) : null;
  var px = function(v) { var n = parseFloat(v); return isFinite(n) ? n : 0; };
  var values = style ? [ px(style.paddingTop), px(style.paddingRight), px(style.paddingBottom), px(style.paddingLeft) ]
                     : [ 0, 0, 0, 0 ];
  values.push(window.innerWidth, window.innerHeight);
  for (var i = 0; i < values.length; ++i) HEAPF64[(out >> 3) + i] = values[i];
});

}  // namespace

WebCanvas::WebCanvas(std::string selector) : selector_(std::move(selector)) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;  // the page behind never shows through
  attributes.depth = true;
  attributes.antialias = true;
  attributes.premultipliedAlpha = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector_.c_str(), &attributes);
  if (context <= 0) throw DisplayError("this browser gives no WebGL 2 context");
  emscripten_webgl_make_context_current(context);
  context_ = static_cast<int>(context);
  Fit();
}

WebCanvas::~WebCanvas() { emscripten_webgl_destroy_context(context_); }

WebCanvas::Layout WebCanvas::Measure(const std::string& selector) {
  double v[5] = {};
  MeasureCanvas(selector.c_str(), v);
  return {v[0], v[1], v[2], v[3], v[4] > 0 ? v[4] : 1.0};
}

CanvasSize WebCanvas::Fit() {
  layout_ = Measure(selector_);
  const double ratio = std::min(layout_.ratio, max_ratio_);
  const CanvasSize wanted{std::max(1, static_cast<int>(std::lround(layout_.width * ratio))),
                          std::max(1, static_cast<int>(std::lround(layout_.height * ratio)))};
  if (!(wanted == size_)) {
    emscripten_set_canvas_element_size(selector_.c_str(), wanted.width, wanted.height);
    size_ = wanted;
  }
  return size_;
}

Vector2 WebCanvas::ToPixels(double client_x, double client_y) const {
  // The buffer's own scale rather than the pixel ratio: the buffer size is rounded.
  const double sx = layout_.width > 0 ? size_.width / layout_.width : 1.0;
  const double sy = layout_.height > 0 ? size_.height / layout_.height : 1.0;
  return {static_cast<float>((client_x - layout_.left) * sx),
          static_cast<float>(size_.height - (client_y - layout_.top) * sy)};
}

Rect WebCanvas::SafeArea() const {
  double v[6] = {};
  MeasureSafeArea(v);
  const double top = v[0], right = v[1], bottom = v[2], left = v[3], view_w = v[4], view_h = v[5];
  // The safe part of the viewport, clipped to the canvas, in page coordinates.
  const double x0 = std::max(left, layout_.left);
  const double y0 = std::max(top, layout_.top);
  const double x1 = std::min(view_w - right, layout_.left + layout_.width);
  const double y1 = std::min(view_h - bottom, layout_.top + layout_.height);
  if (x1 <= x0 || y1 <= y0) return {0.0f, 0.0f, static_cast<float>(size_.width), static_cast<float>(size_.height)};
  const Vector2 low = ToPixels(x0, y1);  // bottom-left corner
  const Vector2 high = ToPixels(x1, y0);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace vellura

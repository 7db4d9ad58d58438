#pragma once
// Where the ground lies in shadow, as seen by the camera being drawn: one channel,
// 1 in shadow, at half the screen's resolution (sampled with linear filtering,
// which softens the edges a little). Casters are drawn into it flattened onto
// the ground; surfaces near the ground then darken where it is set, so
// overlapping shadows darken only once and shadows never fall on the casters'
// own tops.
#include "engine/render/gl/Gl.h"

namespace vellura {

class GlShadowMask {
 public:
  GlShadowMask();
  ~GlShadowMask();
  GlShadowMask(const GlShadowMask&) = delete;
  GlShadowMask& operator=(const GlShadowMask&) = delete;

  // Binds the mask as the target for a screen of `width` x `height`, cleared to
  // "no shadow", with its viewport set. Throws EngineError when the driver cannot
  // make it.
  void BeginFor(int width, int height);
  GLuint texture() const { return texture_; }

 private:
  void Allocate(int width, int height);

  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace vellura

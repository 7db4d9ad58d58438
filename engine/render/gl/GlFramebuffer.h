#pragma once
// An off-screen target: RGBA8 colour and 24-bit depth at a fixed size, for
// screenshots whose size does not depend on the window or the monitor.
#include "engine/render/gl/Gl.h"

namespace vellura {

class GlFramebuffer {
 public:
  // Throws EngineError when the driver cannot make a target of that size.
  GlFramebuffer(int width, int height);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, id_); }
  static void BindDefault() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint id_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace vellura

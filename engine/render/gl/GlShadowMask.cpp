/*
 * Keeps one framebuffer and one texture, and reallocates the texture's storage only when the
 * halved screen size changes. BeginFor leaves its framebuffer and viewport set, so the caller must
 * restore its own target before drawing the visible scene.
 */
#include "engine/render/gl/GlShadowMask.h"

#include <string>

#include "engine/core/Error.h"

namespace vellura {

GlShadowMask::GlShadowMask() {
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A texel of "no shadow" until the first use, so sampling is always defined.
  const uint8_t none = 0;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &none);
}

GlShadowMask::~GlShadowMask() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void GlShadowMask::Allocate(int width, int height) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw EngineError("the shadow mask cannot be made (status " + std::to_string(status) + ")");
  }
  // Stored only after the completeness check, so asking again for a size that failed allocates
  // again.
  width_ = width;
  height_ = height;
}

void GlShadowMask::BeginFor(int width, int height) {
  // Rounds up: 1281 x 721 gives 641 x 361, and a 1 x 1 screen still gets one texel.
  const int w = (width + 1) / 2, h = (height + 1) / 2;
  if (w != width_ || h != height_) Allocate(w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, w, h);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace vellura

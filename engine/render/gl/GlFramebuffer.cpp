/*
 * Builds a colour and a depth renderbuffer, joins them to a framebuffer and asks the driver
 * whether the result can be drawn to. The object owns the three GL names and needs its context
 * current when it is destroyed. Construction ends with framebuffer 0 bound, so Bind has to be
 * called before drawing.
 */
#include "engine/render/gl/GlFramebuffer.h"

#include <string>

#include "engine/core/Error.h"

namespace vellura {

GlFramebuffer::GlFramebuffer(int width, int height) : width_(width), height_(height) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
  // Checked before any GL object is made, so this throw has nothing to release.
  if (width <= 0 || height <= 0 || width > largest || height > largest) {
    throw EngineError("an off-screen image of " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels is not possible here (largest side " + std::to_string(largest) + ")");
  }
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &id_);
  glBindFramebuffer(GL_FRAMEBUFFER, id_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor does not run when a constructor throws, so the names are deleted here.
    glDeleteFramebuffers(1, &id_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    throw EngineError("the off-screen image is incomplete (status " + std::to_string(status) + ")");
  }
}

GlFramebuffer::~GlFramebuffer() {
  glDeleteFramebuffers(1, &id_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
}

}  // namespace vellura

/*
 * Loads pictures by name into mipmapped textures and remembers the result for each name, whether
 * the load worked or not. One white texel stands in for pictures that failed, so callers get a
 * texture they can bind in both cases.
 */
#include "engine/render/gl/GlImageTextures.h"

#include <cstdint>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/PngImage.h"

namespace vellura {

namespace {

GLuint Upload(int width, int height, const uint8_t* rgba) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Icons are drawn smaller than they are stored: mipmaps keep their edges smooth.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

GlImageTextures::GlImageTextures() {
  const uint8_t white[] = {255, 255, 255, 255};
  white_ = Upload(1, 1, white);
}

GlImageTextures::~GlImageTextures() {
  // Several failed names can map to white_, so it is skipped here and deleted once after the loop.
  for (const auto& [name, texture] : textures_)
    if (texture != white_) glDeleteTextures(1, &texture);
  glDeleteTextures(1, &white_);
}

GLuint GlImageTextures::TextureFor(const std::string& name, const std::string& data_dir, Log& log) {
  const auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  // Stays white_ when reading throws, which is what the catch below relies on.
  GLuint texture = white_;
  try {
    const PngImage image = PngImage::Read(data_dir + "/images/" + name + ".png");
    texture = Upload(image.width, image.height, image.rgba.data());
  } catch (const EngineError& e) {
    log.Error(std::string(e.what()) + ": it shows as a plain quad");
  }
  // Failures are stored too, so a missing file is neither read nor logged again on the next frame.
  textures_.emplace(name, texture);
  return texture;
}

}  // namespace vellura

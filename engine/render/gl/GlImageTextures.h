#pragma once
// The user interface's pictures as GL textures: each image name is read from
// <data>/images/<name>.png on first use, uploaded once and kept. A picture that
// is missing or damaged is reported in one log line and shows as a plain quad in
// its colour (a single white texel) from then on.
//
// Needs a current GL context for its whole life.
#include <string>
#include <unordered_map>

#include "engine/render/gl/Gl.h"

namespace vellura {

class Log;

class GlImageTextures {
 public:
  GlImageTextures();
  ~GlImageTextures();
  GlImageTextures(const GlImageTextures&) = delete;
  GlImageTextures& operator=(const GlImageTextures&) = delete;

  // The texture of `name`, loading it from `data_dir` the first time.
  GLuint TextureFor(const std::string& name, const std::string& data_dir, Log& log);
  // How many distinct pictures were asked for (those that failed included).
  size_t size() const { return textures_.size(); }

 private:
  GLuint white_ = 0;
  std::unordered_map<std::string, GLuint> textures_;  // white_ for a picture that failed
};

}  // namespace vellura

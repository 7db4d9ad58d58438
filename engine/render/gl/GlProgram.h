#pragma once
// A linked GLSL ES 3.00 program. Compile and link failures throw EngineError
// with the driver's log, naming the program.
#include <string>

#include "engine/render/gl/Gl.h"

namespace vellura {

class GlProgram {
 public:
  GlProgram(const std::string& name, const char* vertex_source, const char* fragment_source);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  // -1 when the program has no such uniform (the driver may drop unused ones).
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace vellura

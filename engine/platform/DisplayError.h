#pragma once
// No window or GL context could be had: no display, no GLFW, no OpenGL ES 3.
// Callers that can live without one (tests, headless tools) catch this type.
#include "engine/core/Error.h"

namespace vellura {

class DisplayError : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace vellura

#pragma once
// OpenGL ES 3.0 (WebGL 2 in the browser): the one header the backend includes.
#include <GLES3/gl3.h>

#include <cstddef>

namespace vellura {

// A byte offset into the bound buffer, in the pointer GL's calls take it as.
inline const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace vellura

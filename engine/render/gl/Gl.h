#pragma once
// OpenGL ES 3.0 (WebGL 2 in the browser): the one header the backend includes.
#include <GLES3/gl3.h>

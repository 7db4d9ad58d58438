/*
 * Reads the four comma-separated numbers of a safe area and refuses negative positions and empty
 * sizes.
 */
#include "app/SafeArea.h"

#include <sstream>
#include <stdexcept>

namespace vellura {

Rect ParseSafeArea(const std::string& text) {
  std::istringstream in(text);
  Rect r;
  char c1 = 0, c2 = 0, c3 = 0;
  in >> r.x >> c1 >> r.y >> c2 >> r.width >> c3 >> r.height;
  // The eof test refuses anything after the height, even a space.
  if (!in || !in.eof() || c1 != ',' || c2 != ',' || c3 != ',' || r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0)
    throw std::invalid_argument("--safe-area needs X,Y,W,H in pixels, not '" + text + "'");
  return r;
}

}  // namespace vellura

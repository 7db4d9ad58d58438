#pragma once
// The built-in shapes a mesh holder can show. Sizes (before the object's scale),
// centred on the object unless said otherwise:
//   box      1 x 1 x 1
//   sphere   diameter 1
//   cylinder diameter 1, height 2 along y
//   capsule  diameter 1, height 2 along y (hemispherical ends)
//   plane    10 x 10 in x-z, facing +y
//   quad     1 x 1 in x-y, facing -z (towards a camera that looks along +z)
//   cone     base diameter 1 at y = -0.5, apex at y = +0.5
//   dot      a low eight-sided cone of diameter 1 standing on y = 0, 0.25 high,
//            shaded like a dome: a bead of a line or a marker on the ground,
//            cheap to draw by the thousand
//   ring     a flat band in x-z facing +y, outer diameter 1, inner 0.7
//   triangle an equilateral prism, its corners on a circle of diameter 1 in x-z
//            (one toward +z), from y = -0.5 to 0.5: a symbol laid flat
//   crown    a faceted tree crown, fitting where a sphere of diameter 1 does: two
//            six-sided pyramids (apexes at y = -0.5 and +0.5) on a hexagon of
//            radius 0.5 at y = -0.1 (corners toward +x and -x), each face flat
// In scene files a primitive is written by its lower-case name ("box").
#include <cstdint>
#include <optional>
#include <string_view>

namespace vellura {

enum class PrimitiveType : uint8_t {
  kNone,
  kBox,
  kSphere,
  kCylinder,
  kCapsule,
  kPlane,
  kQuad,
  kCone,
  kDot,
  kRing,
  kTriangle,
  kCrown
};

inline constexpr int kPrimitiveTypeCount = 12;

std::string_view PrimitiveTypeName(PrimitiveType type);
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);

}  // namespace vellura

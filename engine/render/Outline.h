#pragma once
// A rim a renderer draws behind its own shape: the same mesh once more, in one
// flat colour (unlit, no shadow, no pattern), moved and scaled in the object's own
// space. A line point's dark ring is one: drawn by the point's renderer, it costs
// no second object per point.
//
// Renderers share rims. Each distinct one is kept once for the run and a renderer
// holds only its number, one byte, so a line of thousands of points keeps one rim.
// In scene files: "outline_": {"color": "#14161c", "offset": [0, 0.005, 0],
// "scale": [1.32, 0.04, 1.32]}; null (the default) draws none.
#include <cstdint>

#include <glm/mat4x4.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace vellura {

class Outline {
 public:
  struct Look {
    Color color;
    Vector3 offset{0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f, 1.0f, 1.0f};
    bool operator==(const Look&) const = default;
    static void Describe(FieldList<Look>& f);
  };
  static constexpr int kMostLooks = 255;

  Outline() = default;  // none
  // Throws once more than kMostLooks distinct rims have been asked for.
  explicit Outline(const Look& look);

  bool exists() const { return id_ != 0; }
  // Nothing to draw: no rim, or a clear one.
  bool shown() const { return exists() && look().color.a > 0.0f; }
  const Look& look() const;
  // The rim's placement in its object's space (offset, then scale).
  const glm::mat4& local() const;
  bool operator==(const Outline&) const = default;

 private:
  uint8_t id_ = 0;
};

template <>
struct FieldCodec<Outline> {
  static void Read(const Json& j, Outline& v, ReadContext& ctx);
  static Json Write(const Outline& v);
};

}  // namespace vellura

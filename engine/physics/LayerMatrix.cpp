/*
 * Holds which layers may meet as one bit mask per layer. Pairs listed in JSON are switched off one
 * by one through Set, which writes both layers' rows so that the order of a pair never matters.
 */
#include "engine/physics/LayerMatrix.h"

#include <string>

#include "engine/core/Error.h"

namespace vellura {
namespace {

bool IsLayer(const nlohmann::json& j) {
  // Compared as 64-bit, so a huge number is refused here instead of being narrowed to a valid
  // layer.
  return j.is_number_integer() && j.get<int64_t>() >= 0 && j.get<int64_t>() < LayerMatrix::kLayerCount;
}

}  // namespace

std::array<uint32_t, LayerMatrix::kLayerCount> LayerMatrix::Filled() {
  std::array<uint32_t, kLayerCount> rows;
  rows.fill(0xFFFFFFFFu);
  return rows;
}

LayerMatrix LayerMatrix::FromJson(const nlohmann::json& pairs) {
  if (!pairs.is_array()) throw EngineError("layer_collisions: expected a list of [layerA, layerB] pairs");
  LayerMatrix m;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const nlohmann::json& p = pairs[i];
    if (!p.is_array() || p.size() != 2 || !IsLayer(p[0]) || !IsLayer(p[1]))
      throw EngineError("layer_collisions[" + std::to_string(i) +
                        "]: expected [layerA, layerB] with layers 0..31, got " + p.dump());
    m.Set(p[0].get<int>(), p[1].get<int>(), false);
  }
  return m;
}

void LayerMatrix::Set(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount)
    throw EngineError("layer pair (" + std::to_string(a) + ", " + std::to_string(b) + ") is outside 0..31");
  // For example, Set(3, 5, false) clears bit 5 in row 3 and bit 3 in row 5.
  const uint32_t bit_a = 1u << a;
  const uint32_t bit_b = 1u << b;
  if (collide) {
    rows_[Index(a)] |= bit_b;
    rows_[Index(b)] |= bit_a;
  } else {
    rows_[Index(a)] &= ~bit_b;
    rows_[Index(b)] &= ~bit_a;
  }
}

}  // namespace vellura

#pragma once
// Which pairs of physics layers (0..31) make contacts. Every pair does unless the
// scene says otherwise: settings "layer_collisions" is a list of [layerA, layerB]
// pairs that never make contacts, e.g. [[8, 9], [8, 8]].
#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace vellura {

class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;

  // Throws EngineError naming the bad entry when `pairs` is not such a list.
  static LayerMatrix FromJson(const nlohmann::json& pairs);

  bool Collide(int a, int b) const { return (rows_[Index(a)] >> Index(b) & 1u) != 0; }
  // Bit b of the row is set when layer `a` meets layer b.
  uint32_t Row(int a) const { return rows_[Index(a)]; }
  void Set(int a, int b, bool collide);

 private:
  static unsigned Index(int layer) { return static_cast<unsigned>(layer) & 31u; }

  std::array<uint32_t, kLayerCount> rows_ = Filled();
  static std::array<uint32_t, kLayerCount> Filled();
};

}  // namespace vellura

#pragma once
// A label in the world: one or more lines of text in the object's x-y plane,
// readable from a camera that looks along the object's +z. `size_` is the height
// of one line in world units, before the object's scale. An `outline_` colour
// with alpha above 0 rings the letters, so a label reads on any ground.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TextAnchor.h"
#include "engine/math/Color.h"

namespace vellura {

template <class T>
class TypeBuilder;

class TextMesh : public Component {
 public:
  static void Describe(TypeBuilder<TextMesh>& t);

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  const Color& outline() const { return outline_; }
  void SetOutline(const Color& outline) { outline_ = outline; }
  float size() const { return size_; }
  void SetSize(float line_height) { size_ = line_height; }
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_;
  Color color_;
  Color outline_{0.0f, 0.0f, 0.0f, 0.0f};
  float size_ = 1.0f;
  TextAnchor anchor_ = TextAnchor::kMiddleCenter;
};

}  // namespace vellura

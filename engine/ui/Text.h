#pragma once
// A text field: lines of text in its colour, aligned in its rectangle. The font
// size is in canvas units, so it scales with the canvas like everything else.
//
// Scene form: {"type": "Text", "text_": "Stage 1", "fontSize_": 48,
//              "color_": "#202020", "alignment_": "MiddleCenter", "raycastTarget_": false}
// SetText works at any time, also on an inactive object; the text is kept. It is
// also the named operation "SetText" (a string argument) for scene listeners.
#include <string>

#include "engine/core/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace vellura {

class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& t);

  const std::string& text() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

  void AddDrawItems(const Rect& screen, float pixel_scale, std::vector<UiDrawItem>& out) const override;

 private:
  std::string text_;
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::kUpperLeft;
};

}  // namespace vellura

#pragma once
// A loaded text: what a resource loader hands out once it is ready.
#include <string>
#include <utility>

namespace vellura {

class TextAsset {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace vellura

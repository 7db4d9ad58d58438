#pragma once
// What an animated colour-alpha track writes to. Graphic components (images,
// texts, mesh renderers) implement it; an alpha track drives the first component
// of its object that does.
namespace vellura {

class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace vellura

#include "engine/core/ComponentList.h"

#include "engine/core/Component.h"

namespace vellura {

ComponentList::~ComponentList() {
  for (auto& slot : inside_) slot.reset();
  more_.reset();
}

void ComponentList::push_back(std::unique_ptr<Component> component) {
  for (auto& slot : inside_) {
    if (slot == nullptr) {
      slot = std::move(component);
      return;
    }
  }
  if (more_ == nullptr) more_ = std::make_unique<std::vector<std::unique_ptr<Component>>>();
  more_->push_back(std::move(component));
}

void ComponentList::reserve(size_t count) {
  if (count <= kInside) return;
  if (more_ == nullptr) more_ = std::make_unique<std::vector<std::unique_ptr<Component>>>();
  more_->reserve(count - kInside);
}

}  // namespace vellura

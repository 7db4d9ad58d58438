#include "engine/core/ComponentList.h"

#include <utility>

#include "engine/core/Component.h"

namespace vellura {

ComponentList::~ComponentList() {
  // The list reads as empty while its components are freed: none of them finds a
  // freed sibling in it.
  Component* first = std::exchange(first_, nullptr);
  const uintptr_t rest = std::exchange(rest_, 0);
  delete first;
  if ((rest & kBlockBit) == 0) {
    delete reinterpret_cast<Component*>(rest);
    return;
  }
  const std::unique_ptr<Rest> block(reinterpret_cast<Rest*>(rest & ~kBlockBit));
  for (Component* c : *block) delete c;
}

ComponentList::Rest& ComponentList::OwnBlock() {
  if (!HasBlock()) {
    auto* block = new Rest();
    if (rest_ != 0) block->push_back(reinterpret_cast<Component*>(rest_));
    rest_ = reinterpret_cast<uintptr_t>(block) | kBlockBit;
  }
  return Block();
}

void ComponentList::push_back(std::unique_ptr<Component> component) {
  if (first_ == nullptr) {
    first_ = component.release();
  } else if (rest_ == 0) {
    rest_ = reinterpret_cast<uintptr_t>(component.release());
  } else {
    Rest& block = OwnBlock();
    block.reserve(block.size() + 1);  // grown first: should that fail, `component` still frees it
    block.push_back(component.release());
  }
}

void ComponentList::reserve(size_t count) {
  if (count <= 2) return;         // both fit in the list itself
  OwnBlock().reserve(count - 1);  // the block holds all but the first
}

}  // namespace vellura

#pragma once
// An object's components in order, owned by the list. Most objects have one or two
// (a line point: a mesh holder and a renderer), so the list is two words inside
// the object: the first component, and the second or, from the third on, a block
// of its own holding the second onwards. Components are only ever added.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace vellura {

class Component;

class ComponentList {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Component*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Component*;

    Iterator() = default;
    Iterator(const ComponentList* list, size_t at) : list_(list), at_(at) {}
    Component* operator*() const { return (*list_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }

   private:
    const ComponentList* list_ = nullptr;
    size_t at_ = 0;
  };

  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  ~ComponentList();  // first to last, as they were added

  size_t size() const {
    if (first_ == nullptr) return 0;
    if (rest_ == 0) return 1;
    return HasBlock() ? 1 + Block().size() : 2;
  }
  bool empty() const { return first_ == nullptr; }
  Component* operator[](size_t i) const {
    if (i == 0) return first_;
    return HasBlock() ? Block()[i - 1] : reinterpret_cast<Component*>(rest_);
  }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  void push_back(std::unique_ptr<Component> component);
  // Room for `count` in all, so a copy grows its list once.
  void reserve(size_t count);

 private:
  using Rest = std::vector<Component*>;
  static constexpr uintptr_t kBlockBit = 1;  // components and blocks are 8-aligned: the low bit is free

  bool HasBlock() const { return (rest_ & kBlockBit) != 0; }
  Rest& Block() const { return *reinterpret_cast<Rest*>(rest_ & ~kBlockBit); }
  // Moves a lone second component into a block of its own.
  Rest& OwnBlock();

  Component* first_ = nullptr;
  uintptr_t rest_ = 0;  // 0, the second component, or the block with kBlockBit set
};

}  // namespace vellura

#pragma once
// An object's components in order. Most objects have one or two (a line point: a
// mesh holder and a renderer), so the first two live inside the object and only a
// third or more takes a block of its own. Components are only ever added.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace vellura {

class Component;

class ComponentList {
 public:
  static constexpr size_t kInside = 2;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::unique_ptr<Component>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    Iterator() = default;
    Iterator(const ComponentList* list, size_t at) : list_(list), at_(at) {}
    reference operator*() const { return (*list_)[at_]; }
    pointer operator->() const { return &(*list_)[at_]; }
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

  size_t size() const { return inside_[0] == nullptr ? 0 : inside_[1] == nullptr ? 1 : kInside + MoreCount(); }
  bool empty() const { return inside_[0] == nullptr; }
  const std::unique_ptr<Component>& operator[](size_t i) const {
    return i < kInside ? inside_[i] : (*more_)[i - kInside];
  }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  void push_back(std::unique_ptr<Component> component);
  // Room for `count` in all, so a copy grows its list once.
  void reserve(size_t count);

 private:
  size_t MoreCount() const { return more_ != nullptr ? more_->size() : 0; }

  std::unique_ptr<Component> inside_[kInside];
  std::unique_ptr<std::vector<std::unique_ptr<Component>>> more_;
};

}  // namespace vellura

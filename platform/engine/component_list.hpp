#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/component.hpp"

namespace platform::detail {

// A dense, ordered list of components, each knowing its own slot in it (the member `Slot`), so
// removal is O(1): it leaves a hole, closed by the next Compact. Iterating by index while adding
// and removing is safe; additions are visited in the same pass.
template <int Component::*Slot>
class ComponentList {
 public:
  std::size_t Size() const noexcept { return items_.size(); }
  Component* At(std::size_t i) const noexcept { return items_[i]; }
  bool Empty() const noexcept { return items_.empty(); }
  static bool Contains(const Component& c) noexcept { return c.*Slot >= 0; }

  void Add(Component& c) {
    if (Contains(c)) return;
    c.*Slot = static_cast<int>(items_.size());
    items_.push_back(&c);
  }
  void Remove(Component& c) noexcept {
    if (!Contains(c)) return;
    items_[static_cast<std::size_t>(c.*Slot)] = nullptr;
    c.*Slot = -1;
    holes_ = true;
  }
  void Compact() noexcept {
    if (!holes_) return;
    std::size_t n = 0;
    for (Component* c : items_) {
      if (!c) continue;
      c->*Slot = static_cast<int>(n);
      items_[n++] = c;
    }
    items_.resize(n);
    holes_ = false;
  }

 private:
  std::vector<Component*> items_;
  bool holes_ = false;
};

}  // namespace platform::detail

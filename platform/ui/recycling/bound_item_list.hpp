#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/recycling/list_adapter_base.hpp"

namespace platform::ui {

// The models of a recycling list, bound to its adapter: replacing them tells the adapter the new
// count, keeping the scroll's velocity, so it shows the items in sight.
template <class T>
class BoundItemList {
 public:
  explicit BoundItemList(ListAdapterBase& adapter) : adapter_(&adapter) {}

  // `freezeEndEdge` keeps the content's end edge where it is (the start edge otherwise).
  void ResetItems(std::vector<T> items, bool freezeEndEdge = false) {
    items_ = std::move(items);
    adapter_->ResetItems(static_cast<int>(items_.size()), freezeEndEdge, true);
  }

  int Count() const noexcept { return static_cast<int>(items_.size()); }
  // std::out_of_range outside 0..Count()-1.
  const T& operator[](int index) const {
    if (index < 0 || index >= Count()) {
      throw std::out_of_range("BoundItemList: no item " + std::to_string(index));
    }
    return items_[static_cast<std::size_t>(index)];
  }
  std::span<const T> Items() const noexcept { return items_; }

 private:
  ListAdapterBase* adapter_;
  std::vector<T> items_;
};

}  // namespace platform::ui

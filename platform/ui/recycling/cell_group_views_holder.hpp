#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/ui/recycling/base_item_views_holder.hpp"

namespace platform::ui {

// A row of a recycling grid: the row object and the holders of its cells, in order. The cells
// past the last item are deactivated.
class CellGroupViewsHolder : public BaseItemViewsHolder {
 public:
  std::span<const std::unique_ptr<BaseItemViewsHolder>> Cells() const noexcept { return cells_; }
  void AddCell(std::unique_ptr<BaseItemViewsHolder> cell) { cells_.push_back(std::move(cell)); }

 private:
  std::vector<std::unique_ptr<BaseItemViewsHolder>> cells_;
};

}  // namespace platform::ui

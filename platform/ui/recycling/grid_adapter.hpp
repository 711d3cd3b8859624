#pragma once

#include <memory>
#include <tuple>

#include "platform/core/reflect.hpp"
#include "platform/ui/recycling/grid_adapter_base.hpp"

namespace platform::ui {

// A recycling grid with parameters of type TParams (a GridParams, set in the scene) and cell
// holders of type TCellHolder (default-constructed by the grid, which gives them their views).
// A subclass binds each visible cell to its item.
template <class TParams, class TCellHolder>
class GridAdapter : public GridAdapterBase {
  static_assert(std::is_base_of_v<GridParams, TParams>);
  static_assert(std::is_base_of_v<BaseItemViewsHolder, TCellHolder>);

 public:
  TParams& Parameters() noexcept { return parameters; }
  const TParams& Parameters() const noexcept { return parameters; }
  GridParams& GridParameters() override { return parameters; }

  TCellHolder* GetCellViewsHolderIfVisible(int cellIndex) const {
    return static_cast<TCellHolder*>(GetCellViewsHolderBaseIfVisible(cellIndex));
  }

 protected:
  virtual void UpdateCellViewsHolder(TCellHolder& cell) = 0;

  TParams parameters;

 private:
  template <class P, class C>
  friend constexpr auto PlatformReflectFields(ReflectTag<GridAdapter<P, C>>);

  std::unique_ptr<BaseItemViewsHolder> CreateCellViewsHolderBase() final {
    return std::make_unique<TCellHolder>();
  }
  void UpdateCellViewsHolderBase(BaseItemViewsHolder& cell) final {
    UpdateCellViewsHolder(static_cast<TCellHolder&>(cell));
  }
};

// The serialized fields of every grid adapter: its parameters.
template <class P, class C>
constexpr auto PlatformReflectFields(ReflectTag<GridAdapter<P, C>>) {
  return std::make_tuple(platform::detail::MakeField("parameters", &GridAdapter<P, C>::parameters));
}

}  // namespace platform::ui

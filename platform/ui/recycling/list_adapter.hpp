#pragma once

#include <memory>
#include <tuple>

#include "platform/core/reflect.hpp"
#include "platform/ui/recycling/base_item_views_holder.hpp"
#include "platform/ui/recycling/base_params.hpp"
#include "platform/ui/recycling/list_adapter_base.hpp"

namespace platform::ui {

// A recycling list with parameters of type TParams (a BaseParams, set in the scene) and holders
// of type THolder. A subclass makes holders (usually: a THolder, Init from the item template under
// the content panel) and binds them to items; it may refuse to show an item in a holder.
template <class TParams, class THolder>
class ListAdapter : public ListAdapterBase {
  static_assert(std::is_base_of_v<BaseParams, TParams>);
  static_assert(std::is_base_of_v<BaseItemViewsHolder, THolder>);

 public:
  TParams& Parameters() noexcept { return parameters; }
  const TParams& Parameters() const noexcept { return parameters; }
  BaseParams& BaseParameters() override { return parameters; }

  THolder* GetItemViewsHolderIfVisible(int itemIndex) const {
    return static_cast<THolder*>(GetBaseItemViewsHolderIfVisible(itemIndex));
  }

 protected:
  virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) = 0;
  virtual void UpdateViewsHolder(THolder& holder) = 0;
  virtual bool IsRecyclable(THolder& holder, int indexOfItemThatWillBecomeVisible,
                            float sizeOfItemThatWillBecomeVisible) {
    (void)holder, (void)indexOfItemThatWillBecomeVisible, (void)sizeOfItemThatWillBecomeVisible;
    return true;
  }

  TParams parameters;

 private:
  template <class P, class H>
  friend constexpr auto PlatformReflectFields(ReflectTag<ListAdapter<P, H>>);

  std::unique_ptr<BaseItemViewsHolder> CreateViewsHolderBase(int itemIndex) final {
    return CreateViewsHolder(itemIndex);
  }
  void UpdateViewsHolderBase(BaseItemViewsHolder& holder) final {
    UpdateViewsHolder(static_cast<THolder&>(holder));
  }
  bool IsRecyclableBase(BaseItemViewsHolder& holder, int index, float size) final {
    return IsRecyclable(static_cast<THolder&>(holder), index, size);
  }
};

// The serialized fields of every list adapter: its parameters. A subclass lists its own with
// REFLECT_DERIVED(Subclass, ListAdapter<TParams, THolder>, ...).
template <class P, class H>
constexpr auto PlatformReflectFields(ReflectTag<ListAdapter<P, H>>) {
  return std::make_tuple(platform::detail::MakeField("parameters", &ListAdapter<P, H>::parameters));
}

}  // namespace platform::ui

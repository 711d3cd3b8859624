#pragma once

#include <memory>
#include <string_view>

#include "framework/di/i_dependency_container.hpp"
#include "platform/core/type_name.hpp"
#include "screenflow/views/i_ui_presenter.hpp"

namespace screenflow {

// A cell presenter class chosen at run time (by a list item's model): its name and how to build
// one through a container. The object's address identifies the class.
struct ItemPresenterClass {
  std::string_view name;
  std::shared_ptr<IUIPresenter> (*create)(framework::IDependencyContainer& container) = nullptr;
};

namespace detail {

template <class T>
std::shared_ptr<IUIPresenter> CreateItemPresenter(framework::IDependencyContainer& container) {
  return container.Instantiate<T>();
}

template <class T>
inline constexpr ItemPresenterClass kItemPresenterClassOf{platform::TypeName<T>(),
                                                          &CreateItemPresenter<T>};

}  // namespace detail

template <class T>
const ItemPresenterClass& ItemPresenterClassOf() {
  return detail::kItemPresenterClassOf<T>;
}

}  // namespace screenflow

#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

#include "framework/di/i_dependency_container.hpp"
#include "game/utilities/extension_methods.hpp"
#include "game_screens/transition/i_transition_presenter.hpp"
#include "platform/core/type_name.hpp"

namespace game_screens::transition {

// What the transition manager knows of one kind of transition, worked out at compile time: its
// class name, the asset key of its view and how to build its presenter. The object's address
// identifies the kind.
struct TransitionPresenterClass {
  std::string_view name;
  std::string_view addressableId;
  std::shared_ptr<ITransitionPresenter> (*create)(framework::IDependencyContainer& container);
};

template <class T>
concept TransitionPresenterType =
    std::is_base_of_v<ITransitionPresenter, T> && !std::is_abstract_v<T> &&
    game::HasAddressableId<T>;

namespace detail {

template <class T>
std::shared_ptr<ITransitionPresenter> CreateTransitionPresenter(
    framework::IDependencyContainer& container) {
  return container.Instantiate<T>();
}

template <TransitionPresenterType T>
inline constexpr TransitionPresenterClass kTransitionPresenterClassOf{
    platform::TypeName<T>(), game::ExtensionMethods::GetAddressableId<T>().AddressableId,
    &CreateTransitionPresenter<T>};

}  // namespace detail

template <TransitionPresenterType T>
const TransitionPresenterClass& TransitionPresenterClassOf() {
  return detail::kTransitionPresenterClassOf<T>;
}

}  // namespace game_screens::transition

#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

#include "framework/di/i_dependency_container.hpp"
#include "platform/core/type_name.hpp"
#include "screenflow/screens/i_screen_presenter.hpp"
#include "screenflow/screens/popup_presenter_tag.hpp"
#include "screenflow/views/popup_info_attribute.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace screenflow {

// What the screen flow knows of one presenter class, worked out at compile time from the class:
// its simple name, the asset key of its view (its `kScreenInfo` descriptor), whether it is a
// popup (derived from a popup base) and an overlay popup, and how to build one through a
// container. The object's address identifies the class.
struct PresenterClass {
  std::string_view name;
  std::string_view addressableScreenPath;
  bool isPopup = false;
  bool isOverlay = false;
  std::shared_ptr<IScreenPresenter> (*create)(framework::IDependencyContainer& container) = nullptr;
};

// A concrete presenter class with its view descriptor: `static constexpr ScreenInfoAttribute
// kScreenInfo{...}` on a screen, `static constexpr PopupInfoAttribute kScreenInfo{...}` on a
// popup.
template <class T>
concept ScreenPresenterClass =
    std::is_base_of_v<IScreenPresenter, T> && !std::is_abstract_v<T> && requires {
  { T::kScreenInfo } -> std::convertible_to<ScreenInfoAttribute>;
};

template <ScreenPresenterClass T>
const PresenterClass& PresenterClassOf();

namespace detail {

template <class T>
std::shared_ptr<IScreenPresenter> CreateScreenPresenter(
    framework::IDependencyContainer& container) {
  std::shared_ptr<IScreenPresenter> presenter = container.Instantiate<T>();
  AttachPresenterClass(*presenter, PresenterClassOf<T>());
  return presenter;
}

template <class T>
constexpr PresenterClass MakePresenterClass() {
  using Info = std::remove_cvref_t<decltype(T::kScreenInfo)>;
  constexpr bool isPopup = std::is_base_of_v<PopupPresenterTag, T>;
  static_assert(!isPopup || std::is_same_v<Info, PopupInfoAttribute>,
                "a popup presenter carries a PopupInfoAttribute");
  bool isOverlay = false;
  if constexpr (isPopup) isOverlay = T::kScreenInfo.IsOverlay;
  return {platform::TypeName<T>(), T::kScreenInfo.AddressableScreenPath, isPopup, isOverlay,
          &CreateScreenPresenter<T>};
}

template <ScreenPresenterClass T>
inline constexpr PresenterClass kPresenterClassOf = MakePresenterClass<T>();

}  // namespace detail

template <ScreenPresenterClass T>
const PresenterClass& PresenterClassOf() {
  return detail::kPresenterClassOf<T>;
}

// A new T built through the container (constructor injection, no extra arguments), knowing its
// class.
template <ScreenPresenterClass T>
std::shared_ptr<T> CreatePresenter(framework::IDependencyContainer& container) {
  return std::static_pointer_cast<T>(PresenterClassOf<T>().create(container));
}

}  // namespace screenflow

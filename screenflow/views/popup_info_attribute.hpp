#pragma once

#include <string_view>

#include "screenflow/views/screen_info_attribute.hpp"

namespace screenflow {

// The descriptor of a popup presenter class (`static constexpr PopupInfoAttribute kScreenInfo`).
// Only IsOverlay has an effect: the view goes under the overlay root. IsEnableBlur and
// IsCloseWhenTapOutside are carried with the declaration and read by nothing.
struct PopupInfoAttribute : ScreenInfoAttribute {
  constexpr explicit PopupInfoAttribute(std::string_view addressableScreenPath,
                                        bool isEnableBlur = true, bool isCloseWhenTapOutside = true,
                                        bool isOverlay = false)
      : ScreenInfoAttribute(addressableScreenPath),
        IsEnableBlur(isEnableBlur),
        IsCloseWhenTapOutside(isCloseWhenTapOutside),
        IsOverlay(isOverlay) {}

  bool IsEnableBlur;
  bool IsCloseWhenTapOutside;
  bool IsOverlay;
};

}  // namespace screenflow

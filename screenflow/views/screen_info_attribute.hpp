#pragma once

#include <string_view>

namespace screenflow {

// The descriptor a presenter class carries as `static constexpr ScreenInfoAttribute kScreenInfo`:
// the asset key of its view template, which is also the object name under which a view already
// placed in the scene is found.
struct ScreenInfoAttribute {
  constexpr explicit ScreenInfoAttribute(std::string_view addressableScreenPath)
      : AddressableScreenPath(addressableScreenPath) {}

  std::string_view AddressableScreenPath;
};

}  // namespace screenflow

#pragma once

#include <cstdint>

namespace services {

// The banner's anchor on the screen.
enum class BannerAdsPosition : std::int32_t {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
};

}  // namespace services

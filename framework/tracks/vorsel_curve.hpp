#pragma once

#include <cstdint>

namespace framework {

// How a counter or slider clip moves from its start value to its end value.
enum class VorselCurve : std::uint8_t {
  Linear = 0,  // with the clip's local time
  Custom = 1,  // with the clip's `curve` (the progress 0..1)
};

}  // namespace framework

#pragma once

#include <cstdint>

namespace screenflow {

// Where a presenter stands. A presenter starts Closed; Destroyed is never assigned.
enum class ScreenStatus : std::int32_t { Opened = 0, Closed = 1, Hide = 2, Destroyed = 3 };

}  // namespace screenflow

#pragma once

#include <cstdint>

namespace screenflow {

// Which button group the notice shows.
enum class NotificationType : std::int32_t { Close = 0, Option = 1 };

}  // namespace screenflow

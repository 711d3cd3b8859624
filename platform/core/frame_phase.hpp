#pragma once

#include <cstddef>

namespace platform {

// The phases of one frame, run in this order.
enum class FramePhase : unsigned char {
  EarlyUpdate,     // input
  Update,          // posted work, timers, component updates, ticks, resumed tasks
  LateUpdate,      // late updates and late ticks
  PostLateUpdate,  // after all updates (deferred popup queue, layout)
  Last,            // end of frame (deferred destruction)
};

inline constexpr std::size_t kFramePhaseCount = 5;

}  // namespace platform

#pragma once

#include <memory>

#include "platform/core/monotonic_clock.hpp"
#include "platform/core/system_clock.hpp"

namespace app {

// The clocks the game reads: the device's wall clock and the stopwatch clock. A test hands in
// manual ones.
struct GameClocks {
  std::shared_ptr<platform::ISystemClock> system = std::make_shared<platform::SystemClock>();
  std::shared_ptr<platform::IMonotonicClock> monotonic =
      std::make_shared<platform::SteadyMonotonicClock>();
};

}  // namespace app

/*
 * Measures the whole seconds between a start and a stop by subtracting two clock readings.
 */
#include "game/level/counter_system.hpp"

#include <algorithm>
#include <limits>

namespace game {

CounterSystem::CounterSystem(std::shared_ptr<platform::ISystemClock> clock)
    : clock_(std::move(clock)), lastTime_(clock_->Now()) {}

void CounterSystem::StartTimeCounter() { lastTime_ = clock_->Now(); }

void CounterSystem::StopTimeCounter() {
  const double seconds = (clock_->Now() - lastTime_).TotalSeconds();
  constexpr double kMax = std::numeric_limits<int>::max();
  // Clamped before the cast, because converting an out-of-range double to int is undefined. The
  // fraction is cut: 2.9 gives 2.
  totalTime_ = static_cast<int>(std::clamp(seconds, -kMax, kMax));
}

}  // namespace game

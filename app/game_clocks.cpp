/*
 * Builds both frame-driven clocks over one loop, which must outlive them because they keep a
 * reference.
 */
#include "app/game_clocks.hpp"

#include "app/frame_monotonic_clock.hpp"
#include "app/frame_system_clock.hpp"

namespace app {

GameClocks GameClocks::OfFrames(const platform::FrameLoop& loop) {
  return {std::make_shared<FrameSystemClock>(loop, platform::SystemClock().UtcNow()),
          std::make_shared<FrameMonotonicClock>(loop)};
}

}  // namespace app

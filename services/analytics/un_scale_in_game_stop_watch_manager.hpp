#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/monotonic_clock.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "services/analytics/un_scale_in_game_stop_watch.hpp"

namespace services {

// Hands out pooled stopwatches that count only the time the application is in the foreground:
// the engine's pause callback pauses every watch handed out, its resume callback resumes them.
class UnScaleInGameStopWatchManager final : public platform::Component {
 public:
  using InjectDependencies = platform::di::Deps<platform::IMonotonicClock>;
  void Construct(std::shared_ptr<platform::IMonotonicClock> clock);

  // A watch running from zero; a stopped one is reused when there is one.
  UnScaleInGameStopWatch* StartNew();
  // The watch's elapsed milliseconds; the watch goes back to the pool and must not be used again.
  std::int64_t Stop(UnScaleInGameStopWatch* watch);

  void OnApplicationPause(bool paused) override;

 private:
  std::shared_ptr<const platform::IMonotonicClock> clock_;
  std::vector<std::unique_ptr<UnScaleInGameStopWatch>> owned_;
  std::vector<UnScaleInGameStopWatch*> pool_;  // a stack
  std::vector<UnScaleInGameStopWatch*> activeTimers_;
};

}  // namespace services

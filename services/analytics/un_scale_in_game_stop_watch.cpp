/*
 * Adds a pause flag to a platform stopwatch, so that repeated Pause or Resume calls have no
 * effect.
 */
#include "services/analytics/un_scale_in_game_stop_watch.hpp"

namespace services {

UnScaleInGameStopWatch::UnScaleInGameStopWatch(
    std::shared_ptr<const platform::IMonotonicClock> clock)
    : stopwatch_(platform::Stopwatch::StartNew(std::move(clock))) {}

void UnScaleInGameStopWatch::Reset() {
  stopwatch_.Restart();
  // Restart sets the stopwatch running, so a flag left over from a pause would make the next Pause
  // return early.
  isPaused_ = false;
}

void UnScaleInGameStopWatch::Pause() {
  if (isPaused_) return;
  stopwatch_.Stop();
  isPaused_ = true;
}

void UnScaleInGameStopWatch::Resume() {
  if (!isPaused_) return;
  stopwatch_.Start();
  isPaused_ = false;
}

}  // namespace services

/*
 * Lends out stopwatches as raw pointers that move between the active list and the pool, while
 * owned_ keeps them alive as long as the manager. Construct must run before the first StartNew,
 * which gives the clock to new watches.
 */
#include "services/analytics/un_scale_in_game_stop_watch_manager.hpp"

#include <algorithm>

namespace services {

void UnScaleInGameStopWatchManager::Construct(std::shared_ptr<platform::IMonotonicClock> clock) {
  clock_ = std::move(clock);
}

UnScaleInGameStopWatch* UnScaleInGameStopWatchManager::StartNew() {
  UnScaleInGameStopWatch* watch = nullptr;
  if (pool_.empty()) {
    watch = owned_.emplace_back(std::make_unique<UnScaleInGameStopWatch>(clock_)).get();
  } else {
    watch = pool_.back();
    pool_.pop_back();
  }
  // A pooled watch comes back paused with its old time, so it has to be zeroed and set running.
  watch->Reset();
  activeTimers_.push_back(watch);
  return watch;
}

std::int64_t UnScaleInGameStopWatchManager::Stop(UnScaleInGameStopWatch* watch) {
  watch->Pause();
  // A watch stopped a second time is not pooled again, so it is never handed out twice.
  if (auto found = std::find(activeTimers_.begin(), activeTimers_.end(), watch);
      found != activeTimers_.end()) {
    activeTimers_.erase(found);
    pool_.push_back(watch);
  }
  return watch->GetTime();
}

void UnScaleInGameStopWatchManager::OnApplicationPause(bool paused) {
  // Pooled watches are left out, or a resume would set stopped ones running.
  for (UnScaleInGameStopWatch* watch : activeTimers_) {
    if (paused) {
      watch->Pause();
    } else {
      watch->Resume();
    }
  }
}

}  // namespace services

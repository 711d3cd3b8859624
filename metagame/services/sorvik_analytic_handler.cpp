/*
 * Adds checkpoint events on top of the general analytics handler. Won and skipped levels both end
 * in Pass, which uses the set of passed levels in the local data to tell a first pass from a
 * repeat. Subscriptions are paired between Initialize and Dispose by a flag.
 */
#include "metagame/services/sorvik_analytic_handler.hpp"

#include <string>
#include <utility>

#include "services/analytics/common_events.hpp"

namespace metagame {

SorvikAnalyticHandler::SorvikAnalyticHandler(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<services::IAnalyticServices> analyticServices,
    std::shared_ptr<IAnalyticEventFactory> eventFactory,
    std::shared_ptr<TavexLevelDataController> levelDataController,
    std::shared_ptr<TavexInventoryDataController> inventoryDataController,
    std::shared_ptr<TavexDailyRewardController> dailyRewardController,
    std::shared_ptr<TavexAdsController> /*adsController*/,
    std::shared_ptr<TavexGameSessionDataController> gameSessionDataController,
    std::shared_ptr<platform::ISystemClock> clock, std::shared_ptr<SorvikLocalData> localData)
    : TavexAnalyticHandler(std::move(signalBus), std::move(analyticServices),
                           std::move(eventFactory), std::move(levelDataController),
                           std::move(inventoryDataController), std::move(dailyRewardController),
                           std::move(gameSessionDataController), std::move(clock)),
      localData_(std::move(localData)) {}

// The qualified name states that this class's Dispose runs, while its members still exist; it may
// follow an earlier explicit Dispose.
SorvikAnalyticHandler::~SorvikAnalyticHandler() { SorvikAnalyticHandler::Dispose(); }

void SorvikAnalyticHandler::Initialize() {
  // The base goes first; the tests expect a checkpoint after the LevelEnd and FirstWin of the same
  // win.
  TavexAnalyticHandler::Initialize();
  if (subscribed_) return;
  subscribed_ = true;
  Link(true, this, &SorvikAnalyticHandler::OnLevelEnded);
  Link(true, this, &SorvikAnalyticHandler::OnLevelSkipped);
}

void SorvikAnalyticHandler::Dispose() {
  if (subscribed_) {
    subscribed_ = false;
    Link(false, this, &SorvikAnalyticHandler::OnLevelEnded);
    Link(false, this, &SorvikAnalyticHandler::OnLevelSkipped);
  }
  // Undoes the steps in the reverse order of Initialize.
  TavexAnalyticHandler::Dispose();
}

void SorvikAnalyticHandler::OnLevelEnded(const LevelEndedSignal& s) {
  if (s.IsWin) Pass(s.Level);
}

void SorvikAnalyticHandler::OnLevelSkipped(const LevelSkippedSignal& s) { Pass(s.Level); }

void SorvikAnalyticHandler::Pass(int level) {
  // The insert must stay on the left of the test: it records the level even past 20. The first
  // Pass(20) inserts and tracks "checkpoint_20", a second finds 20 present and returns, and
  // Pass(21) is recorded without an event.
  if (!localData_->PassedLevels.insert(level).second || level > 20) return;
  AnalyticServices()->Track(
      services::CustomEvent("checkpoint_" + std::to_string(level), std::nullopt));
}

}  // namespace metagame

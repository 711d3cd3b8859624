/*
 * Reports the end of a level in one common form and sets up the names that AppsFlyer and Firebase
 * use for events and parameters. The constructor fills the two rename maps once. Winning, losing
 * and skipping then all pass through the private LevelEnd, which stamps the event with the
 * injected clock. A loss also sends a separate event straight to the analytics services before its
 * LevelEnd is returned.
 */
#include "metagame/analytics/sorvik_analytic_event_factory.hpp"

#include <utility>

#include "metagame/analytics/level_events.hpp"
#include "services/analytics/common_events.hpp"

namespace metagame {

// The bus and the analytics services go to the base class, and only the clock is kept here. In the
// body, the name analyticServices means the moved-from parameter and hides the inherited member.
SorvikAnalyticEventFactory::SorvikAnalyticEventFactory(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<services::IAnalyticServices> analyticServices,
    std::shared_ptr<platform::ISystemClock> clock)
    : BaseAnalyticEventFactory(std::move(signalBus), std::move(analyticServices)),
      clock_(std::move(clock)) {
  // One flat map holds both event names and parameter names, so an entry such as "level" is not
  // tied to a single event.
  appsFlyerCustomization.CustomEventKeys = {
      {"TutorialCompletion", "af_tutorial_completion"},
      {"success", "af_success"},
      {"tutorialId", "af_tutorial_id"},
      {"LevelEnd", "af_level_achieved"},
      {"level", "af_level"},
      {"InterstitialAdCalled", "af_inters_call_show"},
      {"InterstitialAdEligible", "af_inters_passed_capping_time"},
      {"InterstitialAdDownloaded", "af_inters_available"},
      {"InterstitialAdDisplayed", "af_inters_displayed"},
      {"InterstitialAdLoadFailed", "af_inters_load_fail"},
      {"RewardedAdEligible", "af_rewarded_ad_eligible"},
      {"RewardedAdCalled", "af_rewarded_api_called"},
      {"RewardedAdDisplayed", "af_rewarded_displayed"},
      {"RewardedAdCompleted", "af_rewarded_ad_completed"},
  };
  // The keys must match the struct and member names exactly, including case: "timePlay" is
  // LevelEnd's member and becomes "timeplayed".
  fireBaseCustomization.CustomEventKeys = {
      {"AdsRevenueEvent", "ad_impression_abi"},
      {"AdsRevenueSourceId", "ad_platform"},
      {"AdNetwork", "ad_source"},
      {"AdUnit", "ad_unit_name"},
      {"AdFormat", "ad_format"},
      {"Placement", "placement"},
      {"Currency", "currency"},
      {"Revenue", "value"},
      {"LevelEnd", "level_complete"},
      {"timePlay", "timeplayed"},
      {"LevelStart", "level_start"},
      {"gold", "current_gold"},
      {"RewardedAdEligible", "ads_reward_offer"},
      {"RewardedAdLoadClicked", "ads_reward_click"},
      {"RewardedAdDisplayed", "ads_reward_show"},
      {"RewardedAdShowFail", "ads_reward_fail"},
      {"RewardedAdCompleted", "ads_reward_complete"},
      {"InterstitialAdDisplayedFailed", "ad_inter_fail"},
      {"InterstitialAdDownloaded", "ad_inter_load"},
      {"InterstitialAdClicked", "ad_inter_click"},
      {"InterstitialAdDisplayed", "ad_inter_show"},
  };
}

IAnalyticEventFactory::EventPtr SorvikAnalyticEventFactory::LevelEnd(int level, const char* status,
                                                                     int timeSpent) const {
  // The namespace is needed because inside this class the bare name LevelEnd finds the method, not
  // the event type.
  auto event = std::make_shared<metagame::LevelEnd>();
  event->level = level;
  event->status = status;
  event->worldId = 0;
  event->timePlay = timeSpent;
  event->timerStamp = clock_->UtcNow().ToUnixTimeSeconds();
  return event;
}

// LevelLose(3, 40, 2) tracks "level_fail" with failcount 2, then returns a LevelEnd with status
// "lose" and timePlay 40. The loss count travels only in the first event, as LevelEnd has no
// member for it.
IAnalyticEventFactory::EventPtr SorvikAnalyticEventFactory::LevelLose(int level, int timeSpent,
                                                                      int loseCount) {
  services::EventData parameters;
  parameters.insert_or_assign("level", level);
  parameters.insert_or_assign("time_spent", timeSpent);
  parameters.insert_or_assign("failcount", loseCount);
  // The clock is read here and again in LevelEnd, so the two timestamps can differ if a second
  // passes in between.
  parameters.insert_or_assign("timestamp", clock_->UtcNow().ToUnixTimeSeconds());
  analyticServices->Track(
      std::make_shared<services::CustomEvent>("level_fail", std::move(parameters)));
  return LevelEnd(level, "lose", timeSpent);
}

// The win count is left unnamed because LevelEnd has no member to carry it.
IAnalyticEventFactory::EventPtr SorvikAnalyticEventFactory::LevelWin(int level, int timeSpent,
                                                                     int) {
  return LevelEnd(level, "win", timeSpent);
}

IAnalyticEventFactory::EventPtr SorvikAnalyticEventFactory::LevelSkipped(int level, int timeSpent) {
  return LevelEnd(level, "skip", timeSpent);
}

}  // namespace metagame

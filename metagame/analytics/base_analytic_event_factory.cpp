/*
 * Turns calls about ads, levels and the tutorial into filled event objects, and forwards ad
 * revenue signals to the analytics services. The builder methods only create and return an event;
 * sending it is left to the caller. The revenue path is the exception: the constructor subscribes
 * OnAdsRevenue to the signal bus, and that handler builds a custom event and tracks it at once.
 * The destructor ends the subscription. Builders with a placement share the Placed helper and then
 * add what is specific to their event.
 */
#include "metagame/analytics/base_analytic_event_factory.hpp"

#include <utility>

#include "metagame/analytics/ad_events.hpp"
#include "metagame/analytics/level_events.hpp"
#include "services/analytics/common_events.hpp"

namespace metagame {
namespace {

// Creates a T and moves the placement into it. It returns shared_ptr<T> rather than EventPtr so
// that callers can still set fields such as level or loadingMilis before the pointer is converted
// to the base type on return.
template <class T>
std::shared_ptr<T> Placed(std::string place) {
  auto event = std::make_shared<T>();
  event->placememt = std::move(place);
  return event;
}

}  // namespace

// In the initialiser list the name outside the parentheses is the member and the one inside is the
// parameter, although both are called analyticServices.
BaseAnalyticEventFactory::BaseAnalyticEventFactory(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<services::IAnalyticServices> analyticServices)
    : analyticServices(std::move(analyticServices)), signalBus_(std::move(signalBus)) {
  // Uses the member signalBus_, because the parameter signalBus has already been moved from and is
  // null by now. Subscribing comes last, when both shared pointers are in place for the handler.
  signalBus_->Subscribe<services::AdRevenueSignal>(this, &BaseAnalyticEventFactory::OnAdsRevenue);
}

// The subscription was made with a raw this pointer, so it has to end before the object goes away.
// The same object and method pair is passed as in the constructor. signalBus_ is still valid here,
// since members are destroyed only after the destructor body.
BaseAnalyticEventFactory::~BaseAnalyticEventFactory() {
  signalBus_->TryUnsubscribe<services::AdRevenueSignal>(this,
                                                        &BaseAnalyticEventFactory::OnAdsRevenue);
}

// Copies the payload into a parameter map and tracks it under the name from EvenName(). For
// example, a payload with currency "USD", revenue 0.02 and no placement gives seven entries:
// "value" is 0.02, "currency" is "USD" and "placement" holds a default EventValue.
void BaseAnalyticEventFactory::OnAdsRevenue(const services::AdRevenueSignal& signal) {
  // A signal without a payload is ignored; this check must stay ahead of the dereference below.
  if (!signal.AdsRevenueEvent) return;
  const services::AdsRevenueEvent& revenue = *signal.AdsRevenueEvent;
  // Converts an optional string to an EventValue. Both branches name EventValue because the two
  // arms of the conditional need a common type. An unset value becomes a default one, so the key
  // stays in the map.
  auto text = [](const std::optional<std::string>& value) {
    return value ? services::EventValue(*value) : services::EventValue();
  };
  services::EventData parameters;
  parameters.insert_or_assign("ad_platform", revenue.AdsRevenueSourceId);
  parameters.insert_or_assign("ad_source", revenue.AdNetwork);
  parameters.insert_or_assign("ad_unit_name", revenue.AdUnit);
  parameters.insert_or_assign("ad_format", revenue.AdFormat);
  parameters.insert_or_assign("placement", text(revenue.Placement));
  parameters.insert_or_assign("currency", revenue.Currency);
  // The amount is passed on unconverted and has meaning only together with the "currency" entry.
  parameters.insert_or_assign("value", revenue.Revenue);
  // EvenName() is virtual and is read for each signal, not in the constructor, so a derived
  // class's override takes effect here.
  analyticServices->Track(
      std::make_shared<services::CustomEvent>(EvenName(), std::move(parameters)));
}

using EventPtr = IAnalyticEventFactory::EventPtr;

// The return type stands before the class qualifier, where the class's own EventPtr is not yet in
// scope; the alias above makes the short name usable in these definitions.
EventPtr BaseAnalyticEventFactory::BannerAdShow() {
  return std::make_shared<services::BannerShown>();
}
EventPtr BaseAnalyticEventFactory::BannerAdLoadFail(std::string msg) {
  auto event = std::make_shared<BannerLoadFail>();
  event->errormsg = std::move(msg);
  return event;
}
EventPtr BaseAnalyticEventFactory::BannerAdLoad() { return std::make_shared<BannerLoad>(); }
EventPtr BaseAnalyticEventFactory::InterstitialEligible(std::string place) {
  return Placed<InterstitialAdEligible>(std::move(place));
}
EventPtr BaseAnalyticEventFactory::InterstitialShow(int level, std::string place) {
  auto event = Placed<InterstitialAdDisplayed>(std::move(place));
  event->level = level;
  return event;
}
// The level is unnamed because InterstitialAdClosed has no field for it.
EventPtr BaseAnalyticEventFactory::InterstitialShowCompleted(int, std::string place) {
  return Placed<InterstitialAdClosed>(std::move(place));
}
EventPtr BaseAnalyticEventFactory::InterstitialClick(std::string place) {
  return Placed<InterstitialAdClicked>(std::move(place));
}
EventPtr BaseAnalyticEventFactory::InterstitialDownloaded(std::string place,
                                                          std::int64_t loadingMilis) {
  auto event = Placed<InterstitialAdDownloaded>(std::move(place));
  event->loadingMilis = loadingMilis;
  return event;
}
// Takes both the failure text and the loading time, unlike RewardedLoadFail, which receives only
// the text.
EventPtr BaseAnalyticEventFactory::InterstitialDownloadFailed(std::string place,
                                                              std::string message,
                                                              std::int64_t loadingMilis) {
  auto event = Placed<InterstitialAdLoadFailed>(std::move(place));
  event->message = std::move(message);
  event->loadingMilis = loadingMilis;
  return event;
}
EventPtr BaseAnalyticEventFactory::InterstitialCalled(std::string place) {
  return Placed<InterstitialAdCalled>(std::move(place));
}
EventPtr BaseAnalyticEventFactory::RewardedInterstitialAdDisplayed(int, std::string) {
  return std::make_shared<services::CustomEvent>();
}
EventPtr BaseAnalyticEventFactory::RewardedVideoEligible(std::string place) {
  return Placed<RewardedAdEligible>(std::move(place));
}
EventPtr BaseAnalyticEventFactory::RewardedVideoOffer(std::string place) {
  return Placed<RewardedAdOffer>(std::move(place));
}
EventPtr BaseAnalyticEventFactory::RewardedVideoDownloaded(std::string place,
                                                           std::int64_t loadingMilis) {
  auto event = Placed<RewardedAdLoaded>(std::move(place));
  event->loadingMilis = loadingMilis;
  return event;
}
EventPtr BaseAnalyticEventFactory::RewardedVideoCalled(std::string place) {
  return Placed<RewardedAdCalled>(std::move(place));
}
EventPtr BaseAnalyticEventFactory::RewardedVideoShow(int level, std::string place) {
  auto event = Placed<RewardedAdDisplayed>(std::move(place));
  event->level = level;
  return event;
}
// The flag selects the event type: true gives RewardedAdCompleted, false gives RewardedSkipped,
// both with the same placement. Two returns are used because the two shared_ptr types differ and
// each converts to EventPtr separately.
EventPtr BaseAnalyticEventFactory::RewardedVideoShowCompleted(int, std::string place,
                                                              bool isRewarded) {
  if (isRewarded) return Placed<RewardedAdCompleted>(std::move(place));
  return Placed<RewardedSkipped>(std::move(place));
}
EventPtr BaseAnalyticEventFactory::RewardedVideoClick(std::string place) {
  return Placed<RewardedAdLoadClicked>(std::move(place));
}
// The message is accepted to match the interface but dropped, as RewardedAdShowFail stores only
// the placement.
EventPtr BaseAnalyticEventFactory::RewardedVideoShowFail(std::string place, std::string) {
  return Placed<RewardedAdShowFail>(std::move(place));
}
EventPtr BaseAnalyticEventFactory::RewardedLoadFail(std::string place, std::string msg) {
  auto event = Placed<RewardedAdLoadFailed>(std::move(place));
  event->loadingMilis = 0;
  event->msg = std::move(msg);
  return event;
}
// Inside the class, plain AppOpenCalled would find this method first, so the event type needs the
// metagame:: prefix. The same holds for the other app-open, level and tutorial builders below.
EventPtr BaseAnalyticEventFactory::AppOpenCalled() {
  return std::make_shared<metagame::AppOpenCalled>();
}
EventPtr BaseAnalyticEventFactory::AppOpenEligible() {
  return std::make_shared<metagame::AppOpenEligible>();
}
EventPtr BaseAnalyticEventFactory::AppOpenLoadFailed() {
  return std::make_shared<metagame::AppOpenLoadFailed>();
}
EventPtr BaseAnalyticEventFactory::AppOpenLoaded() {
  return std::make_shared<metagame::AppOpenLoaded>();
}
EventPtr BaseAnalyticEventFactory::AppOpenFullScreenContentClosed() {
  return std::make_shared<metagame::AppOpenFullScreenContentClosed>();
}
EventPtr BaseAnalyticEventFactory::AppOpenFullScreenContentFailed() {
  return std::make_shared<metagame::AppOpenFullScreenContentFailed>();
}
EventPtr BaseAnalyticEventFactory::AppOpenFullScreenContentOpened() {
  return std::make_shared<metagame::AppOpenFullScreenContentOpened>();
}
EventPtr BaseAnalyticEventFactory::AppOpenClicked() {
  return std::make_shared<metagame::AppOpenClicked>();
}
EventPtr BaseAnalyticEventFactory::LevelStart(int level, int gold) {
  auto event = std::make_shared<metagame::LevelStart>();
  event->level = level;
  event->gold = gold;
  return event;
}
// The third argument, the win count, is not recorded; the event gets only level and time spent.
// LevelLose treats its lose count the same way.
EventPtr BaseAnalyticEventFactory::LevelWin(int level, int timeSpent, int) {
  auto event = std::make_shared<metagame::LevelWin>();
  event->level = level;
  event->timeSpent = timeSpent;
  return event;
}
EventPtr BaseAnalyticEventFactory::LevelLose(int level, int timeSpent, int) {
  auto event = std::make_shared<metagame::LevelLose>();
  event->level = level;
  event->timeSpent = timeSpent;
  return event;
}
EventPtr BaseAnalyticEventFactory::FirstWin(int level, int timeSpent) {
  auto event = std::make_shared<metagame::FirstWin>();
  event->level = level;
  event->timeSpent = timeSpent;
  return event;
}
EventPtr BaseAnalyticEventFactory::LevelSkipped(int level, int timeSpent) {
  auto event = std::make_shared<metagame::LevelSkipped>();
  event->level = level;
  event->timeSpent = timeSpent;
  return event;
}
EventPtr BaseAnalyticEventFactory::TutorialCompletion(bool success, std::string tutorialId) {
  auto event = std::make_shared<metagame::TutorialCompletion>();
  event->success = success;
  event->tutorialId = std::move(tutorialId);
  return event;
}

}  // namespace metagame

/*
 * Listens on the signal bus and answers gameplay, ad and purchase signals with analytics calls,
 * building most events through the event factory and sending them through Track. Initialize starts
 * the analytics services and then subscribes the handlers; Dispose or the destructor removes them.
 * A handler that both writes user properties and sends an event writes the properties first, so
 * the new values are in place when the event goes out. Levels, currencies and retention figures
 * are read from the data controllers when the signal arrives, so those records must be up to date
 * by then.
 */
#include "metagame/services/tavex_analytic_handler.hpp"

#include <utility>

#include "screenflow/screens/presenter_class.hpp"
#include "services/analytics/common_events.hpp"

namespace metagame {
namespace {

// Edits the string in place and searches on from the cut, so text before it is not looked at again
// and a match formed by joining the two sides is left alone. The part must not be empty: an empty
// part is found at every position and erases nothing, so the loop would not end.
void EraseAll(std::string& text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
}

}  // namespace

// Only stores the shared dependencies. Nothing is subscribed or started until Initialize runs, and
// none of the pointers is tested here or later, so all of them must be set.
TavexAnalyticHandler::TavexAnalyticHandler(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<services::IAnalyticServices> analyticServices,
    std::shared_ptr<IAnalyticEventFactory> eventFactory,
    std::shared_ptr<TavexLevelDataController> levelDataController,
    std::shared_ptr<TavexInventoryDataController> inventoryDataController,
    std::shared_ptr<TavexDailyRewardController> dailyRewardController,
    std::shared_ptr<TavexGameSessionDataController> gameSessionDataController,
    std::shared_ptr<platform::ISystemClock> clock)
    : signalBus_(std::move(signalBus)),
      analyticServices_(std::move(analyticServices)),
      eventFactory_(std::move(eventFactory)),
      levelDataController_(std::move(levelDataController)),
      inventoryDataController_(std::move(inventoryDataController)),
      dailyRewardController_(std::move(dailyRewardController)),
      gameSessionDataController_(std::move(gameSessionDataController)),
      clock_(std::move(clock)) {}

// The bus was given a plain pointer to this object, so the handlers have to be removed before it
// goes away. The qualified name makes plain that this class's Dispose runs, since an override in a
// derived class is out of reach in a base destructor. After an earlier Dispose this does nothing.
TavexAnalyticHandler::~TavexAnalyticHandler() { TavexAnalyticHandler::Dispose(); }

void TavexAnalyticHandler::Track(std::shared_ptr<services::IEvent> trackedEvent) {
  // Runs before the two tests below, so even an event that is dropped refreshes the factory's
  // properties.
  eventFactory_->ForceUpdateAllProperties();
  if (!trackedEvent) return;
  // A null event has already been turned away, so the cast sees a real object; it gives null for
  // other event types, which pass without a name check.
  if (const auto* custom = dynamic_cast<const services::CustomEvent*>(trackedEvent.get());
      custom != nullptr && custom->EventName.empty()) {
    return;
  }
  analyticServices_->Track(std::move(trackedEvent));
}

void TavexAnalyticHandler::Initialize() {
  // The services start before the handlers are linked, so a signal that arrives right after
  // subscribing finds them started. A second Initialize calls Start again, while LinkAll ignores
  // the repeat.
  analyticServices_->Start();
  LinkAll(true);
}

void TavexAnalyticHandler::Dispose() { LinkAll(false); }

// One list serves both directions, so whatever is subscribed is also removed. A new handler needs
// a line here, or its signal never reaches it.
void TavexAnalyticHandler::LinkAll(bool on) {
  // Makes repeated calls harmless: Dispose before Initialize leaves the bus untouched, and a
  // second Initialize does not subscribe the handlers twice, which could send each event twice.
  if (on == subscribed_) return;
  subscribed_ = on;
  using H = TavexAnalyticHandler;
  Link(on, this, &H::OnTutorialCompletion);
  Link(on, this, &H::OnLevelStarted);
  Link(on, this, &H::OnLevelEnded);
  Link(on, this, &H::OnLevelSkipped);
  Link(on, this, &H::OnUpdateCurrency);
  Link(on, this, &H::OnScreenShow);
  Link(on, this, &H::OnBannerShown);
  Link(on, this, &H::OnBannerLoaded);
  Link(on, this, &H::OnBannerLoadFailed);
  Link(on, this, &H::OnInterstitialEligible);
  Link(on, this, &H::OnInterstitialCalled);
  Link(on, this, &H::OnInterstitialClicked);
  Link(on, this, &H::OnInterstitialLoaded);
  Link(on, this, &H::OnInterstitialLoadFailed);
  Link(on, this, &H::OnInterstitialDisplayed);
  Link(on, this, &H::OnInterstitialClosed);
  Link(on, this, &H::OnRewardedInterstitialCompleted);
  Link(on, this, &H::OnRewardedOffer);
  Link(on, this, &H::OnRewardedEligible);
  Link(on, this, &H::OnRewardedCalled);
  Link(on, this, &H::OnRewardedClicked);
  Link(on, this, &H::OnRewardedDisplayed);
  Link(on, this, &H::OnRewardedLoadFailed);
  Link(on, this, &H::OnRewardedShowFailed);
  Link(on, this, &H::OnRewardedLoaded);
  Link(on, this, &H::OnRewardedCompleted);
  Link(on, this, &H::OnRewardedSkipped);
  Link(on, this, &H::OnAppOpenOpened);
  Link(on, this, &H::OnAppOpenFailed);
  Link(on, this, &H::OnAppOpenClosed);
  Link(on, this, &H::OnAppOpenLoaded);
  Link(on, this, &H::OnAppOpenLoadFailed);
  Link(on, this, &H::OnAppOpenEligible);
  Link(on, this, &H::OnAppOpenCalled);
  Link(on, this, &H::OnAppOpenClicked);
  Link(on, this, &H::OnPurchaseSucceeded);
  Link(on, this, &H::OnPurchaseFailed);
  // The retention values are only the player's once the records have loaded (and the launch
  // has been counted, by the session controller subscribed before this handler).
  Link(on, this, &H::OnUserDataLoaded);
}

// Builds an event from a name alone and sends it through Track, so the empty-name check and the
// property refresh apply here too.
void TavexAnalyticHandler::TrackCustom(std::string name) {
  Track(std::make_shared<services::CustomEvent>(std::move(name), std::nullopt));
}

void TavexAnalyticHandler::SetProperty(const std::string& name, services::EventValue value) {
  analyticServices_->UserProperties().Set(name, std::move(value));
}

int TavexAnalyticHandler::CurrentLevel() {
  return levelDataController_->GetCurrentLevelData()->Level;
}

void TavexAnalyticHandler::UpdateRetention() {
  // Both moments are cut to their dates before subtracting, so calendar days are counted, not
  // spans of 24 hours: a first open at 23:50 and a launch at 00:10 the next day give 1. A clock
  // set back before the first open gives a negative number, as nothing clamps it.
  const platform::DateTime firstOpened = dailyRewardController_->GetFirstTimeOpenedDate();
  SetProperty(eventFactory_->RetentionDayProperty(),
              static_cast<std::int32_t>((clock_->Now().Date() - firstOpened.Date()).Days()));
  SetProperty(eventFactory_->DaysPlayedProperty(),
              static_cast<std::int32_t>(gameSessionDataController_->OpenTime()));
}

// The only caller of UpdateRetention, so a session that runs past midnight keeps its retention day
// until this signal comes again.
void TavexAnalyticHandler::OnUserDataLoaded(const framework::UserDataLoadedSignal&) {
  UpdateRetention();
}

void TavexAnalyticHandler::OnTutorialCompletion(const TutorialCompletionSignal& s) {
  Track(eventFactory_->TutorialCompletion(s.Success, s.TutorialId));
}

void TavexAnalyticHandler::OnLevelStarted(const LevelStartedSignal& s) {
  // The property takes the current level from the level records, while the events below take the
  // level named by the signal; the two can differ, for instance if an earlier level is replayed.
  SetProperty(eventFactory_->LastLevelProperty(), CurrentLevel());
  Track(eventFactory_->LevelStart(s.Level, inventoryDataController_->GetCurrencyValue("Coin")));
  // Limits the number of distinct event names: level 50 still sends play_level_50, level 51 sends
  // only the LevelStart event.
  if (s.Level <= 50) TrackCustom("play_level_" + std::to_string(s.Level));
}

void TavexAnalyticHandler::OnLevelEnded(const LevelEndedSignal& s) {
  // The record is used without a null test, so the level that ended must have one. Its counts must
  // already include this result, because they are sent as they stand.
  const std::shared_ptr<LevelData> record = levelDataController_->GetLevelData(s.Level);
  SetProperty(eventFactory_->LevelMaxProperty(), levelDataController_->MaxLevel());
  if (s.IsWin) {
    Track(eventFactory_->LevelWin(s.Level, s.Time, record->WinCount));
    // Holds for the first win only if the win has been counted before this handler runs: a count
    // of 1 sends LevelWin and FirstWin, a count of 2 sends LevelWin alone.
    if (record->WinCount == 1) Track(eventFactory_->FirstWin(s.Level, s.Time));
  } else {
    Track(eventFactory_->LevelLose(s.Level, s.Time, record->LoseCount));
  }
}

void TavexAnalyticHandler::OnLevelSkipped(const LevelSkippedSignal& s) {
  Track(eventFactory_->LevelSkipped(s.Level, s.Time));
}

void TavexAnalyticHandler::OnUpdateCurrency(const OnUpdateCurrencySignal& s) {
  const std::shared_ptr<TavexCurrencyData>& currency =
      inventoryDataController_->GetCurrencyData(s.Id);
  // An amount of 1 or more is a gain; zero and negative amounts take the spending branch.
  if (s.Amount >= 1) {
    SetProperty(eventFactory_->TotalVirtualCurrencyEarnedProperty(), currency->TotalEarned);
  } else {
    // Spending is not read from a stored total but derived: with 500 earned in total and 180 still
    // held, 320 is reported. This is right only while every gain is also added to TotalEarned.
    SetProperty(eventFactory_->TotalVirtualCurrencySpentProperty(),
                currency->TotalEarned - currency->Value);
  }
}

void TavexAnalyticHandler::OnScreenShow(const screenflow::ScreenShowSignal& s) {
  // The event name comes from the presenter's class, so without a presenter or class information
  // there is nothing to send.
  if (!s.ScreenPresenter || s.ScreenPresenter->Class() == nullptr) return;
  std::string name(s.ScreenPresenter->Class()->name);
  // Strips the type words so that the event names the screen alone: ShopScreenPresenter becomes
  // ShopPresenter, then Shop, and is sent as EnterShop.
  EraseAll(name, "Screen");
  EraseAll(name, "Popup");
  EraseAll(name, "Presenter");
  TrackCustom("Enter" + name);
}

void TavexAnalyticHandler::OnBannerShown(const services::BannerAdLoadedSignal&) {
  Track(eventFactory_->BannerAdShow());
}

void TavexAnalyticHandler::OnBannerLoaded(const services::BannerAdLoadedSignal&) {
  Track(eventFactory_->BannerAdLoad());
}

void TavexAnalyticHandler::OnBannerLoadFailed(const services::BannerAdLoadFailedSignal& s) {
  Track(eventFactory_->BannerAdLoadFail(s.Message));
}

void TavexAnalyticHandler::OnInterstitialEligible(const services::InterstitialAdEligibleSignal& s) {
  Track(eventFactory_->InterstitialEligible(s.Placement));
  // Sends a second event with the placement inside its name, beside the factory event that takes
  // it as an argument. A placement of level_end gives Inters_Eligible_level_end.
  TrackCustom("Inters_Eligible_" + s.Placement);
}

void TavexAnalyticHandler::OnInterstitialCalled(const services::InterstitialAdCalledSignal& s) {
  Track(eventFactory_->InterstitialCalled(s.Placement));
}

void TavexAnalyticHandler::OnInterstitialClicked(const services::InterstitialAdClickedSignal& s) {
  Track(eventFactory_->InterstitialClick(s.Placement));
}

void TavexAnalyticHandler::OnInterstitialLoaded(const services::InterstitialAdLoadedSignal& s) {
  Track(eventFactory_->InterstitialDownloaded(s.Placement, s.LoadingMilis));
}

void TavexAnalyticHandler::OnInterstitialLoadFailed(
    const services::InterstitialAdLoadFailedSignal& s) {
  Track(eventFactory_->InterstitialDownloadFailed(s.Placement, s.Message, s.LoadingMilis));
}

void TavexAnalyticHandler::OnInterstitialDisplayed(
    const services::InterstitialAdDisplayedSignal& s) {
  // The subscribed handler is a fixed forwarder; the work sits in the virtual method, so a derived
  // class can change it without touching the subscriptions.
  InterstitialAdDisplayedHandler(s);
}

void TavexAnalyticHandler::InterstitialAdDisplayedHandler(
    const services::InterstitialAdDisplayedSignal& s) {
  SetProperty(eventFactory_->LastAdsPlacementProperty(), s.Placement);
  SetProperty(eventFactory_->TotalInterstitialAdsProperty(), s.Placement);
  Track(eventFactory_->InterstitialShow(CurrentLevel(), s.Placement));
  TrackCustom("Inters_Display_" + s.Placement);
}

void TavexAnalyticHandler::OnInterstitialClosed(const services::InterstitialAdClosedSignal& s) {
  Track(eventFactory_->InterstitialShowCompleted(0, s.Placement));
}

void TavexAnalyticHandler::OnRewardedInterstitialCompleted(
    const services::RewardedInterstitialAdCompletedSignal& s) {
  // The last placement property is shared with interstitials and rewarded videos, so it holds the
  // placement of whichever ad wrote it last. Here it is written on completion, for the other two
  // on display.
  SetProperty(eventFactory_->LastAdsPlacementProperty(), s.Placement);
  SetProperty(eventFactory_->TotalRewardedAdsProperty(), s.Placement);
  Track(eventFactory_->RewardedInterstitialAdDisplayed(CurrentLevel(), s.Placement));
}

void TavexAnalyticHandler::OnRewardedOffer(const services::RewardedAdOfferSignal& s) {
  Track(eventFactory_->RewardedVideoOffer(s.Placement));
}

void TavexAnalyticHandler::OnRewardedEligible(const services::RewardedAdEligibleSignal& s) {
  Track(eventFactory_->RewardedVideoEligible(s.Placement));
  TrackCustom("Reward_Eligible_" + s.Placement);
}

void TavexAnalyticHandler::OnRewardedCalled(const services::RewardedAdCalledSignal& s) {
  Track(eventFactory_->RewardedVideoCalled(s.Placement));
}

void TavexAnalyticHandler::OnRewardedClicked(const services::RewardedAdClickedSignal& s) {
  Track(eventFactory_->RewardedVideoClick(s.Placement));
}

void TavexAnalyticHandler::OnRewardedDisplayed(const services::RewardedAdDisplayedSignal& s) {
  SetProperty(eventFactory_->LastAdsPlacementProperty(), s.Placement);
  SetProperty(eventFactory_->TotalRewardedAdsProperty(), s.Placement);
  Track(eventFactory_->RewardedVideoShow(CurrentLevel(), s.Placement));
  TrackCustom("Reward_Display_" + s.Placement);
}

void TavexAnalyticHandler::OnRewardedLoadFailed(const services::RewardedAdLoadFailedSignal& s) {
  Track(eventFactory_->RewardedLoadFail(s.Placement, s.Message));
}

void TavexAnalyticHandler::OnRewardedShowFailed(const services::RewardedAdShowFailedSignal& s) {
  Track(eventFactory_->RewardedVideoShowFail(s.Placement, {}));
}

void TavexAnalyticHandler::OnRewardedLoaded(const services::RewardedAdLoadedSignal& s) {
  Track(eventFactory_->RewardedVideoDownloaded(s.Placement, s.LoadingTime));
}

void TavexAnalyticHandler::OnRewardedCompleted(const services::RewardedAdCompletedSignal& s) {
  // Completed and skipped videos send the same kind of event; the last argument tells them apart,
  // true here and false in OnRewardedSkipped.
  Track(eventFactory_->RewardedVideoShowCompleted(0, s.Placement, true));
}

void TavexAnalyticHandler::OnRewardedSkipped(const services::RewardedSkippedSignal& s) {
  Track(eventFactory_->RewardedVideoShowCompleted(0, s.Placement, false));
}

// The app-open handlers read nothing from their signals, so their events are built without
// arguments.
void TavexAnalyticHandler::OnAppOpenOpened(const services::AppOpenFullScreenContentOpenedSignal&) {
  Track(eventFactory_->AppOpenFullScreenContentOpened());
}

void TavexAnalyticHandler::OnAppOpenFailed(const services::AppOpenFullScreenContentFailedSignal&) {
  Track(eventFactory_->AppOpenFullScreenContentFailed());
}

void TavexAnalyticHandler::OnAppOpenClosed(const services::AppOpenFullScreenContentClosedSignal&) {
  Track(eventFactory_->AppOpenFullScreenContentClosed());
}

void TavexAnalyticHandler::OnAppOpenLoaded(const services::AppOpenLoadedSignal&) {
  Track(eventFactory_->AppOpenLoaded());
}

void TavexAnalyticHandler::OnAppOpenLoadFailed(const services::AppOpenLoadFailedSignal&) {
  Track(eventFactory_->AppOpenLoadFailed());
}

void TavexAnalyticHandler::OnAppOpenEligible(const services::AppOpenEligibleSignal&) {
  Track(eventFactory_->AppOpenEligible());
}

void TavexAnalyticHandler::OnAppOpenCalled(const services::AppOpenCalledSignal&) {
  Track(eventFactory_->AppOpenCalled());
}

void TavexAnalyticHandler::OnAppOpenClicked(const services::AppOpenClickedSignal&) {
  Track(eventFactory_->AppOpenClicked());
}

void TavexAnalyticHandler::OnPurchaseSucceeded(const services::OnIAPPurchaseSuccessSignal& s) {
  services::IapTransactionDidSucceed event;
  event.OfferSku = s.Product.Id;
  event.CurrencyCode = s.Product.CurrencyCode;
  event.Price = s.Product.Price;
  // Goes straight to the analytics services instead of through Track, so the factory's properties
  // are not refreshed first. The same holds for failed purchases.
  analyticServices_->Track(std::move(event));
}

void TavexAnalyticHandler::OnPurchaseFailed(const services::OnIAPPurchaseFailedSignal& s) {
  services::IapTransactionDidFail event;
  event.OfferSku = s.ProductId;
  event.ErrorMessage = s.Error;
  analyticServices_->Track(std::move(event));
}

}  // namespace metagame

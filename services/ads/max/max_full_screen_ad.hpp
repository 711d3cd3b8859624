#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/log_service.hpp"
#include "platform/sdk/ads_max/max_sdk.hpp"
#include "services/ads/full_screen_ad_slot.hpp"
#include "services/ads/settings/ad_placement.hpp"

namespace services {

inline constexpr std::string_view kMaxPlatform = "applovin_max_sdk";

// The description of an ad the SDK reports, in `format`.
inline AdInfoPtr MaxAdInfoOf(const platform::sdk::ads_max::MaxAdInfo& info,
                             std::string_view format) {
  return std::make_shared<AdInfo>(std::string(kMaxPlatform), info.adUnitIdentifier,
                                  std::string(format), info.networkName, info.networkPlacement,
                                  info.revenue, "USD");
}

// What a signal of a MAX full-screen format names as its placement.
enum class MaxLabel {
  SdkPlacement,    // the placement the SDK's ad info carries
  ShownPlacement,  // the placement of the show started last
  UnitId,          // the ad unit id
  Empty,           // the text "empty"
};

// How MAX serves one full-screen format: the SDK's unit calls and callbacks, what each signal is
// labelled with (the closed signal always names the shown placement), and the prefix of the log
// line each callback writes (none when empty).
struct MaxFullScreenTable {
  void (platform::sdk::ads_max::IMaxSdk::*load)(const std::string&);
  bool (platform::sdk::ads_max::IMaxSdk::*isReady)(const std::string&) const;
  void (platform::sdk::ads_max::IMaxSdk::*show)(const std::string&, const std::string&,
                                                const std::string&);
  platform::sdk::ads_max::MaxFullScreenAdEvents platform::sdk::ads_max::MaxEvents::*events;
  MaxLabel loaded, loadFailed, displayed, displayFailed, clicked;
  std::string_view logPrefix;
};

namespace max_tables {
using platform::sdk::ads_max::IMaxSdk;
using platform::sdk::ads_max::MaxEvents;
inline constexpr MaxFullScreenTable Interstitial{
    &IMaxSdk::LoadInterstitial, &IMaxSdk::IsInterstitialReady,
    &IMaxSdk::ShowInterstitial, &MaxEvents::interstitial,
    MaxLabel::SdkPlacement,     MaxLabel::UnitId,
    MaxLabel::SdkPlacement,     MaxLabel::ShownPlacement,
    MaxLabel::SdkPlacement,     ""};
inline constexpr MaxFullScreenTable Rewarded{&IMaxSdk::LoadRewardedAd, &IMaxSdk::IsRewardedAdReady,
                                             &IMaxSdk::ShowRewardedAd, &MaxEvents::rewarded,
                                             MaxLabel::SdkPlacement,   MaxLabel::Empty,
                                             MaxLabel::SdkPlacement,   MaxLabel::UnitId,
                                             MaxLabel::SdkPlacement,   ""};
inline constexpr MaxFullScreenTable AppOpen{&IMaxSdk::LoadAppOpenAd, &IMaxSdk::IsAppOpenAdReady,
                                            &IMaxSdk::ShowAppOpenAd, &MaxEvents::appOpen,
                                            MaxLabel::UnitId,        MaxLabel::UnitId,
                                            MaxLabel::UnitId,        MaxLabel::UnitId,
                                            MaxLabel::UnitId,        "vantorlog: OnAppOpen"};
}  // namespace max_tables

// One full-screen format served through AppLovin MAX: its callbacks turned into the format's
// signals through a FullScreenAdSlot, its unit loaded, asked and shown by placement. A placement
// without a unit cannot load, be ready or show; a show asked for it still ends. After each close
// the shown placement loads again. Main thread only.
template <class Format>
class MaxFullScreenAd {
 public:
  // Writes the placement's unit into its second argument (empty when it has none).
  using UnitOf = std::function<void(const AdPlacement&, std::string&)>;
  using LoadPlacement = std::function<void(const AdPlacement&)>;

  // `reload` loads a placement again after its show (the service's overridable load).
  MaxFullScreenAd(const MaxFullScreenTable& table, framework::SignalBus& bus,
                  platform::sdk::ads_max::IMaxSdk& sdk, framework::ILogService& log, UnitOf unitOf,
                  LoadPlacement reload)
      : table_(table),
        slot_(bus),
        sdk_(sdk),
        log_(log),
        unitOf_(std::move(unitOf)),
        reload_(std::move(reload)) {}
  MaxFullScreenAd(const MaxFullScreenAd&) = delete;
  MaxFullScreenAd& operator=(const MaxFullScreenAd&) = delete;
  ~MaxFullScreenAd() { Dispose(); }

  // Registers the callbacks, kept until Dispose, then loads the default placement.
  void SetUp();
  // Removes every callback it registered.
  void Dispose() {
    auto& events = sdk_.Events().*table_.events;
    for (auto& remove : removers_) remove(events);
    removers_.clear();
  }

  void Load(const AdPlacement& placement) {
    if (const std::string unit = Unit(placement); !unit.empty()) (sdk_.*table_.load)(unit);
  }
  // Asked every frame while a load is pending: the unit goes into a kept string.
  bool IsReady(const AdPlacement& placement) const {
    unitOf_(placement, readyUnit_);
    return !readyUnit_.empty() && (sdk_.*table_.isReady)(readyUnit_) &&
           (Format::ReadyWhileShown || !slot_.IsOnScreen());
  }
  void Show(const AdPlacement& placement, std::function<void()> onCompleted = {},
            std::function<void()> onFailed = {}) {
    const std::string unit = Unit(placement);
    if (unit.empty()) {
      slot_.NothingToShow(placement.Name(), onFailed);
      return;
    }
    // Started before the call, so any callback it raises finds this show.
    slot_.BeginShow(placement.Name(), std::move(onCompleted), std::move(onFailed));
    (sdk_.*table_.show)(unit, placement.Name(), "");
  }
  bool IsOnScreen() const { return slot_.IsOnScreen(); }

 private:
  using MaxAdInfo = platform::sdk::ads_max::MaxAdInfo;
  using MaxErrorInfo = platform::sdk::ads_max::MaxErrorInfo;
  using Events = platform::sdk::ads_max::MaxFullScreenAdEvents;

  std::string Unit(const AdPlacement& placement) const {
    std::string unit;
    unitOf_(placement, unit);
    return unit;
  }
  template <class Event, class Handler>
  void On(Event Events::*event, Handler handler) {
    const auto token = ((sdk_.Events().*table_.events).*event).Add(std::move(handler));
    removers_.push_back([event, token](Events& events) { (events.*event).Remove(token); });
  }
  std::string Label(MaxLabel label, const std::string& unit,
                    const std::string& sdkPlacement) const {
    switch (label) {
      case MaxLabel::SdkPlacement:
        return sdkPlacement;
      case MaxLabel::ShownPlacement:
        return slot_.Placement();
      case MaxLabel::UnitId:
        return unit;
      case MaxLabel::Empty:
        break;
    }
    return "empty";
  }
  static AdInfoPtr InfoOf(const MaxAdInfo& info) { return MaxAdInfoOf(info, Format::Code); }
  void Log(std::string_view event, const std::string& text) const {
    if (!table_.logPrefix.empty()) {
      log_.Log(std::string(table_.logPrefix) + std::string(event) + "Event: " + text);
    }
  }

  const MaxFullScreenTable& table_;
  FullScreenAdSlot<Format> slot_;
  platform::sdk::ads_max::IMaxSdk& sdk_;
  framework::ILogService& log_;
  UnitOf unitOf_;
  mutable std::string readyUnit_;
  LoadPlacement reload_;
  std::vector<std::function<void(Events&)>> removers_;
};

template <class Format>
void MaxFullScreenAd<Format>::SetUp() {
  On(&Events::loaded, [this](const std::string& unit, const MaxAdInfo& info) {
    Log("Loaded", unit);
    slot_.Loaded(Label(table_.loaded, unit, info.placement), info.latencyMillis, InfoOf(info));
  });
  On(&Events::loadFailed, [this](const std::string& unit, const MaxErrorInfo& error) {
    Log("LoadFailed", error.message);
    slot_.LoadFailed(Label(table_.loadFailed, unit, ""), error.message, error.latencyMillis);
  });
  On(&Events::displayed, [this](const std::string& unit, const MaxAdInfo& info) {
    Log("Displayed", unit);
    slot_.Displayed(Label(table_.displayed, unit, info.placement), InfoOf(info));
  });
  On(&Events::clicked, [this](const std::string& unit, const MaxAdInfo& info) {
    Log("Clicked", unit);
    slot_.Clicked(Label(table_.clicked, unit, info.placement), InfoOf(info));
  });
  On(&Events::displayFailed,
     [this](const std::string& unit, const MaxErrorInfo& error, const MaxAdInfo& info) {
       Log("DisplayFailed", error.message);
       // The caller's failure path runs, and a later stray callback finds no kept pair.
       if (auto onFailed = slot_.TakeCallback()) onFailed();
       slot_.DisplayFailed(Label(table_.displayFailed, unit, info.placement), error.message,
                           InfoOf(info));
     });
  if constexpr (Format::Rewards) {
    On(&Events::receivedReward, [this](const std::string&, const platform::sdk::ads_max::MaxReward&,
                                       const MaxAdInfo&) { slot_.RewardEarned(); });
  }
  On(&Events::hidden, [this](const std::string& unit, const MaxAdInfo& info) {
    Log("Dismissed", unit);
    const auto adInfo = InfoOf(info);
    const AdPlacement& placement = AdPlacement::PlacementWithName(slot_.Placement());
    if (auto done = slot_.TakeCallback()) done();
    slot_.FireOutcome(placement.Name(), adInfo);
    slot_.Closed(placement.Name(), adInfo);
    reload_(placement);
  });
  reload_(AdPlacement::Default());
}

}  // namespace services

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "services/ads/ad_info.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/i_ad_load_service.hpp"
#include "services/ads/pre_load_event.hpp"
#include "services/ads/settings/ad_network_settings.hpp"

namespace services {

using AdInfoPtr = std::shared_ptr<const AdInfo>;

// The full-screen formats as tables read by FullScreenAdSlot and the preload service: the signal
// of each step of a format's life (a signal type, or a function or a Make where the format's
// signal keeps only part of what the step knows), whether it rewards the player, whether it is
// ready while one of its ads is on screen, and for the formats kept loaded, the load service's
// calls and the load-time event.

// What the preload service calls on a load service for one format, and the event it tracks.
template <auto IsReadyCall, auto LoadCall, auto TryGetPlacementIdCall, auto CustomIdsCall,
          class PreLoadEvent>
struct PreloadedFormat {
  static constexpr auto IsReady = IsReadyCall;
  static constexpr auto Load = LoadCall;
  static constexpr auto TryGetPlacementId = TryGetPlacementIdCall;
  static constexpr auto CustomIds = CustomIdsCall;
  using PreLoad = PreLoadEvent;
};

struct InterstitialFormat
    : PreloadedFormat<&IAdLoadService::IsInterstitialAdReady, &IAdLoadService::LoadInterstitialAd,
                      &IAdLoadService::TryGetInterstitialPlacementId,
                      &AdNetworkSettings::CustomInterstitialAdIds, PreLoadInter> {
  static constexpr std::string_view Code = "INTER";                  // AdInfo.AdFormat
  static constexpr std::string_view RequestFormat = "Interstitial";  // of AdRequestSignal
  static constexpr bool Rewards = false;
  static constexpr bool ReadyWhileShown = true;

  using Loaded = InterstitialAdLoadedSignal;          // (placement, milliseconds, info)
  using LoadFailed = InterstitialAdLoadFailedSignal;  // (placement, message, milliseconds)
  using Displayed = InterstitialAdDisplayedSignal;
  using Clicked = InterstitialAdClickedSignal;
  using Closed = InterstitialAdClosedSignal;
  static auto DisplayFailed(std::string place, std::string, AdInfoPtr) {
    return InterstitialAdDisplayedFailedSignal(std::move(place));
  }
};

struct RewardedFormat
    : PreloadedFormat<&IAdLoadService::IsRewardedAdReady, &IAdLoadService::LoadRewardAds,
                      &IAdLoadService::TryGetRewardPlacementId,
                      &AdNetworkSettings::CustomRewardedAdIds, PreLoadReward> {
  static constexpr std::string_view Code = "REWARDED";
  static constexpr std::string_view RequestFormat = "Rewarded";
  static constexpr bool Rewards = true;
  static constexpr bool ReadyWhileShown = true;

  using Loaded = RewardedAdLoadedSignal;
  using LoadFailed = RewardedAdLoadFailedSignal;  // the milliseconds as float
  using Displayed = RewardedAdDisplayedSignal;
  using Clicked = RewardedAdClickedSignal;
  using Closed = RewardedAdClosedSignal;
  using Completed = RewardedAdCompletedSignal;
  using Skipped = RewardedSkippedSignal;
  static auto DisplayFailed(std::string place, std::string message, AdInfoPtr info) {
    return RewardedAdShowFailedSignal(std::move(place), std::move(message), std::move(info));
  }
};

// Not kept loaded by the preload service: each app-open service loads its own.
struct AppOpenFormat {
  static constexpr std::string_view Code = "AOA";
  static constexpr bool Rewards = false;
  static constexpr bool ReadyWhileShown = false;

  // Its signals carry no load time and no load failure message.
  struct Loaded {
    static auto Make(std::string place, std::int64_t, AdInfoPtr info) {
      return AppOpenLoadedSignal(std::move(place), std::move(info));
    }
  };
  struct LoadFailed {
    static auto Make(std::string place, std::string, std::int64_t) {
      return AppOpenLoadFailedSignal(std::move(place));
    }
  };
  using Displayed = AppOpenFullScreenContentOpenedSignal;
  using Clicked = AppOpenClickedSignal;
  using Closed = AppOpenFullScreenContentClosedSignal;
  static auto DisplayFailed(std::string place, std::string message, AdInfoPtr) {
    return AppOpenFullScreenContentFailedSignal(std::move(place), std::move(message));
  }
};

}  // namespace services

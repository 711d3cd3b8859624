/*
 * Defines the messages that carry ad events from the ad services to their listeners over the
 * signal bus. The type itself says which event happened; the fields say for which placement and,
 * where known, for which ad. Most types add nothing to one of two bases and just inherit its
 * constructors, while the load results of interstitial and rewarded ads add a loading time. The ad
 * description is shared through a pointer to const, so receivers can keep it but not change it
 * through the signal.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/ads/ad_info.hpp"

namespace services {

// The ad signals: every step of an ad's life as the ad services report it. A new instance is made
// for every firing. Every show that was called ends with its format's closed or display-failure
// signal; the input lock relies on that.

// Base of every ad signal. AdInfo may be none.
struct BaseAdsSignal {
  // Leaves the placement empty and the ad description null.
  BaseAdsSignal() = default;
  // With adInfo left out the pointer stays null, so receivers must test AdInfo before reading it.
  // AdMobAdService does this for its banner opened and closed signals.
  explicit BaseAdsSignal(std::string placement, std::shared_ptr<const services::AdInfo> adInfo = {})
      : Placement(std::move(placement)), AdInfo(std::move(adInfo)) {}

  std::string Placement;
  // The member has the same name as its type. Inside this struct and those derived from it the
  // plain name means the member, which is why the type is written services::AdInfo throughout.
  std::shared_ptr<const services::AdInfo> AdInfo;
};

// Adds the message of a failure.
struct BaseAdsMessageSignal : BaseAdsSignal {
  BaseAdsMessageSignal() = default;
  // Takes no ad description, so AdInfo is null in a failure signal unless a derived type sets it,
  // as RewardedAdShowFailedSignal does.
  BaseAdsMessageSignal(std::string placement, std::string message)
      : BaseAdsSignal(std::move(placement)), Message(std::move(message)) {}

  std::string Message;
};

struct BannerAdLoadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// Built from two strings, placement first and message second; the compiler would not notice if
// they were swapped.
struct BannerAdLoadFailedSignal : BaseAdsMessageSignal {
  using BaseAdsMessageSignal::BaseAdsMessageSignal;
};

struct BannerAdClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct BannerAdPresentedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// AdMobAdService fires this when the full-screen content opened from the banner closes, not from
// its own hide or destroy methods.
struct BannerAdDismissedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct CollapsibleBannerAdLoadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct CollapsibleBannerAdLoadFailedSignal : BaseAdsMessageSignal {
  using BaseAdsMessageSignal::BaseAdsMessageSignal;
};

struct CollapsibleBannerAdClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct CollapsibleBannerAdPresentedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct CollapsibleBannerAdDismissedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct MRecAdLoadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// Derives from the base without a message, unlike the banner's load failure, so the reason for the
// failure cannot be passed on here.
struct MRecAdLoadFailedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct MRecAdClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct MRecAdDismissedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct MRecAdDisplayedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct InterstitialAdEligibleSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// Once this is fired, an InterstitialAdClosedSignal or InterstitialAdDisplayedFailedSignal has to
// follow.
struct InterstitialAdCalledSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct InterstitialAdLoadedSignal : BaseAdsSignal {
  InterstitialAdLoadedSignal() = default;
  // No argument has a default: a caller without an ad description must pass a null pointer
  // explicitly.
  InterstitialAdLoadedSignal(std::string placement, std::int64_t loadingMilis,
                             std::shared_ptr<const services::AdInfo> adInfo)
      : BaseAdsSignal(std::move(placement), std::move(adInfo)), LoadingMilis(loadingMilis) {}

  std::int64_t LoadingMilis = 0;
};

struct InterstitialAdLoadFailedSignal : BaseAdsMessageSignal {
  InterstitialAdLoadFailedSignal() = default;
  InterstitialAdLoadFailedSignal(std::string placement, std::string message,
                                 std::int64_t loadingMilis)
      : BaseAdsMessageSignal(std::move(placement), std::move(message)),
        LoadingMilis(loadingMilis) {}

  std::int64_t LoadingMilis = 0;
};

struct InterstitialAdDisplayedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// Carries no message, whereas the rewarded counterpart, RewardedAdShowFailedSignal, does.
struct InterstitialAdDisplayedFailedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct InterstitialAdClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct InterstitialAdClosedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardedAdEligibleSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// Has to be followed by RewardedAdClosedSignal or RewardedAdShowFailedSignal. Completed and
// skipped signals do not count as the end of a show.
struct RewardedAdCalledSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardedAdLoadedSignal : BaseAdsSignal {
  RewardedAdLoadedSignal() = default;
  RewardedAdLoadedSignal(std::string placement, std::int64_t loadingTime,
                         std::shared_ptr<const services::AdInfo> adInfo)
      : BaseAdsSignal(std::move(placement), std::move(adInfo)), LoadingTime(loadingTime) {}

  // The same kind of value as LoadingMilis in the interstitial signals, under another name.
  std::int64_t LoadingTime = 0;  // milliseconds
};

struct RewardedAdLoadFailedSignal : BaseAdsMessageSignal {
  RewardedAdLoadFailedSignal() = default;
  RewardedAdLoadFailedSignal(std::string placement, std::string message, float loadingTime)
      : BaseAdsMessageSignal(std::move(placement), std::move(message)), LoadingTime(loadingTime) {}

  // A float here, but a 64-bit integer in the loaded signal. Whole milliseconds stay exact up to
  // 16,777,216, which is more than four and a half hours.
  float LoadingTime = 0;  // milliseconds
};

struct RewardedAdDisplayedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardedAdClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardedAdCompletedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardedSkippedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardedAdClosedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardedAdShowFailedSignal : BaseAdsMessageSignal {
  RewardedAdShowFailedSignal() = default;
  RewardedAdShowFailedSignal(std::string placement, std::string message,
                             std::shared_ptr<const services::AdInfo> adInfo)
      : BaseAdsMessageSignal(std::move(placement), std::move(message)) {
    // Assigned in the body because the message base has no constructor taking an ad description,
    // and a member of a base cannot be named in the initializer list.
    AdInfo = std::move(adInfo);
  }
};

struct RewardedAdOfferSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardedInterstitialAdCompletedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardInterstitialAdSkippedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// This format has no display-failure type, so RewardInterstitialAdClosedSignal is the one signal
// that can end its show.
struct RewardInterstitialAdCalledSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct RewardInterstitialAdClosedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct AppOpenEligibleSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// Ends with AppOpenFullScreenContentClosedSignal or AppOpenFullScreenContentFailedSignal.
struct AppOpenCalledSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct AppOpenLoadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// Has no message field; the app-open display failure further down does.
struct AppOpenLoadFailedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct AppOpenFullScreenContentOpenedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct AppOpenFullScreenContentFailedSignal : BaseAdsMessageSignal {
  using BaseAdsMessageSignal::BaseAdsMessageSignal;
};

struct AppOpenFullScreenContentClosedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct AppOpenClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

struct AdRequestSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// Belong to the ad installer; this build never fires them.
struct AppStateChangeSignal {};
// Empty like the struct above: the firing itself is the whole message.
struct AttDisplayedSignal {};
struct AttClosedSignal {};

}  // namespace services

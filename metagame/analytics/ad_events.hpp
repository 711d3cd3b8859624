/*
 * Defines the data carriers for banner, interstitial, rewarded and app-open ad moments. Each
 * struct passes itself to services::Event as the template argument and is followed by a REFLECT
 * line that names the type and its fields in declaration order. BaseAnalyticEventFactory creates
 * them empty, fills in the fields and hands them out as EventPtr. The structs hold no logic of
 * their own, and their numeric fields start at zero, so one that is never assigned still has a
 * defined value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/reflect.hpp"
#include "services/analytics/i_event.hpp"

// The ad events of the meta-game's event factory; "placememt" is the parameter's stored name.
namespace metagame {

// Has no placement field, so BannerAdLoadFail fills it directly instead of going through the
// Placed helper.
struct BannerLoadFail final : services::Event<BannerLoadFail> {
  std::string errormsg;
};
REFLECT(BannerLoadFail, errormsg);

struct BannerLoad final : services::Event<BannerLoad> {};
REFLECT(BannerLoad);

// Placed<T> assigns event->placememt, so a struct built through it must spell the member exactly
// this way or the template fails to compile.
struct InterstitialAdEligible final : services::Event<InterstitialAdEligible> {
  std::string placememt;
};
// The macro receives the field names explicitly, so a field added to the struct is not passed on
// until it is listed here too.
REFLECT(InterstitialAdEligible, placememt);

struct InterstitialAdDisplayed final : services::Event<InterstitialAdDisplayed> {
  std::string placememt;
  // Assigned by InterstitialShow after Placed has set the placement.
  int level = 0;
};
REFLECT(InterstitialAdDisplayed, placememt, level);

// Carries no level: InterstitialShowCompleted receives one but leaves it out.
struct InterstitialAdClosed final : services::Event<InterstitialAdClosed> {
  std::string placememt;
};
REFLECT(InterstitialAdClosed, placememt);

struct InterstitialAdClicked final : services::Event<InterstitialAdClicked> {
  std::string placememt;
};
REFLECT(InterstitialAdClicked, placememt);

struct InterstitialAdDownloaded final : services::Event<InterstitialAdDownloaded> {
  std::string placememt;
  std::int64_t loadingMilis = 0;
};
REFLECT(InterstitialAdDownloaded, placememt, loadingMilis);

struct InterstitialAdLoadFailed final : services::Event<InterstitialAdLoadFailed> {
  std::string placememt;
  // The failure text is called message here but msg in RewardedAdLoadFailed, so the two are
  // reflected under different names.
  std::string message;
  std::int64_t loadingMilis = 0;
};
REFLECT(InterstitialAdLoadFailed, placememt, message, loadingMilis);

struct InterstitialAdCalled final : services::Event<InterstitialAdCalled> {
  std::string placememt;
};
REFLECT(InterstitialAdCalled, placememt);

struct RewardedAdEligible final : services::Event<RewardedAdEligible> {
  std::string placememt;
};
REFLECT(RewardedAdEligible, placememt);

struct RewardedAdOffer final : services::Event<RewardedAdOffer> {
  std::string placememt;
};
REFLECT(RewardedAdOffer, placememt);

struct RewardedAdLoaded final : services::Event<RewardedAdLoaded> {
  std::string placememt;
  std::int64_t loadingMilis = 0;
};
REFLECT(RewardedAdLoaded, placememt, loadingMilis);

struct RewardedAdCalled final : services::Event<RewardedAdCalled> {
  std::string placememt;
};
REFLECT(RewardedAdCalled, placememt);

struct RewardedAdDisplayed final : services::Event<RewardedAdDisplayed> {
  std::string placememt;
  int level = 0;
};
REFLECT(RewardedAdDisplayed, placememt, level);

struct RewardedAdShowFail final : services::Event<RewardedAdShowFail> {
  std::string placememt;
};
REFLECT(RewardedAdShowFail, placememt);

struct RewardedAdLoadFailed final : services::Event<RewardedAdLoadFailed> {
  std::string placememt;
  // RewardedLoadFail takes no duration and writes zero here, so a zero from that builder is not a
  // measured time.
  std::int64_t loadingMilis = 0;
  std::string msg;
};
REFLECT(RewardedAdLoadFailed, placememt, loadingMilis, msg);

struct RewardedAdCompleted final : services::Event<RewardedAdCompleted> {
  std::string placememt;
};
REFLECT(RewardedAdCompleted, placememt);

// The counterpart of RewardedAdCompleted, chosen when RewardedVideoShowCompleted is told that no
// reward was earned.
struct RewardedSkipped final : services::Event<RewardedSkipped> {
  std::string placememt;
};
REFLECT(RewardedSkipped, placememt);

struct RewardedAdLoadClicked final : services::Event<RewardedAdLoadClicked> {
  std::string placememt;
};
REFLECT(RewardedAdLoadClicked, placememt);

// The app-open events have no fields; the type alone tells them apart. They share their names with
// the factory methods that create them, which is why those methods write metagame:: in front.
struct AppOpenCalled final : services::Event<AppOpenCalled> {};
REFLECT(AppOpenCalled);
struct AppOpenEligible final : services::Event<AppOpenEligible> {};
REFLECT(AppOpenEligible);
struct AppOpenLoadFailed final : services::Event<AppOpenLoadFailed> {};
REFLECT(AppOpenLoadFailed);
struct AppOpenLoaded final : services::Event<AppOpenLoaded> {};
REFLECT(AppOpenLoaded);
struct AppOpenFullScreenContentClosed final : services::Event<AppOpenFullScreenContentClosed> {};
REFLECT(AppOpenFullScreenContentClosed);
struct AppOpenFullScreenContentFailed final : services::Event<AppOpenFullScreenContentFailed> {};
REFLECT(AppOpenFullScreenContentFailed);
struct AppOpenFullScreenContentOpened final : services::Event<AppOpenFullScreenContentOpened> {};
REFLECT(AppOpenFullScreenContentOpened);
struct AppOpenClicked final : services::Event<AppOpenClicked> {};
REFLECT(AppOpenClicked);

}  // namespace metagame

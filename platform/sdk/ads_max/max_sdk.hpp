#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/event.hpp"

namespace platform::sdk::ads_max {

// Where a banner or MREC view sits on the screen.
enum class MaxAdPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

struct MaxColor {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const MaxColor&, const MaxColor&) = default;
};

// What the network reports about an ad. `placement` is the placement given to the show (empty on
// load callbacks); `adFormat` is "BANNER", "MREC", "INTER", "REWARDED" or "APPOPEN".
struct MaxAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  double revenue = 0;  // USD
  std::int64_t latencyMillis = 0;
};

struct MaxErrorInfo {
  std::string message;
  std::int64_t latencyMillis = 0;
};

struct MaxReward {
  std::string label;
  int amount = 0;
};

// Callbacks of a banner or MREC ad unit; each gets the ad unit id first.
struct MaxAdViewEvents {
  Event<std::string, MaxAdInfo> loaded;
  Event<std::string, MaxErrorInfo> loadFailed;
  Event<std::string, MaxAdInfo> clicked;
  Event<std::string, MaxAdInfo> expanded;
  Event<std::string, MaxAdInfo> collapsed;
  Event<std::string, MaxAdInfo> revenuePaid;
};

// Callbacks of a full-screen ad unit; `receivedReward` only for rewarded ads.
struct MaxFullScreenAdEvents {
  Event<std::string, MaxAdInfo> loaded;
  Event<std::string, MaxErrorInfo> loadFailed;
  Event<std::string, MaxAdInfo> displayed;
  Event<std::string, MaxErrorInfo, MaxAdInfo> displayFailed;
  Event<std::string, MaxAdInfo> clicked;
  Event<std::string, MaxReward, MaxAdInfo> receivedReward;
  Event<std::string, MaxAdInfo> hidden;
  Event<std::string, MaxAdInfo> revenuePaid;
};

struct MaxEvents {
  MaxAdViewEvents banner;
  MaxAdViewEvents mrec;
  MaxFullScreenAdEvents interstitial;
  MaxFullScreenAdEvents rewarded;
  MaxFullScreenAdEvents appOpen;
  MaxFullScreenAdEvents rewardedInterstitial;
};

// The AppLovin MAX mediation SDK as the ad services use it. Every call and callback is on the
// main thread. Ad units are addressed by their ids; loads and shows before initialisation are
// ignored. One show's callbacks come in this order: displayed, revenue paid, clicked (when the
// player clicks), received reward (rewarded, when watched), hidden; or display failed alone.
class IMaxSdk {
 public:
  virtual ~IMaxSdk() = default;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  virtual MaxEvents& Events() = 0;

  // A banner starts loading when created and is hidden until shown.
  virtual void CreateBanner(const std::string& adUnitId, MaxAdPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;

  // An MREC starts loading when created and is hidden until shown.
  virtual void CreateMRec(const std::string& adUnitId, MaxAdPosition position) = 0;
  virtual void LoadMRec(const std::string& adUnitId) = 0;
  virtual void HideMRec(const std::string& adUnitId) = 0;
  virtual void StartMRecAutoRefresh(const std::string& adUnitId) = 0;
  virtual void StopMRecAutoRefresh(const std::string& adUnitId) = 0;

  // A load while the unit is loading or ready changes nothing; a show takes the ready ad off the
  // unit at once (ready is false from the call on), so the unit may load its next ad meanwhile.
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                              const std::string& customData) = 0;

  virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
  virtual bool IsAppOpenAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement,
                             const std::string& customData) = 0;
};

}  // namespace platform::sdk::ads_max

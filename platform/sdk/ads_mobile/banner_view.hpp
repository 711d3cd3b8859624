#pragma once

#include "platform/sdk/ads_mobile/mobile_ads_types.hpp"
#include "platform/sdk/event.hpp"

namespace platform::sdk::ads_mobile {

struct BannerViewEvents {
  Event<> loaded;
  Event<AdError> loadFailed;
  Event<> fullScreenOpened;  // a collapsible banner expanded over the screen
  Event<> fullScreenClosed;  // and collapsed again
  Event<> clicked;
  Event<> impressionRecorded;
  Event<AdValue> paid;
};

// A banner view: visible from its creation until hidden; each load replaces its ad.
class IBannerView {
 public:
  virtual ~IBannerView() = default;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void SetPosition(AdPosition position) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // No event comes after this.
  virtual void Destroy() = 0;
  virtual BannerViewEvents& Events() = 0;
};

}  // namespace platform::sdk::ads_mobile

#pragma once

#include <memory>

#include "platform/core/date_time.hpp"
#include "platform/sdk/ads_mobile/full_screen_ad.hpp"

namespace services {

// The loaded app-open ad and when it was loaded; it may be shown for four hours.
class LoadedAppOpenAd {
 public:
  // Holds the ad (destroying one held before), loaded now.
  void Init(std::shared_ptr<platform::sdk::ads_mobile::IAppOpenAd> ad, platform::DateTime now) {
    if (appOpenAd_) appOpenAd_->Destroy();
    appOpenAd_ = std::move(ad);
    loadedTime_ = now;
  }

  // Held and loaded less than four hours before `now`.
  bool IsAoaAdAvailable(platform::DateTime now) const {
    return appOpenAd_ && now - loadedTime_ < platform::TimeSpan::FromHours(4);
  }
  bool HasAd() const { return appOpenAd_ != nullptr; }

  // Shows the held ad and forgets it; the shown ad is handed back to be kept until it closes.
  std::shared_ptr<platform::sdk::ads_mobile::IAppOpenAd> Show() {
    auto ad = std::move(appOpenAd_);
    ad->Show();
    return ad;
  }

 private:
  std::shared_ptr<platform::sdk::ads_mobile::IAppOpenAd> appOpenAd_;
  platform::DateTime loadedTime_;
};

}  // namespace services

/*
 * Meets the ad service contract with fixed answers: it is initialised and ready from construction,
 * so a caller can go straight to a show call. Shows end in the log service, while the removal mark
 * goes to the player prefs and is read back from there, not from a member.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/player_prefs.hpp"
#include "services/ads/i_ad_services.hpp"

namespace services {

// An ad service that has every ad at once and shows nothing. Not registered.
class DummyAdServiceIml final : public IAdServices {
 public:
  using Dependencies = platform::di::Deps<framework::ILogService, platform::storage::IPlayerPrefs>;
  using Interfaces = platform::di::Types<IAdServices>;

  // Both pointers are used later without a null check, so both must be set.
  DummyAdServiceIml(std::shared_ptr<framework::ILogService> logService,
                    std::shared_ptr<platform::storage::IPlayerPrefs> prefs)
      : logService_(std::move(logService)), prefs_(std::move(prefs)) {}

  std::string AdPlatform() const override { return "Dummy"; }
  bool IsAdsInitialized() const override { return true; }
  void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
  void HideBannedAd() override;
  void DestroyBannerAd() override;
  // Ignores the place and keeps no state, so an interstitial is ready again right after one was
  // shown.
  bool IsInterstitialAdReady(const std::string&) override { return true; }
  void ShowInterstitialAd(const std::string& place) override;
  bool IsRewardedAdReady(const std::string&) override { return true; }
  // Runs onCompleted first, then logs; never runs onFailed.
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override;
  void RemoveAds() override;
  bool IsRemoveAds() const override;

 private:
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;
};

}  // namespace services

/*
 * Stands in for the ad networks and the screen manager in tests of the ad policy. The fakes write
 * their calls into one shared log, so a test can check the order across services as well as the
 * calls themselves. Readiness comes from public fields that the test sets, and no ad ends by
 * itself: the test runs the stored callbacks or fires the signals.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/task.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "services/ads/i_ad_services.hpp"
#include "services/ads/i_aoa_ad_service.hpp"
#include "services/ads/i_collapsible_banner_ad.hpp"
#include "services/ads/i_mrec_ad_service.hpp"

namespace metagame::testing {

// What the ad policy asked of the fakes below, in order ("Max: inter BtnExit").
using CallLog = std::vector<std::string>;

// An ad network whose readiness a test sets; it keeps the callbacks of the rewarded ad it shows.
class FakeAdService final : public services::IAdServices {
 public:
  // The log is kept by reference here and in the other fakes, so it must outlive them.
  FakeAdService(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}

  std::string AdPlatform() const override { return name_; }
  bool IsAdsInitialized() const override { return initialized; }
  // The position is left out of the log; a 320 by 50 request on a fake named "Max" reads "Max:
  // banner 320x50".
  void ShowBannerAd(services::BannerAdsPosition, int width, int height) override {
    Write("banner " + std::to_string(width) + "x" + std::to_string(height));
  }
  void HideBannedAd() override { Write("hide banner"); }
  void DestroyBannerAd() override { Write("destroy banner"); }
  // The place is ignored: one flag answers for all placements, and asking leaves no trace in the
  // log.
  bool IsInterstitialAdReady(const std::string&) override { return interstitialReady; }
  void ShowInterstitialAd(const std::string& place) override { Write("inter " + place); }
  bool IsRewardedAdReady(const std::string&) override { return rewardedReady; }
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override {
    Write("rewarded " + place);
    // Nothing is called here. The test ends the ad by running completed or failed, and a second
    // show replaces both callbacks.
    completed = std::move(onCompleted);
    failed = std::move(onFailed);
  }
  void RemoveAds() override {
    // Kept so that IsRemoveAds reports the removal afterwards, as the policy asks the services for
    // that state.
    removed = true;
    Write("remove ads");
  }
  bool IsRemoveAds() const override { return removed; }

  // Starts out initialized but with no ad loaded, so a test switches on just the readiness it
  // needs.
  bool initialized = true;
  bool interstitialReady = false;
  bool rewardedReady = false;
  bool removed = false;
  std::function<void()> completed;
  std::function<void()> failed;

 private:
  void Write(const std::string& what) { log_.push_back(name_ + ": " + what); }
  std::string name_;
  CallLog& log_;
};

class FakeAppOpenService final : public services::IAOAAdService {
 public:
  // The class name is held as a view, so its characters must outlive the fake. The policy compares
  // this name to tell the AdMob service from the others.
  FakeAppOpenService(std::string_view className, CallLog& log) : className_(className), log_(log) {}
  std::string_view ServiceClassName() const override { return className_; }
  bool IsAOAReady() override { return ready; }
  void ShowAOAAds() override { log_.push_back(std::string(className_) + ": app open"); }

  bool ready = false;

 private:
  std::string_view className_;
  CallLog& log_;
};

class FakeMrecService final : public services::IMRECAdService {
 public:
  explicit FakeMrecService(CallLog& log) : log_(log) {}
  void HideAllMREC() override { log_.push_back("hide mrec"); }

 private:
  CallLog& log_;
};

class FakeCollapsibleBanner final : public services::ICollapsibleBannerAd {
 public:
  explicit FakeCollapsibleBanner(CallLog& log) : log_(log) {}
  // The log tells a new guid from a reused one, which is the choice the policy makes for this
  // banner.
  void ShowCollapsibleBannerAd(bool useNewGuid, services::BannerAdsPosition) override {
    log_.push_back(useNewGuid ? "collapsible new" : "collapsible");
  }
  void DestroyCollapsibleBannerAd() override { log_.push_back("destroy collapsible"); }

 private:
  CallLog& log_;
};

// A screen manager that only records the presenters opened; each open completes at once.
class OpenRecordingScreenManager final : public screenflow::IScreenManager {
 public:
  explicit OpenRecordingScreenManager(CallLog& log) : log_(log) {}

  // Returns a reference to a member, since the interface hands out the current screen by
  // reference.
  Current& CurrentActiveScreen() override { return current_; }
  screenflow::RootUICanvas* RootUICanvas() override { return nullptr; }
  platform::Transform* CurrentRootScreen() override { return nullptr; }
  platform::Transform* CurrentHiddenRoot() override { return nullptr; }
  platform::Transform* CurrentOverlayRoot() override { return nullptr; }
  platform::Task<> CloseCurrentScreen() override { return platform::CompletedTask(); }
  void CloseAllScreen() override {}
  platform::Task<> CloseAllScreenAsync() override { return platform::CompletedTask(); }
  void CleanUpAllScreen() override {}
  // Getting a screen is not logged, in contrast to opening one.
  platform::Task<std::shared_ptr<screenflow::IScreenPresenter>> GetScreen(
      const screenflow::PresenterClass& cls) override {
    return TryGetScreen(cls);
  }
  platform::Task<std::shared_ptr<screenflow::IScreenPresenter>> OpenScreen(
      const screenflow::PresenterClass& cls) override {
    // Logged before the task is returned, so the entry is there even if the caller doesn't await
    // it.
    log_.push_back("open " + std::string(cls.name));
    return TryGetScreen(cls);
  }

 protected:
  platform::Task<std::shared_ptr<screenflow::IScreenPresenter>> TryGetScreen(
      const screenflow::PresenterClass&) override {
    // The presenter is null for lack of a real screen, so code under test must not dereference the
    // result of an open.
    co_return nullptr;
  }
  void PlaceForOpen(screenflow::IScreenPresenter&) override {}

 private:
  CallLog& log_;
  Current current_;
};

}  // namespace metagame::testing

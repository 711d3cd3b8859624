#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/ad_format.hpp"
#include "platform/sdk/ad_script.hpp"
#include "platform/sdk/ads_mobile/mobile_ads.hpp"
#include "platform/sdk/call_journal.hpp"
#include "platform/sdk/callback_scheduler.hpp"
#include "platform/sdk/full_screen_stage.hpp"
#include "platform/sdk/simulation_settings.hpp"

namespace platform::sdk::ads_mobile {

class SimulatedBannerView;
class SimulatedFullScreenAd;

// A banner view as the simulation holds it.
struct BannerViewState {
  std::string adUnitId;
  AdSize size;
  AdPosition position = AdPosition::Bottom;
  bool loaded = false;
  bool visible = false;
  bool expanded = false;                      // a collapsible banner over the screen
  std::map<std::string, std::string> extras;  // of the latest load request
};

// Mobile Ads on this machine: loads answer from an AdScript after their latency; a shown
// full-screen ad stays on screen (ShownFullScreenAd) until it closes itself or the player closes
// it. Callbacks and ad events come on a worker thread, or on the main loop once
// SetRaiseAdEventsOnMainThread(true) holds when they are delivered; never inside the call. A
// banner loaded with the "collapsible" extra opens expanded until CollapseBanner. Ad objects and
// banner views must not be used after the simulation is gone.
class SimulatedMobileAds final : public IMobileAds {
 public:
  explicit SimulatedMobileAds(const SimulationSettings& settings, FrameLoop& loop);
  ~SimulatedMobileAds() override;
  SimulatedMobileAds(const SimulatedMobileAds&) = delete;
  SimulatedMobileAds& operator=(const SimulatedMobileAds&) = delete;

  void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
  void Initialize(std::function<void()> onInitialized) override;
  AdSize AnchoredAdaptiveBannerSize(int width) const override;
  std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                AdPosition position) override;
  void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                          AdLoadCallback<IInterstitialAd> onLoaded) override;
  void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                      AdLoadCallback<IRewardedAd> onLoaded) override;
  void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                     AdLoadCallback<IAppOpenAd> onLoaded) override;

  // --- scripting and inspection ---
  AdScript& Script() { return script_; }
  const CallJournal& Journal() const { return journal_; }
  // Real seconds from Initialize to its callback; none: never. Default: settings.
  void ScriptInitialization(std::optional<double> seconds) { initSeconds_ = seconds; }
  bool IsInitialized() const { return initialized_; }
  // The full-screen ad on screen, and the player closing it (watched, or early).
  std::optional<ShownAd> ShownFullScreenAd() const { return stage_.Current(); }
  bool Close() { return stage_.Close(); }
  bool Skip() { return stage_.Skip(); }
  // Banner views not destroyed, in creation order.
  std::vector<BannerViewState> BannerViews() const;
  // The player clicks, or collapses, the latest live banner view of the unit.
  void ClickBanner(const std::string& adUnitId);
  void CollapseBanner(const std::string& adUnitId);

 private:
  friend class SimulatedBannerView;
  friend class SimulatedFullScreenAd;

  // Runs `raise` now on the main thread or hands it to the SDK's worker, as the option says
  // now. Called on the main thread.
  void Deliver(std::function<void()> raise);
  // Deliver() from the main loop's next pass; from any thread.
  void DeliverSoon(std::function<void()> raise);
  template <class Ad, class Interface>
  void Load(const char* call, AdFormat format, const std::string& adUnitId,
            const AdRequest& request, AdLoadCallback<Interface> onLoaded);
  std::shared_ptr<SimulatedBannerView> LatestBanner(const std::string& adUnitId) const;

  CallbackScheduler scheduler_;  // first: stopped before the rest goes
  CallJournal journal_;
  AdScript script_;
  FullScreenStage stage_;
  std::optional<double> initSeconds_;
  std::atomic<bool> raiseOnMain_{false};
  std::atomic<bool> initialized_{false};
  mutable std::mutex bannersMutex_;
  std::vector<std::weak_ptr<SimulatedBannerView>> banners_;
};

}  // namespace platform::sdk::ads_mobile

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/ad_format.hpp"
#include "platform/sdk/ad_script.hpp"
#include "platform/sdk/ads_max/max_sdk.hpp"
#include "platform/sdk/call_journal.hpp"
#include "platform/sdk/callback_scheduler.hpp"
#include "platform/sdk/full_screen_stage.hpp"
#include "platform/sdk/simulation_settings.hpp"
#include "platform/sdk/view_impression.hpp"

namespace platform::sdk::ads_max {

// A banner or MREC view as the simulation holds it.
struct MaxAdViewState {
  AdFormat format = AdFormat::Banner;
  MaxAdPosition position = MaxAdPosition::BottomCenter;
  bool loaded = false;
  bool visible = false;
  std::optional<float> width;
  std::map<std::string, std::string> extraParameters;
  std::optional<MaxColor> backgroundColor;
  bool autoRefresh = false;
};

// MAX on this machine: ad units answer from an AdScript after their latency, on the main loop;
// a shown full-screen ad stays on screen (ShownFullScreenAd) until it closes itself or the
// player closes it. Initialisation takes the settings' time and needs an SDK key, which is
// never recorded. Callbacks are delivered from the frame loop, never inside the call.
class SimulatedMaxSdk final : public IMaxSdk {
 public:
  explicit SimulatedMaxSdk(const SimulationSettings& settings, FrameLoop& loop);
  ~SimulatedMaxSdk() override;
  SimulatedMaxSdk(const SimulatedMaxSdk&) = delete;
  SimulatedMaxSdk& operator=(const SimulatedMaxSdk&) = delete;

  void SetSdkKey(const std::string& sdkKey) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  MaxEvents& Events() override { return events_; }

  void CreateBanner(const std::string& adUnitId, MaxAdPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                               const std::string& value) override;
  void SetBannerWidth(const std::string& adUnitId, float width) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;

  void CreateMRec(const std::string& adUnitId, MaxAdPosition position) override;
  void LoadMRec(const std::string& adUnitId) override;
  void HideMRec(const std::string& adUnitId) override;
  void StartMRecAutoRefresh(const std::string& adUnitId) override;
  void StopMRecAutoRefresh(const std::string& adUnitId) override;

  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) override;
  void LoadAppOpenAd(const std::string& adUnitId) override;
  bool IsAppOpenAdReady(const std::string& adUnitId) const override;
  void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement,
                     const std::string& customData) override;

  // --- scripting and inspection ---
  AdScript& Script() { return script_; }
  const CallJournal& Journal() const { return journal_; }
  // Real seconds from InitializeSdk to initialised; none: it never finishes. Default: settings.
  void ScriptInitialization(std::optional<double> seconds) { initSeconds_ = seconds; }
  // The full-screen ad on screen, and the player closing it (watched, or early).
  std::optional<ShownAd> ShownFullScreenAd() const { return stage_.Current(); }
  bool Close() { return stage_.Close(); }
  bool Skip() { return stage_.Skip(); }
  // A created banner or MREC.
  std::optional<MaxAdViewState> AdView(const std::string& adUnitId) const;
  // Every created banner and MREC with its unit id, in unit id order.
  std::vector<std::pair<std::string, MaxAdViewState>> AdViews() const;
  // The player clicks a banner or MREC, or expands or collapses a banner.
  void SimulateClick(const std::string& adUnitId);
  void SimulateExpand(const std::string& adUnitId);
  void SimulateCollapse(const std::string& adUnitId);

 private:
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    std::uint64_t load = 0;  // the load being answered; a stale answer is dropped
    bool loading = false;
    std::optional<AdLoadOutcome> ready;  // the ad held: ready to show, or a view's current ad
    // Views only.
    bool created = false;
    ViewImpression impression;
    MaxAdViewState view;  // its look; loaded and visible come from `impression`
  };

  Unit* Find(const std::string& adUnitId);
  const Unit* Find(const std::string& adUnitId) const;
  Unit* FindView(const std::string& adUnitId, AdFormat format);
  MaxFullScreenAdEvents& FullScreenEvents(AdFormat format);
  MaxAdViewEvents& ViewEvents(AdFormat format);
  static MaxAdInfo Info(const std::string& adUnitId, AdFormat format, const AdLoadOutcome* fill,
                        const std::string& placement);

  void CreateView(const char* call, AdFormat format, const std::string& adUnitId,
                  MaxAdPosition position);
  void RecordViewCall(const char* call, const std::string& adUnitId);
  void SetViewVisible(const char* call, AdFormat format, const std::string& adUnitId, bool visible);
  void PayViewImpression(const std::string& adUnitId, Unit& unit);
  void StartLoad(const std::string& adUnitId, Unit& unit);
  void Answer(const std::string& adUnitId, std::uint64_t load, const AdLoadOutcome& outcome);
  void Expire(const std::string& adUnitId, std::uint64_t load);
  void Load(const char* call, AdFormat format, const std::string& adUnitId);
  bool IsReady(AdFormat format, const std::string& adUnitId) const;
  void Show(const char* call, AdFormat format, const std::string& adUnitId,
            const std::string& placement, const std::string& customData);

  CallbackScheduler scheduler_;  // first: stopped before the rest goes
  CallJournal journal_;
  AdScript script_;
  FullScreenStage stage_;
  MaxEvents events_;
  std::optional<double> initSeconds_;
  std::string sdkKey_;
  bool initStarted_ = false;
  bool initialized_ = false;
  std::map<std::string, Unit> units_;
  std::uint64_t nextLoad_ = 0;
};

}  // namespace platform::sdk::ads_max

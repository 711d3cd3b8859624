#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ad_outcome.hpp"
#include "platform/sdk/ads_mobile/banner_view.hpp"
#include "platform/sdk/call_journal.hpp"
#include "platform/sdk/view_impression.hpp"

namespace platform::sdk::ads_mobile {

class SimulatedMobileAds;
struct BannerViewState;

// A banner view of the simulation. Each filled load earns one impression (with its revenue)
// once the view is visible; a load with the "collapsible" extra opens the banner expanded.
class SimulatedBannerView final : public IBannerView,
                                  public std::enable_shared_from_this<SimulatedBannerView> {
 public:
  SimulatedBannerView(SimulatedMobileAds& sdk, std::string adUnitId, AdSize size,
                      AdPosition position);

  void LoadAd(const AdRequest& request) override;
  void SetPosition(AdPosition position) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  BannerViewEvents& Events() override { return events_; }

  const std::string& AdUnitId() const { return adUnitId_; }
  bool IsDestroyed() const;
  BannerViewState State() const;
  void Click();
  void Collapse();

 private:
  using Raise = std::function<void(BannerViewEvents&)>;

  void Answer(std::uint64_t load, const AdLoadOutcome& outcome);
  // With the lock held: the impression's events when one is due.
  void TakeImpression(std::vector<Raise>& raises);
  // Raises events of this view unless it is destroyed by then: now (on the main loop) or from
  // the main loop's next pass.
  void Emit(std::vector<Raise> raises, bool now);
  void Record(const char* operation, Json args = Json::object()) const;

  SimulatedMobileAds& sdk_;
  const std::string adUnitId_;
  BannerViewEvents events_;
  mutable std::mutex mutex_;
  AdSize size_;
  AdPosition position_;
  std::map<std::string, std::string> extras_;
  ViewImpression impression_;
  std::optional<AdLoadOutcome> fill_;
  std::uint64_t load_ = 0;
  bool expanded_ = false;
  bool destroyed_ = false;
};

}  // namespace platform::sdk::ads_mobile

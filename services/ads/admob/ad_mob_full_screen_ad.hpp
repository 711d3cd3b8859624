#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdk/ads_mobile/mobile_ads.hpp"
#include "services/ads/full_screen_ad_slot.hpp"

namespace services {

// One full-screen format served through Google Mobile Ads: one ad object loaded at a time and
// held until shown, the shown one kept until it closes or fails (never destroyed by the next
// load), and its events turned into the format's signals through a FullScreenAdSlot. The owner
// reports the load's answer and decides when a show may start. Main thread only (the SDK is set
// to raise its events there).
template <class Format, class Ad>
class AdMobFullScreenAd {
 public:
  using Loader = void (platform::sdk::ads_mobile::IMobileAds::*)(
      const std::string&, const platform::sdk::ads_mobile::AdRequest&,
      platform::sdk::ads_mobile::AdLoadCallback<Ad>);
  using PaidHandler = std::function<void(const platform::sdk::ads_mobile::AdValue&)>;

  AdMobFullScreenAd(framework::SignalBus& bus, platform::sdk::ads_mobile::IMobileAds& sdk,
                    Loader loader)
      : slot_(bus), sdk_(sdk), loader_(loader) {}
  AdMobFullScreenAd(const AdMobFullScreenAd&) = delete;
  AdMobFullScreenAd& operator=(const AdMobFullScreenAd&) = delete;
  // No event of the held or the shown ad reaches the owner any more.
  ~AdMobFullScreenAd() {
    if (held_) held_->Destroy();
    EndShow();
  }

  FullScreenAdSlot<Format>& Slot() { return slot_; }
  const FullScreenAdSlot<Format>& Slot() const { return slot_; }
  Ad* Held() const { return held_.get(); }
  bool CanShow() const { return held_ && held_->CanShowAd(); }

  // Requests an ad of `unit` unless a load is pending (FullScreenAdSlot::BeginLoad). The answer
  // comes only while this object lives: an ad runs `onLoaded` and is then held, destroying the
  // one held before; an error runs `onFailed` with its message. They report it to the slot.
  void Load(const std::string& unit, std::function<void()> onLoaded,
            std::function<void(const std::string&)> onFailed) {
    if (!slot_.BeginLoad()) return;
    (sdk_.*loader_)(
        unit, platform::sdk::ads_mobile::AdRequest{},
        [this, alive = std::weak_ptr<bool>(alive_), onLoaded = std::move(onLoaded),
         onFailed = std::move(onFailed)](std::shared_ptr<Ad> ad,
                                         std::optional<platform::sdk::ads_mobile::AdError> error) {
          if (alive.expired() || error || !ad) {
            if (ad) ad->Destroy();
            if (!alive.expired()) onFailed(error ? error->GetMessage() : std::string());
            return;
          }
          onLoaded();
          if (held_) held_->Destroy();
          held_ = std::move(ad);
        });
  }

  // Shows the held ad for `place` and reports each of its events, labelled with `place`; `paid`
  // gets its paid values. A rewarding show fires its completed signal when the reward is earned;
  // it ends when the ad leaves the screen: with the reward, the closed signal and then the
  // completion callback; without it, the skipped signal, the failure callback, then the closed
  // signal (or the display failure).
  void Show(std::string place, AdInfoPtr info, PaidHandler paid,
            std::function<void()> onCompleted = {}, std::function<void()> onFailed = {}) {
    EndShow();
    shown_ = std::move(held_);
    slot_.BeginShow(place, std::move(onCompleted), std::move(onFailed));
    auto& events = shown_->Events();
    events.opened.Add([this, place, info] { slot_.Displayed(place, info); });
    events.failed.Add([this, place, info](const platform::sdk::ads_mobile::AdError& error) {
      slot_.FireOutcome(place, info);
      if (auto failed = slot_.TakeCallback()) failed();
      slot_.DisplayFailed(place, error.GetMessage(), info);
      EndShow();
    });
    events.clicked.Add([this, place, info] { slot_.Clicked(place, info); });
    events.paid.Add(std::move(paid));
    events.closed.Add([this, place, info] {
      if (slot_.Rewarded()) {
        auto completed = slot_.TakeCallback();
        slot_.Closed(place, info);
        if (completed) completed();
      } else {
        slot_.FireOutcome(place, info);
        if (auto failed = slot_.TakeCallback()) failed();
        slot_.Closed(place, info);
      }
      EndShow();
    });
    if constexpr (Format::Rewards) {
      shown_->Show([this, place, info](const platform::sdk::ads_mobile::Reward&) {
        slot_.RewardEarned();
        slot_.FireOutcome(place, info);
      });
    } else {
      shown_->Show();
    }
  }

 private:
  void EndShow() {
    if (shown_) shown_->Destroy();
    shown_.reset();
  }

  FullScreenAdSlot<Format> slot_;
  platform::sdk::ads_mobile::IMobileAds& sdk_;
  Loader loader_;
  std::shared_ptr<Ad> held_;
  std::shared_ptr<Ad> shown_;
  // Load answers check it: the SDK may answer after the owner is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services

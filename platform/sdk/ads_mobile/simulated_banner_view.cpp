/*
 * Simulates a banner whose loads are answered by scripted outcomes. LoadAd numbers the request and
 * schedules Answer after the outcome's latency; Answer updates the state and collects the events
 * to raise. The mutex guards that state, and events are gathered under it but emitted after its
 * release, so handlers can call back into the view. The view must be owned by a shared_ptr:
 * callbacks hold weak references and do nothing once it is gone.
 */
#include "platform/sdk/ads_mobile/simulated_banner_view.hpp"

#include <cmath>

#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"

namespace platform::sdk::ads_mobile {

// A new view starts visible, so its first fill earns an impression without a call to Show.
SimulatedBannerView::SimulatedBannerView(SimulatedMobileAds& sdk, std::string adUnitId, AdSize size,
                                         AdPosition position)
    : sdk_(sdk), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
  impression_.SetVisible(true);
}

void SimulatedBannerView::Record(const char* operation, Json args) const {
  args["ad_unit_id"] = adUnitId_;
  sdk_.journal_.Record(std::string("BannerView.") + operation, std::move(args));
}

bool SimulatedBannerView::IsDestroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

BannerViewState SimulatedBannerView::State() const {
  std::lock_guard lock(mutex_);
  return {adUnitId_, size_,  position_, impression_.IsLoaded(), impression_.IsVisible(),
          expanded_, extras_};
}

// Call without the mutex held, since the guard locks it in IsDestroyed. Each event checks on its
// own, so a handler that destroys the view silences those still to come.
void SimulatedBannerView::Emit(std::vector<Raise> raises, bool now) {
  for (auto& raise : raises) {
    auto guarded = [self = weak_from_this(), raise = std::move(raise)] {
      auto view = self.lock();
      if (view && !view->IsDestroyed()) raise(view->events_);
    };
    if (now) {
      sdk_.Deliver(std::move(guarded));
    } else {
      sdk_.DeliverSoon(std::move(guarded));
    }
  }
}

void SimulatedBannerView::TakeImpression(std::vector<Raise>& raises) {
  if (!impression_.TakeImpression()) return;
  // Revenue becomes millionths by rounding: 0.02 gives 20,000. Answer stores `fill_` before it
  // marks the impression loaded, so a value is present here.
  const AdValue value{std::llround(fill_->revenue * 1'000'000), fill_->currency};
  raises.push_back([](BannerViewEvents& events) { events.impressionRecorded.Raise(); });
  raises.push_back([value](BannerViewEvents& events) { events.paid.Raise(value); });
}

void SimulatedBannerView::LoadAd(const AdRequest& request) {
  Record("LoadAd", {{"extras", request.extras}});
  std::uint64_t load;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    extras_ = request.extras;
    load = ++load_;
  }
  AdLoadOutcome outcome = sdk_.script_.NextLoad(adUnitId_);
  // The load number has already advanced, so even a hanging load discards the answer of an older
  // one.
  if (outcome.kind == AdLoadOutcome::Kind::Hang) return;
  // Read before `outcome` is moved into the lambda, because the order in which arguments are
  // evaluated is not fixed.
  const double latency = outcome.latencySeconds;
  sdk_.scheduler_.After(latency, [self = weak_from_this(), load, outcome = std::move(outcome)] {
    if (auto view = self.lock()) view->Answer(load, outcome);
  });
}

void SimulatedBannerView::Answer(std::uint64_t load, const AdLoadOutcome& outcome) {
  std::vector<Raise> raises;
  {
    std::lock_guard lock(mutex_);
    // With loads 1 and 2 pending, `load_` is 2, so the answer to 1 is dropped.
    if (destroyed_ || load != load_) return;  // a newer load runs
    // A failed load leaves the previous fill and its impression state in place.
    if (outcome.kind == AdLoadOutcome::Kind::NoFill) {
      raises.push_back([message = outcome.message](BannerViewEvents& events) {
        events.loadFailed.Raise(AdError{message});
      });
    } else {
      fill_ = outcome;
      impression_.Loaded();
      raises.push_back([](BannerViewEvents& events) { events.loaded.Raise(); });
      TakeImpression(raises);
      // `extras_` belongs to this very load, as the number check has ruled out a newer request.
      if (extras_.contains("collapsible") && impression_.IsVisible() && !expanded_) {
        expanded_ = true;
        raises.push_back([](BannerViewEvents& events) { events.fullScreenOpened.Raise(); });
      }
    }
  }
  Emit(std::move(raises), true);
}

void SimulatedBannerView::SetPosition(AdPosition position) {
  Record("SetPosition", {{"position", static_cast<int>(position)}});
  std::lock_guard lock(mutex_);
  position_ = position;
}

void SimulatedBannerView::Show() {
  Record("Show");
  std::vector<Raise> raises;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    impression_.SetVisible(true);
    TakeImpression(raises);
  }
  Emit(std::move(raises), false);
}

void SimulatedBannerView::Hide() {
  Record("Hide");
  std::lock_guard lock(mutex_);
  impression_.SetVisible(false);
}

void SimulatedBannerView::Destroy() {
  Record("Destroy");
  std::lock_guard lock(mutex_);
  // Events already queued are dropped too, since they test this flag when they run.
  destroyed_ = true;
}

void SimulatedBannerView::Click() {
  Emit({[](BannerViewEvents& events) { events.clicked.Raise(); }}, false);
}

void SimulatedBannerView::Collapse() {
  {
    std::lock_guard lock(mutex_);
    // A view that is not expanded raises no closing event, so each one pairs with an opening.
    if (!expanded_) return;
    expanded_ = false;
  }
  Emit({[](BannerViewEvents& events) { events.fullScreenClosed.Raise(); }}, false);
}

}  // namespace platform::sdk::ads_mobile

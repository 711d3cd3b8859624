#pragma once

#include <memory>

#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/break_ads_popup_view.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"

namespace metagame {

class BreakAdsPopupPresenter;

// The logic of the break-ads popup, one shared instance (a game may replace it by a subclass).
// Each opening closes the popup at the first of: the interstitial displayed, closed or failed to
// display, or 2 s of game time.
class BreakAdsViewHelper {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus>;

  explicit BreakAdsViewHelper(std::shared_ptr<framework::SignalBus> signalBus)
      : SignalBus(std::move(signalBus)) {}
  virtual ~BreakAdsViewHelper();

  virtual void OnViewReady(BreakAdsPopupView& view,
                           const std::shared_ptr<BreakAdsPopupPresenter>& presenter);
  // Subscribes the close and restarts the timer; completes at once.
  virtual platform::Task<> BindData();
  // Cancels the running timer, then closes after 2 s of scaled time unless cancelled.
  virtual platform::Task<> AutomaticCloseView();
  virtual void Dispose();

 protected:
  void ClosePopup();
  void CancelTimer();

  platform::Ref<BreakAdsPopupView> View;
  std::weak_ptr<BreakAdsPopupPresenter> Presenter;
  std::unique_ptr<platform::CancellationTokenSource> Cts;
  std::shared_ptr<framework::SignalBus> SignalBus;
};

}  // namespace metagame

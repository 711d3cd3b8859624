/*
 * Closes the break popup at the first interstitial signal or when a timer runs out. OnViewReady
 * must come before BindData, since closing goes through the presenter stored there. Binding
 * replaces the subscriptions and the timer of the previous opening, and Dispose removes both.
 */
#include "metagame/ads/break_ads_view_helper.hpp"

#include "metagame/ads/break_ads_popup_presenter.hpp"
#include "platform/core/awaitables.hpp"
#include "services/ads/ad_signals.hpp"

namespace metagame {

// Wakes a timer still waiting, so it ends by cancellation and does not call ClosePopup on a
// destroyed helper.
BreakAdsViewHelper::~BreakAdsViewHelper() { CancelTimer(); }

void BreakAdsViewHelper::OnViewReady(BreakAdsPopupView& view,
                                     const std::shared_ptr<BreakAdsPopupPresenter>& presenter) {
  View = &view;
  Presenter = presenter;
}

platform::Task<> BreakAdsViewHelper::BindData() {
  // An opening while already open binds again: one subscription each all the same.
  SignalBus->TryUnsubscribe<services::InterstitialAdClosedSignal>(this);
  SignalBus->TryUnsubscribe<services::InterstitialAdDisplayedFailedSignal>(this);
  SignalBus->TryUnsubscribe<services::InterstitialAdDisplayedSignal>(this);
  SignalBus->Subscribe<services::InterstitialAdClosedSignal>(this, [this] { ClosePopup(); });
  SignalBus->Subscribe<services::InterstitialAdDisplayedFailedSignal>(this,
                                                                      [this] { ClosePopup(); });
  SignalBus->Subscribe<services::InterstitialAdDisplayedSignal>(this, [this] { ClosePopup(); });
  AutomaticCloseView().Forget();
  return platform::CompletedTask();
}

platform::Task<> BreakAdsViewHelper::AutomaticCloseView() {
  // Without this the timer of an earlier opening could close the popup early.
  CancelTimer();
  Cts = std::make_unique<platform::CancellationTokenSource>();
  auto wait = platform::Delay(2.0, platform::DelayType::DeltaTime, Cts->Token());
  try {
    co_await wait;
  } catch (const platform::OperationCanceledException&) {
    // Touches no member, because the cancellation may come from the destructor.
    co_return;
  }
  ClosePopup();
}

void BreakAdsViewHelper::Dispose() {
  SignalBus->TryUnsubscribe<services::InterstitialAdClosedSignal>(this);
  SignalBus->TryUnsubscribe<services::InterstitialAdDisplayedFailedSignal>(this);
  SignalBus->TryUnsubscribe<services::InterstitialAdDisplayedSignal>(this);
  CancelTimer();
}

void BreakAdsViewHelper::ClosePopup() {
  // A presenter that is already gone leaves nothing to close.
  if (auto presenter = Presenter.lock()) presenter->CloseView();
}

void BreakAdsViewHelper::CancelTimer() {
  if (Cts) Cts->Cancel();
  // The source is dropped after cancelling, so a repeated call finds null and does nothing.
  Cts.reset();
}

}  // namespace metagame

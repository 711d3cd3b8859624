/*
 * Polls the ad service for a rewarded ad and enables the button once one is ready; OnViewReady has
 * to come before BindData, because the wait copies the service pointer when it starts.
 */
#include "metagame/widgets/tavex_ads_button.hpp"

#include <utility>

#include "platform/core/awaitables.hpp"

namespace metagame {

void TavexAdsButton::OnViewReady(std::shared_ptr<TavexAdServiceWrapper> adService) {
  adServices = std::move(adService);
}

void TavexAdsButton::BindData(std::string place) {
  // The previous wait ends here: it must not outlive its binding (or the button).
  Dispose();
  // Linked to the destroy token, so destruction ends the wait as well as Dispose.
  cts =
      platform::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()});
  SetInteractable(false);
  WaitForRewardedAd(std::move(place), cts->Token()).Forget();
}

void TavexAdsButton::Dispose() {
  if (!cts) return;
  cts->Cancel();
  cts.reset();
}

void TavexAdsButton::OnDestroy() {
  Dispose();
  platform::ui::Button::OnDestroy();
}

platform::Task<> TavexAdsButton::WaitForRewardedAd(std::string place,
                                                   platform::CancellationToken token) {
  // The lambda keeps its own copies; with a null service the condition stays false.
  auto wait = platform::WaitUntil(
      [ads = adServices, place] { return ads && ads->IsRewardedAdReady(place); },
      platform::FramePhase::Update, token);
  co_await wait;
  SetInteractable(true);
}

}  // namespace metagame

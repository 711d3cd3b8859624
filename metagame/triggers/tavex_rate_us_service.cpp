/*
 * Tests each show signal against a chain of conditions and opens the rate popup on the first that
 * passes them all. There is no timer, so a screen shown too early is simply passed over and the
 * next show signal is the next chance.
 */
#include "metagame/triggers/tavex_rate_us_service.hpp"

#include <utility>

#include "framework/di/di_extensions.hpp"
#include "metagame/triggers/screen_trigger.hpp"
#include "platform/core/frame_loop.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"

namespace metagame {

TavexRateUsService::TavexRateUsService(std::shared_ptr<framework::SignalBus> signalBus,
                                       std::shared_ptr<GameFeaturesSetting> features,
                                       std::shared_ptr<TavexGameSessionDataController> sessions,
                                       std::shared_ptr<screenflow::IScreenManager> screenManager,
                                       std::shared_ptr<TavexStoreRatingHandler> ratingHandler)
    : signalBus_(std::move(signalBus)),
      features_(std::move(features)),
      sessions_(std::move(sessions)),
      screenManager_(std::move(screenManager)),
      ratingHandler_(std::move(ratingHandler)) {}

void TavexRateUsService::Initialize() {
  isShownInCurrentSession = false;
  signalBus_->Subscribe<screenflow::ScreenShowSignal>(this, &TavexRateUsService::OnScreenShow);
}

void TavexRateUsService::OnScreenShow(const screenflow::ScreenShowSignal& signal) {
  const RateUsConfig& config = features_->RateUsConfig();
  if (isShownInCurrentSession) return;
  if (platform::FrameLoop::Current().RealtimeSinceStartup() < config.DelayInSecondsTillShow) return;
  // With isUsingCommonLogic off, this service opens no popup at all.
  if (!config.isUsingCommonLogic || ratingHandler_->IsRated()) return;
  // With SessionToShow 3, launches 1 and 2 stop here and the third goes on.
  if (sessions_->OpenTime() < config.SessionToShow) return;
  if (config.isCustomScreenTrigger &&
      !IsTriggerScreen(signal.ScreenPresenter.get(), config.screenTriggerIds)) {
    return;
  }
  // Marked before the open: the popup's own show signal arrives inside it and must not open it
  // again.
  isShownInCurrentSession = true;
  // Not awaited, and the flag above is already set, so an open that fails is not tried again in
  // this run.
  framework::DIExtensions::GetCurrentContainer()
      ->Resolve<screenflow::ScreenPresenterRegistry>()
      ->OpenScreen(RatePopupPresenter)
      .Forget();
}

}  // namespace metagame

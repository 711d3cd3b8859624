/*
 * Polls reachability from a single endless coroutine that Initialize starts and the destructor
 * cancels. Show signals open nothing themselves: they set isScreenValid, which the loop reads at
 * its next check. The loop counts offline results and opens the popup when the count reaches the
 * configured limit.
 */
#include "metagame/triggers/tavex_no_internet_service.hpp"

#include <exception>
#include <utility>

#include "framework/di/di_extensions.hpp"
#include "metagame/triggers/screen_trigger.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"
#include "platform/core/frame_loop.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"

namespace metagame {

TavexNoInternetService::TavexNoInternetService(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<GameFeaturesSetting> features,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<TavexGameSessionDataController> sessions,
    std::shared_ptr<platform::device::IReachability> reachability)
    : signalBus_(std::move(signalBus)),
      features_(std::move(features)),
      screenManager_(std::move(screenManager)),
      sessions_(std::move(sessions)),
      reachability_(std::move(reachability)) {}

// The loop uses this object's members, so its token is cancelled before they are destroyed.
TavexNoInternetService::~TavexNoInternetService() { lifetime_.Cancel(); }

void TavexNoInternetService::Initialize() {
  signalBus_->Subscribe<screenflow::ScreenShowSignal>(this, &TavexNoInternetService::OnScreenShow);
  CheckLoop(lifetime_.Token()).Forget();
}

void TavexNoInternetService::OnScreenShow(const screenflow::ScreenShowSignal& signal) {
  const NoInternetConfig& config = features_->NoInternetConfig();
  const screenflow::IScreenPresenter* presenter = signal.ScreenPresenter.get();
  // By default the popup itself is the one excluded screen, so offline checks do not count while
  // it was the last screen shown.
  isScreenValid = config.isCustomScreenTrigger ? IsTriggerScreen(presenter, config.screenTriggerIds)
                                               : PresenterName(presenter) != ConnectErrorPresenter;
}

platform::Task<> TavexNoInternetService::CheckLoop(platform::CancellationToken token) {
  for (;;) {
    const NoInternetConfig& config = features_->NoInternetConfig();
    try {
      // A round that fails these conditions leaves the count as it is. With a limit of 3, the
      // rounds offline, offline, skipped, offline open the popup on the fourth.
      if (sessions_->OpenTime() >= config.SessionToShow &&
          platform::FrameLoop::Current().RealtimeSinceStartup() > config.DelayToCheck &&
          isScreenValid) {
        const bool online = reachability_->InternetReachability() !=
                            platform::device::NetworkReachability::NotReachable;
        continuousNoInternetChecked = online ? 0 : continuousNoInternetChecked + 1;
        if (continuousNoInternetChecked >= config.ContinuesFailToShow) {
          // Cleared before opening, so the popup needs a full new run of offline checks to open
          // again.
          continuousNoInternetChecked = 0;
          framework::DIExtensions::GetCurrentContainer()
              ->Resolve<screenflow::ScreenPresenterRegistry>()
              ->OpenScreen(ConnectErrorPresenter)
              .Forget();
        }
      }
    } catch (const std::exception& e) {
      platform::Console::LogException(e);  // that check ends; the next one runs
    }
    // Awaited outside the try, so an exception from a cancelled wait leaves the loop instead of
    // being logged and followed by another check.
    auto wait =
        platform::Delay(config.CheckInterval, platform::DelayType::UnscaledDeltaTime, token);
    co_await wait;
  }
}

}  // namespace metagame

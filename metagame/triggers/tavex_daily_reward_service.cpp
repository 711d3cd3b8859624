/*
 * Turns screen-show signals into a queued reward popup. A trigger screen starts an unawaited
 * check, which waits for the controller's status call and then takes the same path as direct
 * callers of ShowDailyRewardPopup, where the force flag skips the conditions. Screens go unnoticed
 * until Initialize subscribes. The one state kept between screens is canShowReward, which only
 * ever goes from true to false.
 */
#include "metagame/triggers/tavex_daily_reward_service.hpp"

#include <exception>
#include <utility>

#include "framework/di/di_extensions.hpp"
#include "metagame/triggers/screen_trigger.hpp"
#include "metagame/triggers/tavex_home_screen_tag.hpp"
#include "platform/core/console.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"

namespace metagame {

TavexDailyRewardService::TavexDailyRewardService(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<TavexDailyRewardController> controller,
    std::shared_ptr<INotificationService> notifications,
    std::shared_ptr<screenflow::GameQueueActionContext> queue,
    std::shared_ptr<TavexFeatureConfig> featureConfig,
    std::shared_ptr<TavexGameSessionDataController> sessions,
    std::shared_ptr<GameFeaturesSetting> features)
    : signalBus_(std::move(signalBus)),
      controller_(std::move(controller)),
      notifications_(std::move(notifications)),
      queue_(std::move(queue)),
      featureConfig_(std::move(featureConfig)),
      sessions_(std::move(sessions)),
      features_(std::move(features)) {}

void TavexDailyRewardService::Initialize() {
  signalBus_->Subscribe<screenflow::ScreenShowSignal>(this, &TavexDailyRewardService::OnScreenShow);
}

void TavexDailyRewardService::OnScreenShow(const screenflow::ScreenShowSignal& signal) {
  const DailyRewardConfig& config = features_->DailyRewardConfig();
  const screenflow::IScreenPresenter* presenter = signal.ScreenPresenter.get();
  // Both branches accept a null presenter: the id list sees the name "" and dynamic_cast of null
  // yields null.
  const bool trigger = config.isCustomScreenTrigger
                           ? IsTriggerScreen(presenter, config.screenTriggerIds)
                           : dynamic_cast<const TavexHomeScreenTag*>(presenter) != nullptr;
  if (trigger) CheckOnScreen().Forget();
}

platform::Task<> TavexDailyRewardService::CheckOnScreen() {
  try {
    auto check = controller_->CheckRewardStatus();
    co_await check;
    // Read after the await, so the feature flag and the claim state are those in force once the
    // check has ended.
    if (featureConfig_->IsDailyRewardEnable) ShowDailyRewardPopup(false);
  } catch (const std::exception& error) {
    platform::Console::LogException(error);  // ends this screen's check only
  }
}

bool TavexDailyRewardService::IsFirstOpenGame() const { return sessions_->OpenTime() == 1; }

void TavexDailyRewardService::ShowDailyRewardPopup(bool force) {
  if (!force) {
    if (!canShowReward) return;
    // With showOnFirstOpen off and OpenTime 1, the flag drops and later unforced calls stop at the
    // test above. This comes before the claim test, so a first launch is skipped for good even
    // when no day could be claimed yet.
    if (!features_->DailyRewardConfig().showOnFirstOpen && IsFirstOpenGame()) {
      canShowReward = false;
      return;
    }
    if (!controller_->CanClaimReward()) return;
  }
  // Set up before the popup lookup, so the reminder does not depend on the popup being registered.
  notifications_->SetupCustomNotification(features_->DailyRewardConfig().notificationId);
  const screenflow::PresenterClass* popup = framework::DIExtensions::GetCurrentContainer()
                                                ->Resolve<screenflow::ScreenPresenterRegistry>()
                                                ->Find(DailyRewardPopupPresenter);
  if (popup == nullptr) {
    platform::Console::LogError("No screen presenter is named TavexDailyRewardPopupPresenter");
    return;
  }
  queue_->AddScreenToQueueAction(*popup);
}

// Not a coroutine: the work is done before the task is returned, and an exception reaches the
// caller directly instead of through the task.
platform::Task<> TavexDailyRewardService::ShowDailyRewardPopupAsync(bool force) {
  ShowDailyRewardPopup(force);
  return platform::CompletedTask();
}

}  // namespace metagame

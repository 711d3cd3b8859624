#pragma once

#include <memory>
#include <string_view>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_daily_reward_controller.hpp"
#include "metagame/controllers/tavex_game_session_data_controller.hpp"
#include "metagame/services/i_notification_service.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame/ui/tavex_feature_config.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/queue/game_queue_action_context.hpp"
#include "screenflow/screens/i_screen_presenter.hpp"
#include "screenflow/signals/screen_show_signal.hpp"

namespace metagame {

// Queues the daily reward popup on a trigger screen (the home screens, or the configured ones)
// when a day can be claimed, and schedules the daily reward reminder.
class TavexDailyRewardService final : public framework::IInitializable {
 public:
  // The popup, by its name among the listed presenter classes.
  static constexpr std::string_view DailyRewardPopupPresenter = "TavexDailyRewardPopupPresenter";

  using Dependencies =
      platform::di::Deps<framework::SignalBus, TavexDailyRewardController, INotificationService,
                         screenflow::GameQueueActionContext, TavexFeatureConfig,
                         TavexGameSessionDataController, GameFeaturesSetting>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  TavexDailyRewardService(std::shared_ptr<framework::SignalBus> signalBus,
                          std::shared_ptr<TavexDailyRewardController> controller,
                          std::shared_ptr<INotificationService> notifications,
                          std::shared_ptr<screenflow::GameQueueActionContext> queue,
                          std::shared_ptr<TavexFeatureConfig> featureConfig,
                          std::shared_ptr<TavexGameSessionDataController> sessions,
                          std::shared_ptr<GameFeaturesSetting> features);

  void Initialize() override;

  // Without `force`: only while a day can be claimed, and not on a first launch unless the
  // settings show it then (a first launch skipped stays skipped for the run).
  void ShowDailyRewardPopup(bool force);
  platform::Task<> ShowDailyRewardPopupAsync(bool force);
  bool IsFirstOpenGame() const;

 private:
  void OnScreenShow(const screenflow::ScreenShowSignal& signal);
  platform::Task<> CheckOnScreen();

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<TavexDailyRewardController> controller_;
  std::shared_ptr<INotificationService> notifications_;
  std::shared_ptr<screenflow::GameQueueActionContext> queue_;
  std::shared_ptr<TavexFeatureConfig> featureConfig_;
  std::shared_ptr<TavexGameSessionDataController> sessions_;
  std::shared_ptr<GameFeaturesSetting> features_;
  bool canShowReward = true;
};

}  // namespace metagame

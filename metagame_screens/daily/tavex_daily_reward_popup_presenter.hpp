#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/blueprints/tavex_daily_reward_blueprint.hpp"
#include "metagame/controllers/tavex_daily_reward_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame_screens/daily/daily_reward_animation_helper.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_model.hpp"
#include "metagame_screens/daily/tavex_daily_reward_popup_model.hpp"
#include "metagame_screens/daily/tavex_daily_reward_popup_view.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

// The daily reward: one cell per day of the table. Claim collects every ready day at once and
// flies its rewards from the day's cell; a chosen locked day may be taken early for a rewarded
// ad. Without an early-take strategy the popup closes itself 1.5 s of real time after a claim.
class TavexDailyRewardPopupPresenter
    : public metagame::TavexBasePopupPresenter<TavexDailyRewardPopupView,
                                               TavexDailyRewardPopupModel> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexDailyRewardPopupView",
                                                              /*isEnableBlur=*/false,
                                                              /*isCloseWhenTapOutside=*/true,
                                                              /*isOverlay=*/true};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         metagame::TavexDailyRewardController, metagame::TavexDailyRewardBlueprint,
                         metagame::TavexLevelDataController, metagame::TavexAdServiceWrapper,
                         DailyRewardAnimationHelper, metagame::GameFeaturesSetting>;

  TavexDailyRewardPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                 std::shared_ptr<framework::ILogService> logger,
                                 std::shared_ptr<metagame::TavexDailyRewardController> controller,
                                 std::shared_ptr<metagame::TavexDailyRewardBlueprint> blueprint,
                                 std::shared_ptr<metagame::TavexLevelDataController> levels,
                                 std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
                                 std::shared_ptr<DailyRewardAnimationHelper> animationHelper,
                                 std::shared_ptr<metagame::GameFeaturesSetting> features);

  platform::Task<> BindData(std::shared_ptr<TavexDailyRewardPopupModel> model) override;
  // Opened by name (as the daily reward service queues it) there is no model: the model holds
  // nothing, so a new one serves.
  platform::Task<> OpenViewAsync() override;
  void Dispose() override;
  // Binds every visible day cell again.
  void RefreshAdapter();
  // The day models, in table order.
  const std::vector<std::shared_ptr<TavexDailyRewardPackModel>>& RewardModels() const {
    return listRewardModel;
  }

 protected:
  void OnViewReady() override;
  void ClaimReward();
  // A day cell's claim button: a ready day claims; an offered locked day is taken by ad.
  virtual void OnItemClick(TavexDailyRewardPackPresenter& presenter);
  virtual platform::Task<> ClaimRewardAsync();
  // std::out_of_range for a strategy that is none of the three.
  void SetUpItemCanPreReceiveWithAds();

 private:
  void GetWithAds(std::shared_ptr<TavexDailyRewardPackModel> pack);
  platform::Task<> CloseAfterClaim();
  void CancelClose();

  std::shared_ptr<metagame::TavexDailyRewardController> controller_;
  std::shared_ptr<metagame::TavexDailyRewardBlueprint> blueprint_;
  std::shared_ptr<metagame::TavexLevelDataController> levels_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<DailyRewardAnimationHelper> animationHelper_;
  std::shared_ptr<metagame::GameFeaturesSetting> features_;
  std::shared_ptr<TavexDailyRewardPopupModel> model_;
  std::vector<std::shared_ptr<TavexDailyRewardPackModel>> listRewardModel;
  std::optional<platform::CancellationTokenSource> closeViewCts;
  // An early-take ad asked for and not yet ended: another tap asks for no second ad.
  bool adPending_ = false;
};

}  // namespace metagame_screens

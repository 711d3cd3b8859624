#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame/controllers/tavex_daily_reward_controller.hpp"
#include "metagame_screens/daily/tavex_daily_reward_item_model.hpp"
#include "metagame_screens/daily/tavex_daily_reward_item_view.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

class TavexDailyRewardItemPresenter;

// Shows one reward of a day cell; a game restyles the rewards by subclassing it.
class TavexDailyRewardItemViewHelper {
 public:
  using Dependencies =
      platform::di::Deps<framework::IGameAssets, metagame::TavexDailyRewardController>;

  TavexDailyRewardItemViewHelper(std::shared_ptr<framework::IGameAssets> gameAssets,
                                 std::shared_ptr<metagame::TavexDailyRewardController> controller)
      : gameAssets_(std::move(gameAssets)), controller_(std::move(controller)) {}
  virtual ~TavexDailyRewardItemViewHelper() = default;

  // Icon (loaded at once), amount, layout, and the lock while the reward may not be seen yet.
  virtual void BindDataItem(const TavexDailyRewardItemModel& model, TavexDailyRewardItemView& view,
                            TavexDailyRewardItemPresenter& presenter);
  virtual void DisposeItem(TavexDailyRewardItemPresenter& presenter) { (void)presenter; }

 protected:
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<metagame::TavexDailyRewardController> controller_;
};

}  // namespace metagame_screens

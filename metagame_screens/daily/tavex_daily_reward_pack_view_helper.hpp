#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame/controllers/tavex_daily_reward_controller.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_model.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// Shows one day cell; a game restyles the days or animates a claim by subclassing it.
class TavexDailyRewardPackViewHelper {
 public:
  using Dependencies =
      platform::di::Deps<framework::IGameAssets, metagame::TavexDailyRewardController>;

  TavexDailyRewardPackViewHelper(std::shared_ptr<framework::IGameAssets> gameAssets,
                                 std::shared_ptr<metagame::TavexDailyRewardController> controller)
      : gameAssets_(std::move(gameAssets)), controller_(std::move(controller)) {}
  virtual ~TavexDailyRewardPackViewHelper() = default;

  // Label, background, claimed marks, the cell's claim callback and ad offer; a day not yet
  // claimed grows its check icon for a second before the pack image shows. A cell rebound in
  // the meantime drops the rest.
  virtual platform::Task<> BindDataItem(std::shared_ptr<TavexDailyRewardPackModel> model,
                                        TavexDailyRewardPackView& view,
                                        TavexDailyRewardPackPresenter& presenter);
  virtual void DisposeItem(TavexDailyRewardPackPresenter& presenter) { (void)presenter; }
  virtual void OnClaimReward(TavexDailyRewardPackPresenter& presenter) { (void)presenter; }

 protected:
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<metagame::TavexDailyRewardController> controller_;
};

}  // namespace metagame_screens

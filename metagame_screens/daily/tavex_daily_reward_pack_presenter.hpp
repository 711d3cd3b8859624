#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_model.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_view.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_view_helper.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace metagame_screens {

// One day cell: the view binder shows the day; a day without a pack image lists its rewards.
class TavexDailyRewardPackPresenter final
    : public screenflow::BaseUIItemPresenter<TavexDailyRewardPackView,
                                             std::shared_ptr<TavexDailyRewardPackModel>>,
      public std::enable_shared_from_this<TavexDailyRewardPackPresenter> {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets, TavexDailyRewardPackViewHelper>;

  TavexDailyRewardPackPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                                std::shared_ptr<TavexDailyRewardPackViewHelper> viewHelper)
      : BaseUIItemPresenter(std::move(gameAssets)), viewHelper_(std::move(viewHelper)) {}

  void BindData(const std::shared_ptr<TavexDailyRewardPackModel>& model) override;
  void Dispose() override;
  void ClaimReward() { viewHelper_->OnClaimReward(*this); }

  const std::shared_ptr<TavexDailyRewardPackModel>& Model() const { return model_; }
  // Counts the bindings, so a late step of an earlier one can tell it is stale.
  int Binding() const { return binding_; }

 private:
  void CoverPack();

  std::shared_ptr<TavexDailyRewardPackViewHelper> viewHelper_;
  std::shared_ptr<TavexDailyRewardPackModel> model_;
  int binding_ = 0;
};

}  // namespace metagame_screens

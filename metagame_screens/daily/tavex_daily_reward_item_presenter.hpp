/*
 * Keeps the bound reward and passes both binding and disposal to the injected helper, so a
 * subclass of the helper can change how rewards look without a change here.
 */
#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame_screens/daily/tavex_daily_reward_item_model.hpp"
#include "metagame_screens/daily/tavex_daily_reward_item_view.hpp"
#include "metagame_screens/daily/tavex_daily_reward_item_view_helper.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace metagame_screens {

// One reward of a day cell; its view binder does the showing.
class TavexDailyRewardItemPresenter final
    : public screenflow::BaseUIItemPresenter<TavexDailyRewardItemView, TavexDailyRewardItemModel> {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets, TavexDailyRewardItemViewHelper>;

  TavexDailyRewardItemPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                                std::shared_ptr<TavexDailyRewardItemViewHelper> viewHelper)
      : BaseUIItemPresenter(std::move(gameAssets)), viewHelper_(std::move(viewHelper)) {}

  void BindData(const TavexDailyRewardItemModel& model) override {
    // Stored before the helper runs, so a helper that asks the presenter for Model() gets the new
    // reward.
    model_ = model;
    viewHelper_->BindDataItem(model_, *View(), *this);
  }
  void Dispose() override { viewHelper_->DisposeItem(*this); }
  const TavexDailyRewardItemModel& Model() const { return model_; }

 private:
  std::shared_ptr<TavexDailyRewardItemViewHelper> viewHelper_;
  // The struct is a copy, but its two record pointers are borrowed, so the records must outlive
  // this presenter.
  TavexDailyRewardItemModel model_;
};

}  // namespace metagame_screens

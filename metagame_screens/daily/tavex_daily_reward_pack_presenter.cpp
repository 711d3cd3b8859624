/*
 * Binds a day to its cell: the helper draws the day itself, then the rewards are listed and the
 * cover is decided here.
 */
#include "metagame_screens/daily/tavex_daily_reward_pack_presenter.hpp"

#include <algorithm>
#include <vector>

namespace metagame_screens {

void TavexDailyRewardPackPresenter::BindData(
    const std::shared_ptr<TavexDailyRewardPackModel>& model) {
  // Raised before the helper starts, since the helper notes this number and compares it after its
  // wait.
  ++binding_;
  model_ = model;
  TavexDailyRewardPackView& view = *View();
  viewHelper_->BindDataItem(model_, view, *this).Forget();
  const metagame::TavexDailyRewardRecord& row = *model_->DailyRewardRecord;
  if (!row.PackImage.empty()) return;
  if (view.dailyRewardItemAdapter) {
    std::vector<TavexDailyRewardItemModel> items;
    items.reserve(row.Reward.Count());
    for (const metagame::TavexRewardRecord& reward : row.Reward.Values()) {
      // Each item copies the day's status, so a later change reaches the rewards only through a
      // new bind.
      items.push_back({&row, &reward, model_->RewardStatus, model_->IsGetWithAds});
    }
    view.dailyRewardItemAdapter->InitItemAdapter(std::move(items)).Forget();
  }
  CoverPack();
}

void TavexDailyRewardPackPresenter::CoverPack() {
  TavexDailyRewardPackView& view = *View();
  if (!view.coverPackWhenAllItemsHidden || !view.coverImg) return;
  if (model_->RewardStatus == metagame::RewardStatus::Claimed) {
    view.coverImg->SetActive(false);
    return;
  }
  // One reward with SpoilReward set is enough to leave the cell uncovered; a day with no rewards
  // at all counts as covered.
  view.coverImg->SetActive(std::ranges::none_of(
      model_->DailyRewardRecord->Reward.Values(),
      [](const metagame::TavexRewardRecord& reward) { return reward.SpoilReward; }));
}

void TavexDailyRewardPackPresenter::Dispose() {
  BaseUIItemPresenter::Dispose();
  viewHelper_->DisposeItem(*this);
}

}  // namespace metagame_screens

/*
 * Draws one reward from its record and its day's status, skipping parts the view lacks.
 */
#include "metagame_screens/daily/tavex_daily_reward_item_view_helper.hpp"

#include <fmt/format.h>

#include "platform/ui/core/sprite.hpp"

namespace metagame_screens {

void TavexDailyRewardItemViewHelper::BindDataItem(const TavexDailyRewardItemModel& model,
                                                  TavexDailyRewardItemView& view,
                                                  TavexDailyRewardItemPresenter& presenter) {
  (void)presenter;
  // The model must carry a reward record; it is used without a null check.
  const metagame::TavexRewardRecord& reward = *model.RewardRecord;
  if (view.imgReward) {
    // A reward without an image hides the icon and loads nothing.
    view.imgReward->GetGameObject().SetActive(!reward.RewardImage.empty());
    if (!reward.RewardImage.empty()) {
      view.imgReward->SetSprite(
          gameAssets_->ForceLoadAsset<platform::ui::Sprite>(reward.RewardImage));
    }
  }
  if (view.txtValue) {
    view.txtValue->SetText(fmt::format("{0}", reward.RewardValue));
    view.txtValue->GetGameObject().SetActive(reward.ShowValue);
  }
  view.UpdateIconRectTransform(reward.Position, reward.Size);
  // A locked day's reward with SpoilReward set is shown; without it the lock takes its place, so
  // just one of the two objects is active.
  const bool seen = model.RewardStatus != metagame::RewardStatus::Locked || reward.SpoilReward;
  if (view.objReward) view.objReward->SetActive(seen);
  if (view.objLock) view.objLock->SetActive(!seen);
}

}  // namespace metagame_screens

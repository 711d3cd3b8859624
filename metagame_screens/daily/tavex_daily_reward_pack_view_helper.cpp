/*
 * Draws a day cell in two stages: labels, marks and the claim callback first, then, after a wait
 * for an unclaimed day, the pack image. The cell can be rebound or destroyed during that wait, so
 * the second stage runs only if the view still exists and the binding number is unchanged.
 */
#include "metagame_screens/daily/tavex_daily_reward_pack_view_helper.hpp"

#include <fmt/format.h>

#include "metagame_screens/daily/tavex_daily_reward_pack_presenter.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/core/sprite.hpp"

namespace metagame_screens {

using metagame::RewardStatus;

platform::Task<> TavexDailyRewardPackViewHelper::BindDataItem(
    std::shared_ptr<TavexDailyRewardPackModel> model, TavexDailyRewardPackView& view,
    TavexDailyRewardPackPresenter& presenter) {
  // Keeps the presenter alive across the wait; it must already be owned by a shared pointer.
  const std::shared_ptr<TavexDailyRewardPackPresenter> self = presenter.shared_from_this();
  // The plain view reference could dangle after the wait, while this one can be tested.
  const platform::Ref<TavexDailyRewardPackView> cell(&view);
  const int binding = presenter.Binding();
  const int day = model->DailyRewardRecord->Day;
  // The index counts from 0 and days from 1: index 1 makes day 2 today.
  const bool today = day == controller_->GetCurrentDayIndex() + 1;
  if (view.txtDayLabel) {
    view.txtDayLabel->SetText(today ? std::string("TODAY") : fmt::format("{0}{1}", "DAY ", day));
  }
  if (view.imgBackground)
    view.imgBackground->SetSprite(today ? view.sprBgCurrentDay : view.sprBgNormal);
  const bool claimed = model->RewardStatus == RewardStatus::Claimed;
  if (view.objClaimedCheckIcon) view.objClaimedCheckIcon->SetActive(claimed);
  if (view.objClaimed) view.objClaimed->SetActive(claimed);
  // The view stores the callback, so a strong pointer here would keep the presenter alive with it.
  const std::weak_ptr<TavexDailyRewardPackPresenter> weak = self;
  view.OnClickClaimButton = [weak, model] {
    if (auto shown = weak.lock(); shown && model->OnClick) model->OnClick(*shown);
  };
  if (view.objClaimByAds) {
    view.objClaimByAds->SetActive(model->RewardStatus == RewardStatus::Locked &&
                                  model->IsGetWithAds);
  }
  if (!claimed && view.objClaimedCheckIcon) {
    platform::Transform& icon = view.objClaimedCheckIcon->GetTransform();
    icon.SetLocalScale({0, 0, 0});
    platform::tween::LocalScaleTo(icon, 1.f, 1).SetEase(platform::tween::Ease::OutBounce);
    auto wait = platform::Delay(1);
    co_await wait;
    // If binding 3 began this wait and the cell was bound again, the presenter now says 4 and the
    // old day's image is dropped.
    if (!cell || self->Binding() != binding) co_return;
  }
  if (cell->packImg && !model->DailyRewardRecord->PackImage.empty()) {
    cell->packImg->SetSprite(
        gameAssets_->ForceLoadAsset<platform::ui::Sprite>(model->DailyRewardRecord->PackImage));
  }
}

}  // namespace metagame_screens

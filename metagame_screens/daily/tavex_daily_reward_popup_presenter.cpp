/*
 * Runs the daily reward popup: binding builds one model per blueprint day, and a claim grants the
 * ready days and redraws the grid. The claim button, a press on a ready cell and a completed ad
 * all lead to ClaimRewardAsync. The models hold copies of the controller's statuses, so code that
 * changes one side has to change the other as well. Claims wait on animations and a timer, and the
 * view is looked up again after each animation because it may be gone by then.
 */
#include "metagame_screens/daily/tavex_daily_reward_popup_presenter.hpp"

#include <stdexcept>
#include <utility>

#include "metagame_screens/daily/tavex_daily_reward_pack_presenter.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/engine/rect_transform.hpp"

namespace metagame_screens {

using metagame::PreReceiveDailyRewardStrategy;
using metagame::RewardStatus;

TavexDailyRewardPopupPresenter::TavexDailyRewardPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<metagame::TavexDailyRewardController> controller,
    std::shared_ptr<metagame::TavexDailyRewardBlueprint> blueprint,
    std::shared_ptr<metagame::TavexLevelDataController> levels,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
    std::shared_ptr<DailyRewardAnimationHelper> animationHelper,
    std::shared_ptr<metagame::GameFeaturesSetting> features)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logger)),
      controller_(std::move(controller)),
      blueprint_(std::move(blueprint)),
      levels_(std::move(levels)),
      adService_(std::move(adService)),
      animationHelper_(std::move(animationHelper)),
      features_(std::move(features)) {}

// Listeners are added here and not in BindData, where binding the same view again would add them a
// second time.
void TavexDailyRewardPopupPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  levels_->UnlockFeature(metagame::UnlockType::DailyReward);
  TavexDailyRewardPopupView& view = RequireView();
  if (view.btnClaim) {
    view.btnClaim->OnClick().AddListener(this, &TavexDailyRewardPopupPresenter::ClaimReward);
  }
  if (view.btnClose) {
    view.btnClose->OnClick().AddListener([this] {
      CloseView();
      // The view is fetched again because closing may already have released it. Hiding the button
      // prevents another press while the close is under way.
      if (TavexDailyRewardPopupView* shown = View(); shown && shown->btnClose) {
        shown->btnClose->GetGameObject().SetActive(false);
      }
    });
  }
}

platform::Task<> TavexDailyRewardPopupPresenter::OpenViewAsync() {
  if (!Model()) return OpenView(std::make_shared<TavexDailyRewardPopupModel>());
  return TavexBasePopupPresenter::OpenViewAsync();
}

platform::Task<> TavexDailyRewardPopupPresenter::BindData(
    std::shared_ptr<TavexDailyRewardPopupModel> model) {
  model_ = std::move(model);
  // An ad still unanswered from an earlier showing must not block this one.
  adPending_ = false;
  listRewardModel.clear();
  listRewardModel.reserve(blueprint_->Count());
  for (const metagame::TavexDailyRewardRecord& row : blueprint_->Values()) {
    auto pack = std::make_shared<TavexDailyRewardPackModel>();
    // Points into the blueprint, which this presenter keeps alive through blueprint_.
    pack->DailyRewardRecord = &row;
    pack->RewardStatus = controller_->GetDateRewardStatus(row.Day);
    pack->OnClick = [this](TavexDailyRewardPackPresenter& cell) { OnItemClick(cell); };
    listRewardModel.push_back(std::move(pack));
  }
  // Has to come before the grid is filled, since the cells read IsGetWithAds as they bind.
  SetUpItemCanPreReceiveWithAds();
  TavexDailyRewardPopupView& view = RequireView();
  if (view.dailyRewardPackAdapter) {
    view.dailyRewardPackAdapter->InitItemAdapter(listRewardModel).Forget();
  }
  // Just one of the two buttons is shown: while a day is ready the player gets the claim button,
  // and the close button appears once the claim starts.
  const bool canClaim = controller_->CanClaimReward();
  if (view.btnClaim) view.btnClaim->GetGameObject().SetActive(canClaim);
  if (view.btnClose) view.btnClose->GetGameObject().SetActive(!canClaim);
  return platform::CompletedTask();
}

// Marks the locked days that may be taken for an ad. It runs at each bind and again after each
// claim, as a claim can change which day is first in line. A mark left on a day since claimed does
// nothing, because the cell and OnItemClick also require the day to be locked.
void TavexDailyRewardPopupPresenter::SetUpItemCanPreReceiveWithAds() {
  const metagame::DailyRewardConfig& config = features_->DailyRewardConfig();
  switch (config.preReceiveDailyRewardStrategy) {
    case PreReceiveDailyRewardStrategy::None:
      return;
    case PreReceiveDailyRewardStrategy::NextDay:
      // With Claimed, Locked, Locked only day 2 is marked; the return stops before day 3.
      for (const auto& pack : listRewardModel) {
        if (pack->RewardStatus != RewardStatus::Locked) continue;
        pack->IsGetWithAds = true;
        return;
      }
      return;
    case PreReceiveDailyRewardStrategy::Custom:
      for (const auto& pack : listRewardModel) {
        if (pack->RewardStatus != RewardStatus::Locked) continue;
        const auto entry = config.preReceiveConfig.find(pack->DailyRewardRecord->Day);
        // A locked day without an entry keeps its current mark, which is false after a bind.
        if (entry != config.preReceiveConfig.end()) pack->IsGetWithAds = entry->second;
      }
      return;
  }
  // Each case returns, so this is reached only by a value outside the three strategies.
  throw std::out_of_range("preReceiveDailyRewardStrategy");
}

void TavexDailyRewardPopupPresenter::ClaimReward() { ClaimRewardAsync().Forget(); }

// A press on a ready cell claims all the ready days, not just its own; a claimed day, or a locked
// one without an offer, ignores the press.
void TavexDailyRewardPopupPresenter::OnItemClick(TavexDailyRewardPackPresenter& presenter) {
  const std::shared_ptr<TavexDailyRewardPackModel> pack = presenter.Model();
  if (!pack) return;
  if (pack->RewardStatus == RewardStatus::Unlocked) {
    ClaimReward();
  } else if (pack->RewardStatus == RewardStatus::Locked && pack->IsGetWithAds) {
    GetWithAds(pack);
  }
}

void TavexDailyRewardPopupPresenter::GetWithAds(std::shared_ptr<TavexDailyRewardPackModel> pack) {
  if (adPending_) return;
  adPending_ = true;
  // The ad can finish after the popup is gone, so both callbacks test this pointer before they
  // touch any member.
  const std::weak_ptr<screenflow::IScreenPresenter> weak = weak_from_this();
  adService_->ShowRewardedAd(
      features_->DailyRewardConfig().dailyRewardAdPlacementId,
      [this, weak, pack] {
        if (weak.expired()) return;
        adPending_ = false;
        // Both the controller and the model must say unlocked before the claim starts: the
        // controller does the granting, and ClaimRewardAsync picks its days by the models.
        controller_->UnlockDailyReward(pack->DailyRewardRecord->Day);
        pack->RewardStatus = RewardStatus::Unlocked;
        ClaimReward();
      },
      // Grants nothing; only lets the player try again.
      [this, weak] {
        if (!weak.expired()) adPending_ = false;
      });
}

platform::Task<> TavexDailyRewardPopupPresenter::ClaimRewardAsync() {
  // Keeps the presenter alive until the claim, with its waits, has finished.
  const auto self = shared_from_this();
  TavexDailyRewardPopupView& view = RequireView();
  // Hidden before the first wait, so the button can't start a second claim during the animation.
  if (view.btnClaim) view.btnClaim->GetGameObject().SetActive(false);
  if (view.btnClose) view.btnClose->GetGameObject().SetActive(true);
  auto before = animationHelper_->PlayPreClaimRewardAnimation(*this);
  co_await before;
  if (View() == nullptr) co_return;  // the view went with its scene

  // Each ready day flies from the cell showing it now; a day out of sight flies from nowhere.
  std::vector<std::shared_ptr<TavexDailyRewardPackPresenter>> shown;
  if (view.dailyRewardPackAdapter) shown = view.dailyRewardPackAdapter->GetPresenters();
  metagame::TavexDailyRewardController::DayToView dayToView;
  std::vector<std::shared_ptr<TavexDailyRewardPackPresenter>> claimed;
  for (const auto& pack : listRewardModel) {
    if (pack->RewardStatus != RewardStatus::Unlocked) continue;
    platform::RectTransform* from = nullptr;
    for (const auto& cell : shown) {
      // A cell can be reused for another day, so it is matched by the model it holds now.
      if (cell->Model() != pack || cell->View() == nullptr) continue;
      from = dynamic_cast<platform::RectTransform*>(&cell->View()->GetTransform());
      claimed.push_back(cell);
    }
    // Each ready day gets an entry, with a null start when no cell shows it.
    dayToView[pack->DailyRewardRecord->Day] = from;
  }
  controller_->ClaimAllAvailableReward(dayToView, view.claimSoundKey);
  // Brings the models in line with the grant just made; a further claim then finds no ready day
  // among them.
  for (const auto& pack : listRewardModel) {
    if (pack->RewardStatus == RewardStatus::Unlocked) pack->RewardStatus = RewardStatus::Claimed;
  }

  auto after = animationHelper_->PlayPostClaimRewardAnimation(*this);
  co_await after;
  if (View() == nullptr) co_return;
  // The marks are renewed before the refresh so that the redrawn cells show the next offer.
  SetUpItemCanPreReceiveWithAds();
  RefreshAdapter();
  // Called after the refresh, so a helper's claim effect starts from the cell's claimed look.
  for (const auto& cell : claimed) cell->ClaimReward();

  // Also reached when no day was ready, so an empty claim closes the popup too. With the other
  // strategies it stays open, where another day may be on offer.
  if (features_->DailyRewardConfig().preReceiveDailyRewardStrategy ==
      PreReceiveDailyRewardStrategy::None) {
    auto close = CloseAfterClaim();
    co_await close;
  }
}

// Closes the popup 1.5 seconds after the latest claim: an earlier timer is cancelled first, so a
// claim made 1 second into the delay starts it anew. The caller has to keep the presenter alive
// meanwhile, as ClaimRewardAsync does.
platform::Task<> TavexDailyRewardPopupPresenter::CloseAfterClaim() {
  CancelClose();
  closeViewCts.emplace();
  auto wait = platform::Delay(1.5, platform::DelayType::Realtime, closeViewCts->Token());
  try {
    co_await wait;
  } catch (const platform::OperationCanceledException&) {
    // Leaves closeViewCts alone, since whoever cancelled has dropped it or may have put a newer
    // timer there.
    co_return;
  }
  // Cleared before closing, so that a Dispose during the close finds no timer to cancel.
  closeViewCts.reset();
  auto close = CloseViewAsync();
  co_await close;
}

void TavexDailyRewardPopupPresenter::RefreshAdapter() {
  TavexDailyRewardPopupView* view = View();
  if (view != nullptr && view->dailyRewardPackAdapter) {
    view->dailyRewardPackAdapter->ForceUpdateFullVisibleItems();
  }
}

// Does nothing when no timer is set, so the first claim and Dispose can both call it.
void TavexDailyRewardPopupPresenter::CancelClose() {
  if (!closeViewCts) return;
  closeViewCts->Cancel();
  closeViewCts.reset();
}

void TavexDailyRewardPopupPresenter::Dispose() {
  TavexBasePopupPresenter::Dispose();
  // Without this, a timer started before an early close could close the popup after it is opened
  // again.
  CancelClose();
}

}  // namespace metagame_screens

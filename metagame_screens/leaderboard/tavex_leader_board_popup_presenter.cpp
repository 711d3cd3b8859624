/*
 * Plays the player's climb from the previous level's rank to the current one. BindData starts
 * PlayAnimation and returns at once; that coroutine builds the rows, copies the player's row out
 * of the list and animates the copy while the list scrolls beneath it. The cancellation source,
 * the tween list and the copied row belong to one run and are released together by StopAnimation,
 * which is called both before a new run and on Dispose.
 */
#include "metagame_screens/leaderboard/tavex_leader_board_popup_presenter.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/awaitables.hpp"
#include "platform/engine/engine.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/core/canvas_group.hpp"

namespace metagame_screens {

namespace {
constexpr const char* kLeaderboardSound = "sfx_leaderboard";
}  // namespace

TavexLeaderBoardPopupPresenter::TavexLeaderBoardPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<metagame::TavexLevelDataController> levels,
    std::shared_ptr<metagame::TavexSoundServices> sounds,
    std::shared_ptr<platform::device::INameGenerator> names,
    std::shared_ptr<platform::IRandom> random)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logger)),
      levels_(std::move(levels)),
      sounds_(std::move(sounds)),
      names_(std::move(names)),
      random_(std::move(random)) {}

void TavexLeaderBoardPopupPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  if (auto& close = RequireView().CloseButton) {
    close->OnClick().AddListener([this] { CloseView(); });
  }
}

platform::Task<> TavexLeaderBoardPopupPresenter::BindData() {
  // Not awaited, so that opening the popup doesn't wait for several seconds of animation.
  PlayAnimation().Forget();
  return platform::CompletedTask();
}

int TavexLeaderBoardPopupPresenter::GetRankWithLevel(int level) const {
  const TavexLeaderboardPopupView& view =
      const_cast<TavexLeaderBoardPopupPresenter*>(this)->RequireView();
  // Fourth-root curve: early levels gain the most places. Level 1 of 200 gives 0.005, whose fourth
  // root is about 0.2659; times 68209 that is about 18138 places, so 68365 becomes 50227. The
  // division is in float, as integers would give 0 for each level below the maximum.
  const float progress = static_cast<float>(std::max(level, 0)) / static_cast<float>(view.MaxLevel);
  return static_cast<int>(static_cast<float>(view.LowestRank) -
                          std::sqrt(std::sqrt(progress)) * static_cast<float>(view.RankRange()));
}

std::string TavexLeaderBoardPopupPresenter::GetBetterThanText(int rank) const {
  const TavexLeaderboardPopupView& view =
      const_cast<TavexLeaderBoardPopupPresenter*>(this)->RequireView();
  // Counts half as many people again below the lowest rank, so even the last rank is better than
  // 33.33% rather than 0%.
  const float all = static_cast<float>(view.LowestRank) * 1.5f;
  const float percent = (all - static_cast<float>(rank)) / all * 100.f;
  return fmt::format(
      "you are better than <color=#2DF2FF><size=120%>{0:.2f}%</size ></color > of people", percent);
}

TavexLeaderboardItemView* TavexLeaderBoardPopupPresenter::YourClone() const {
  return yourClone ? yourClone->GetComponent<TavexLeaderboardItemView>() : nullptr;
}

platform::Task<> TavexLeaderBoardPopupPresenter::PlayAnimation() {
  // Holds the presenter across the waits, since the caller doesn't keep the task.
  const auto self = shared_from_this();
  StopAnimation();
  // Made first, so a close at any point (even while the list fills) ends the animation.
  animationCancelTokenSource.emplace();
  // A local copy of the token, because StopAnimation resets the source while this coroutine may
  // still be waiting.
  const platform::CancellationToken token = animationCancelTokenSource->Token();
  TavexLeaderboardPopupView& view = RequireView();
  const int level = levels_->GetCurrentLevelData()->Level;
  // At level 0 the previous level is -1, which counts as 0, so both ranks are equal and the climb
  // is 0 places.
  const int oldRank = GetRankWithLevel(level - 1);
  const int newRank = GetRankWithLevel(level);

  std::vector<TavexLeaderboardItemModel> rows;
  rows.reserve(static_cast<std::size_t>(std::max(oldRank - newRank + 2 * SpareRows, 0)));
  // Rows run in rank order from four above the new rank to four below the old one, so an index is
  // the rank minus (newRank - SpareRows). For 68365 to 50227, index 4 is rank 50227 and index
  // 18142 is rank 68365.
  for (int rank = newRank - SpareRows; rank < oldRank + SpareRows; ++rank) {
    rows.emplace_back(rank, view.CountryFlags ? view.CountryFlags->GetRandomFlag() : nullptr,
                      names_->RandomName(random_->Range(1, 8)), false);
  }
  const int newIndex = SpareRows;
  const int oldIndex = oldRank - newRank + SpareRows;
  // Both places are marked so that the list hides them: the animated copy starts over the old one
  // and ends over the new one.
  rows[newIndex].IsYou = true;
  rows[oldIndex].IsYou = true;
  // Only the old row needs the name, since the copy is made from it.
  rows[oldIndex].Name = "You";
  if (view.CountryFlags)
    rows[oldIndex].CountryFlag = view.CountryFlags->GetLocalDeviceFlagByDeviceLang();
  sounds_->PlaySound(kLeaderboardSound);

  TavexLeaderboardAdapter* list = view.Adapter.Get();
  if (list == nullptr) co_return;
  try {
    auto fill = list->InitItemAdapter(std::move(rows));
    co_await fill;
    // The fill isn't given the token, so a close during it has to be noticed here, before a copy
    // is created.
    if (token.IsCancellationRequested()) co_return;
    // Aims four rows above the player's old place to bring that row into view; its holder is
    // looked up next and exists only while visible. Without a holder or a parent for the copy, the
    // run ends here and the popup stays open until it is closed by other means.
    list->ScrollTo(oldIndex - SpareRows);
    auto* holder = list->GetItemViewsHolderIfVisible(oldIndex);
    if (holder == nullptr || !view.YourRankerParentTransform) co_return;
    platform::GameObject& copy = platform::Instantiate(holder->Root()->GetGameObject(),
                                                       view.YourRankerParentTransform.Get());
    yourClone = &copy;
    // The list row was bound with alpha 0 and the copy inherits that, so it has to be made
    // visible.
    if (auto* group = copy.GetComponent<platform::ui::CanvasGroup>()) group->SetAlpha(1);
    TavexLeaderboardItemView& clone = *copy.GetComponent<TavexLeaderboardItemView>();
    if (view.BetterThanText) view.BetterThanText->SetText(GetBetterThanText(oldRank));
    animationTweenList.clear();

    animationTweenList.push_back(platform::tween::LocalScaleTo(copy.GetTransform(), 1.1f, LiftTime)
                                     .SetEase(platform::tween::Ease::InOutBack)
                                     .SetUpdate(true));
    auto lift = platform::Delay(LiftTime, platform::DelayType::Realtime, token);
    co_await lift;

    animationTweenList.push_back(clone.ShowRankUP());
    // The tween callbacks hold Refs and test them on each call, because the row or the text may be
    // gone by then.
    const platform::Ref<TavexLeaderboardItemView> shown(&clone);
    const platform::Ref<platform::ui::Text> betterThan(view.BetterThanText.Get());
    animationTweenList.push_back(
        platform::tween::Virtual<int>(0, oldRank - newRank, ScrollTime, [shown](int places) {
          if (shown) shown->SetRankUp(places);
        }).SetUpdate(true));
    // This callback also captures the presenter by plain pointer, so the tween must not outlive
    // it; StopAnimation kills it on Dispose.
    animationTweenList.push_back(platform::tween::Virtual<int>(oldRank, newRank, ScrollTime,
                                                               [this, shown, betterThan](int rank) {
                                                                 if (shown) shown->SetRank(rank);
                                                                 if (betterThan)
                                                                   betterThan->SetText(
                                                                       GetBetterThanText(rank));
                                                               })
                                     .SetUpdate(true));
    // The target is index 0, which leaves the new rank's row at index 4. The scroll isn't awaited;
    // the delay of the same length below stands for its end, and Dispose stops it separately.
    list->SmoothScrollTo(newIndex - SpareRows, ScrollTime).Forget();
    auto count = platform::Delay(ScrollTime, platform::DelayType::Realtime, token);
    co_await count;

    animationTweenList.push_back(platform::tween::LocalScaleTo(copy.GetTransform(), 1.f, LiftTime)
                                     .SetEase(platform::tween::Ease::InOutBack)
                                     .SetUpdate(true));
    // One second for the row to shrink back and two to read the result.
    auto settle = platform::Delay(LiftTime + 2, platform::DelayType::Realtime, token);
    co_await settle;
  } catch (const platform::OperationCanceledException&) {
    // Returns without calling CloseView, since the cancellation comes from a popup already being
    // disposed or from a newer run.
    co_return;  // closed early
  }
  CloseView();
}

void TavexLeaderBoardPopupPresenter::StopAnimation() {
  // Does nothing when no run is active, so it can be called repeatedly.
  if (animationCancelTokenSource) {
    animationCancelTokenSource->Cancel();
    animationCancelTokenSource.reset();
  }
  for (platform::tween::Tween& tween : animationTweenList) tween.Kill();
  animationTweenList.clear();
  // The copy hangs under the view's own parent transform, not in the list, so the list won't
  // remove it.
  if (yourClone) platform::Destroy(yourClone.Get());
  yourClone = nullptr;
}

void TavexLeaderBoardPopupPresenter::Dispose() {
  TavexBasePopupPresenter::Dispose();
  sounds_->StopSound(kLeaderboardSound);
  // The view or its list may be missing here; the scroll was started without a token and has to be
  // stopped through the list.
  if (TavexLeaderboardPopupView* view = View(); view != nullptr && view->Adapter) {
    view->Adapter->StopScrollingIfAny();
  }
  StopAnimation();
}

}  // namespace metagame_screens

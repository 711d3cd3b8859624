/*
 * Formats the numbers of a leaderboard row and animates its badge; the row presenter and the
 * popup's tweens both write through it.
 */
#include "metagame_screens/leaderboard/tavex_leaderboard_item_view.hpp"

#include <fmt/format.h>

#include "platform/tween/transform_tweens.hpp"

namespace metagame_screens {

void TavexLeaderboardItemView::SetRank(int rank) {
  if (RankText) RankText->SetText(fmt::format("#{0}", rank));
}

void TavexLeaderboardItemView::SetRankUp(int places) {
  if (RankUpText) RankUpText->SetText(fmt::format("{0}", places));
}

platform::tween::Tween TavexLeaderboardItemView::ShowRankUP() {
  // An empty tween lets the caller store the result without checking for a badge.
  if (!RankUpObject) return {};
  return platform::tween::LocalScaleTo(RankUpObject->GetTransform(), 1.f, 0.3)
      .SetEase(platform::tween::Ease::OutBack);
}

}  // namespace metagame_screens

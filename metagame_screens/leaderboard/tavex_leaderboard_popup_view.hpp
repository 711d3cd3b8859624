/*
 * Holds the popup's controls and the numbers from which its presenter computes ranks. The numbers
 * are reflected along with the references, and the curve runs from LowestRank at level 0 to
 * HighestRank at MaxLevel.
 */
#pragma once

#include "metagame/ui/flags/country_flags.hpp"
#include "metagame_screens/leaderboard/tavex_leaderboard_adapter.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The leaderboard popup ("TavexLeaderboardPopupView") with the rank curve's parameters.
class TavexLeaderboardPopupView final : public screenflow::BaseView {
 public:
  platform::Ref<TavexLeaderboardAdapter> Adapter;
  platform::Ref<platform::ui::Button> CloseButton;
  // The parent of the player's animated row.
  platform::Ref<platform::Transform> YourRankerParentTransform;
  platform::Ref<metagame::CountryFlags> CountryFlags;
  platform::Ref<platform::ui::Text> BetterThanText;
  // Divides the level, so it must not be 0. It isn't a cap: higher levels continue along the
  // curve.
  int MaxLevel = 200;
  int LowestRank = 68365;
  int HighestRank = 156;

  // The places gained over the full curve, 68365 - 156 = 68209 by default.
  int RankRange() const { return LowestRank - HighestRank; }
};
REFLECT_DERIVED(TavexLeaderboardPopupView, screenflow::BaseView, Adapter, CloseButton,
                YourRankerParentTransform, CountryFlags, BetterThanText, MaxLevel, LowestRank,
                HighestRank);

}  // namespace metagame_screens

#pragma once

#include "metagame_screens/leaderboard/tavex_leaderboard_item_model.hpp"
#include "metagame_screens/leaderboard/tavex_leaderboard_item_view.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace metagame_screens {

// One leaderboard row; the player's own rows are drawn larger, without a flag, and invisible
// (the animated copy stands in for them).
class TavexLeaderboardItemPresenter final
    : public screenflow::BaseUIItemPresenter<TavexLeaderboardItemView, TavexLeaderboardItemModel> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;

  void BindData(const TavexLeaderboardItemModel& model) override;
};

}  // namespace metagame_screens

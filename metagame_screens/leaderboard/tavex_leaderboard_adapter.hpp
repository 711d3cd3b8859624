/*
 * Binds the row model, row view and row presenter into one list type, which the popup presenter
 * fills, scrolls and searches for visible rows.
 */
#pragma once

#include "metagame_screens/leaderboard/tavex_leaderboard_item_model.hpp"
#include "metagame_screens/leaderboard/tavex_leaderboard_item_presenter.hpp"
#include "metagame_screens/leaderboard/tavex_leaderboard_item_view.hpp"
#include "platform/core/reflect.hpp"
#include "screenflow/adapters/basic_list_adapter.hpp"

namespace metagame_screens {

using TavexLeaderboardList =
    screenflow::BasicListAdapter<TavexLeaderboardItemModel, TavexLeaderboardItemView,
                                 TavexLeaderboardItemPresenter>;

// The leaderboard's recycling list of rows.
class TavexLeaderboardAdapter final : public TavexLeaderboardList {};
// Names the list alias as the base, so the alias has to stay in step with the class declaration
// above.
REFLECT_DERIVED(TavexLeaderboardAdapter, TavexLeaderboardList);

}  // namespace metagame_screens

/*
 * Ties the generic grid to the day model, view and presenter. Its items are shared pointers, which
 * lets the popup find the cell showing a day by comparing the cell's model pointer with its own.
 */
#pragma once

#include <memory>

#include "metagame_screens/daily/tavex_daily_reward_pack_model.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_presenter.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_view.hpp"
#include "platform/core/reflect.hpp"
#include "screenflow/adapters/basic_grid_adapter.hpp"

namespace metagame_screens {

using TavexDailyRewardPackGrid =
    screenflow::BasicGridAdapter<std::shared_ptr<TavexDailyRewardPackModel>,
                                 TavexDailyRewardPackView, TavexDailyRewardPackPresenter>;

// The daily reward popup's grid of days.
class TavexDailyRewardPackAdapter final : public TavexDailyRewardPackGrid {};
REFLECT_DERIVED(TavexDailyRewardPackAdapter, TavexDailyRewardPackGrid);

}  // namespace metagame_screens

/*
 * Ties the generic list adapter to the reward model, view and presenter under a plain class name,
 * which the day cell's view holds as a reflected field and the day cell's presenter fills with one
 * model per reward.
 */
#pragma once

#include "metagame_screens/daily/tavex_daily_reward_item_model.hpp"
#include "metagame_screens/daily/tavex_daily_reward_item_presenter.hpp"
#include "metagame_screens/daily/tavex_daily_reward_item_view.hpp"
#include "platform/core/reflect.hpp"
#include "screenflow/adapters/basic_list_adapter.hpp"

namespace metagame_screens {

using TavexDailyRewardItemList =
    screenflow::BasicListAdapter<TavexDailyRewardItemModel, TavexDailyRewardItemView,
                                 TavexDailyRewardItemPresenter>;

// The rewards of one day cell.
class TavexDailyRewardItemAdapter final : public TavexDailyRewardItemList {};
REFLECT_DERIVED(TavexDailyRewardItemAdapter, TavexDailyRewardItemList);

}  // namespace metagame_screens

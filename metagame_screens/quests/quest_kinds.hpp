#pragma once

#include "metagame_screens/quests/change_state_redirect_target.hpp"
#include "metagame_screens/quests/conditions/after_time_condition.hpp"
#include "metagame_screens/quests/conditions/before_time_condition.hpp"
#include "metagame_screens/quests/conditions/collect_currency_condition.hpp"
#include "metagame_screens/quests/conditions/complete_quest_condition.hpp"
#include "metagame_screens/quests/conditions/complete_quest_count_condition.hpp"
#include "metagame_screens/quests/conditions/in_time_range_condition.hpp"
#include "metagame_screens/quests/conditions/new_day_condition.hpp"
#include "metagame_screens/quests/conditions/new_month_condition.hpp"
#include "metagame_screens/quests/conditions/new_week_condition.hpp"
#include "metagame_screens/quests/conditions/reach_level_condition.hpp"
#include "metagame_screens/quests/conditions/watch_ad_count_condition.hpp"
#include "metagame_screens/quests/currency_reward.hpp"
#include "metagame_screens/quests/open_screen_redirect_target.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// The kinds the quest table's cells may name, per contract. A game's own conditions (for example
// signal counters) join the condition list.
using QuestRewardKinds = platform::di::Types<CurrencyReward>;
using QuestConditionKinds =
    platform::di::Types<CollectCurrencyCondition, CompleteQuestCondition,
                        CompleteQuestCountCondition, ReachLevelCondition, AfterTimeCondition,
                        BeforeTimeCondition, InTimeRangeCondition, NewDayCondition,
                        NewWeekCondition, NewMonthCondition, WatchAdCountCondition>;
using QuestRedirectTargetKinds =
    platform::di::Types<ChangeStateRedirectTarget, OpenScreenRedirectTarget>;

}  // namespace metagame_screens

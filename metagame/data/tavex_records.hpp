#pragma once

#include "metagame/data/tavex_ads_data.hpp"
#include "metagame/data/tavex_common_data.hpp"
#include "metagame/data/tavex_daily_reward_data.hpp"
#include "metagame/data/tavex_ftue_data.hpp"
#include "metagame/data/tavex_game_session_data.hpp"
#include "metagame/data/tavex_iap_owner_pack_data.hpp"
#include "metagame/data/tavex_inventory_data.hpp"
#include "metagame/data/tavex_reward_data.hpp"
#include "metagame/data/tavex_user_level_data.hpp"
#include "metagame/data/tavex_user_setting_data.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The meta-game's own records, in discovery order.
using TavexRecords =
    platform::di::Types<TavexInventoryData, TavexUserLevelData, TavexDailyRewardData, TavexAdsData,
                        TavexCommonData, TavexFTUEData, TavexGameSessionData, TavexIAPOwnerPackData,
                        TavexRewardData, TavexUserSettingData>;

}  // namespace metagame

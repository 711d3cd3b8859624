#pragma once

#include "metagame/controllers/tavex_ads_controller.hpp"
#include "metagame/controllers/tavex_common_controller.hpp"
#include "metagame/controllers/tavex_daily_reward_controller.hpp"
#include "metagame/controllers/tavex_ftue_data_controller.hpp"
#include "metagame/controllers/tavex_game_session_data_controller.hpp"
#include "metagame/controllers/tavex_iap_owner_pack_controller_data.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/controllers/tavex_reward_data_controller.hpp"
#include "metagame/controllers/tavex_setting_data_controller.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The meta-game's own record controllers, in discovery order.
using TavexControllers =
    platform::di::Types<TavexInventoryDataController, TavexLevelDataController,
                        TavexDailyRewardController, TavexAdsController, TavexCommonController,
                        TavexFTUEDataController, TavexGameSessionDataController,
                        TavexIAPOwnerPackControllerData, TavexRewardDataController,
                        TavexSettingDataController>;

}  // namespace metagame

#pragma once

#include "metagame/blueprints/tavex_category_item_blueprint.hpp"
#include "metagame/blueprints/tavex_currency_blueprint.hpp"
#include "metagame/blueprints/tavex_daily_reward_blueprint.hpp"
#include "metagame/blueprints/tavex_ftue_blueprint.hpp"
#include "metagame/blueprints/tavex_item_blueprint.hpp"
#include "metagame/blueprints/tavex_level_blueprint.hpp"
#include "metagame/blueprints/tavex_misc_param_blueprint.hpp"
#include "metagame/blueprints/tavex_notification_blueprint.hpp"
#include "metagame/blueprints/tavex_notification_data_blueprint.hpp"
#include "metagame/blueprints/tavex_shop_blueprint.hpp"
#include "metagame/blueprints/tavex_shop_pack_blueprint.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The meta-game's tables, for the table installer's list (screenflow::OrvalisKovix).
using TavexBlueprints =
    platform::di::Types<TavexCurrencyBlueprint, TavexItemBlueprint, TavexShopBlueprint,
                        TavexShopPackBlueprint, TavexCategoryItemBlueprint, TavexMiscParamBlueprint,
                        TavexLevelBlueprint, TavexDailyRewardBlueprint, TavexFTUEBlueprint,
                        TavexNotificationBlueprint, TavexNotificationDataBlueprint>;

}  // namespace metagame

#pragma once

#include "framework/audio/sound_setting.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "metagame/analytics/sorvik_analytic_event_factory.hpp"
#include "metagame/controllers/tavex_controllers.hpp"
#include "metagame/data/tavex_records.hpp"
#include "metagame/services/sorvik_local_data.hpp"
#include "metagame/services/tavex_remove_ad_reward_executor_base.hpp"
#include "platform/di/deps.hpp"
#include "tables/loading/blueprint_info_data.hpp"

namespace metagame {

// The classes of the lower libraries and of the meta-game that the installer's type discovery
// finds, in discovery order: the framework's and the tables' records, the meta-game's records
// and controllers, and its event factory. The game adds its own through RegisterTavex.
using TavexDiscovered = framework::ReflectionExtensions::Concat<
    platform::di::Types<framework::SoundSetting, tables::BlueprintInfoData>, TavexRecords,
    TavexControllers,
    platform::di::Types<SorvikAnalyticEventFactory, SorvikLocalData,
                        TavexRemoveAdRewardExecutorBase>>;

}  // namespace metagame

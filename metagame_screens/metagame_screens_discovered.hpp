#pragma once

#include "metagame_screens/quests/tavex_quest_blueprint.hpp"
#include "metagame_screens/quests/tavex_quest_progress.hpp"
#include "metagame_screens/racing/tavex_event_racing_data.hpp"
#include "metagame_screens/racing/tavex_event_racing_data_controller.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// The meta-game screens' tables, read at start-up with every other table.
using MetagameScreensBlueprints = platform::di::Types<TavexQuestBlueprint>;

// Their records and record controllers, which the meta-game's installer finds and registers with
// its own (loaded at start-up, saved at the common save points).
using MetagameScreensDiscovered =
    platform::di::Types<TavexQuestProgress, TavexEventRacingData, TavexEventRacingDataController>;

}  // namespace metagame_screens

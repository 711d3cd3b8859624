#pragma once

#include "game/blueprints/data_decor_item_blueprint.hpp"
#include "game/blueprints/data_skin_blue_print.hpp"
#include "game/blueprints/gift_data_blue_print.hpp"
#include "game/blueprints/level_data_blueprint.hpp"
#include "game/blueprints/lumora_template_remote_config_blueprint.hpp"
#include "game/blueprints/misc_param_blueprint.hpp"
#include "game/blueprints/multiple_choice_trivia_data_blueprint.hpp"
#include "game/blueprints/personality_test_trivia_data_blueprint.hpp"
#include "game/blueprints/reveal_fact_trivia_data_blueprint.hpp"
#include "game/blueprints/thumb_bram_blue_print.hpp"
#include "game/blueprints/trivia_data_blueprint.hpp"
#include "platform/di/deps.hpp"

namespace game {

// The game's table classes, in the order the table loader registers and reads them.
using GameBlueprints =
    platform::di::Types<LevelDataBlueprint, MiscParamBlueprint, TriviaDataBlueprint,
                        MultipleChoiceTriviaDataBlueprint, PersonalityTestTriviaDataBlueprint,
                        RevealFactTriviaDataBlueprint, GiftDataBluePrint, DataSkinBluePrint,
                        DataDecorItemBlueprint, LumoraTemplateRemoteConfigBlueprint,
                        ThumbBramBluePrint>;

}  // namespace game

#pragma once

#include "game/data/bramblet_data_state.hpp"
#include "game/data/bramblet_data_state_controller.hpp"
#include "game/data/game_data_state.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "platform/di/deps.hpp"

namespace game {

// The game's persisted records and their controllers, as the record installer discovers them.
using GameRecords = platform::di::Types<GameDataState, BrambletDataState, GameDataStateController,
                                        BrambletDataStateController>;

}  // namespace game

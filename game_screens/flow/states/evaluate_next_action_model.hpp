/*
 * EvaluateNextActionState reads MiniGameType only when NextActionType is MiniGame; the defaults
 * select Loop and need no mini-game.
 */
#pragma once

#include "game_screens/flow/cutscene/mini_game_type.hpp"
#include "game_screens/flow/cutscene/next_action_type.hpp"

namespace game_screens::flow {

struct EvaluateNextActionModel {
  flow::NextActionType NextActionType = flow::NextActionType::Loop;
  flow::MiniGameType MiniGameType = flow::MiniGameType::None;
};

}  // namespace game_screens::flow

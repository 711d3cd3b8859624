#pragma once

#include <memory>

#include "framework/di/i_dependency_container.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"

namespace game_screens::flow {

// One new instance of every game state class of the program, built through the container.
GameStates MakeGameStates(framework::IDependencyContainer& container);

}  // namespace game_screens::flow

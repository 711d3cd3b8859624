#pragma once

#include "platform/di/type_key.hpp"

namespace game {

// Asks the game state machine for the state of its type.
struct ChangeGameStateSignal {
  // The game state to enter.
  platform::di::TypeKey Type{};
};

}  // namespace game

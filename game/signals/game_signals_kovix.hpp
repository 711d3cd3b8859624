#pragma once

#include "platform/di/container_builder.hpp"

namespace game {

// Declares the game's twelve signals, in their fixed order.
class GameSignalsKovix {
 public:
  GameSignalsKovix() = delete;
  static void DeclareGameSignals(platform::di::ContainerBuilder& builder);
};

}  // namespace game

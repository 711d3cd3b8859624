#pragma once

#include "platform/di/container_builder.hpp"

namespace screenflow {

class GameQueueActionKovix {
 public:
  GameQueueActionKovix() = delete;

  // GameQueueActionServices (single, under its interfaces and itself, so it starts with the
  // container) and GameQueueActionContext (single, as itself).
  static void RegisterGameQueueActionService(platform::di::ContainerBuilder& builder);
};

}  // namespace screenflow

#pragma once

#include "game_screens/overlay/dialog_system.hpp"
#include "platform/di/container_builder.hpp"

namespace game_screens::overlay {

class DialogSystemInstaller {
 public:
  DialogSystemInstaller() = delete;

  // DialogSystem as a single instance under its interfaces and itself.
  static void DialogInstaller(platform::di::ContainerBuilder& builder) {
    builder.Register<DialogSystem>(platform::di::Lifetime::Singleton)
        .AsImplementedInterfaces()
        .AsSelf();
  }
};

}  // namespace game_screens::overlay

#pragma once

#include "platform/di/container_builder.hpp"

namespace game_screens::flow {

class RunningView;

// The running event's registrations in the main scene's scope.
class RunningBrambletInstaller {
 public:
  RunningBrambletInstaller() = delete;

  // The scene's running track (required) and the run's logic under its interfaces and itself.
  static void RunningBrambletaInstaller(platform::di::ContainerBuilder& builder,
                                        RunningView* runningView);
};

}  // namespace game_screens::flow

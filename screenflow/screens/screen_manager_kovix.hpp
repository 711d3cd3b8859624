#pragma once

#include "platform/di/container_builder.hpp"

namespace screenflow {

class ScreenManagerKovix {
 public:
  ScreenManagerKovix() = delete;

  // SceneDirector (single, as itself); ScreenManager (single, under its interfaces only); the
  // ten screen-flow signals; AutoCooldownTimer (transient); the ScreenPresenterRegistry (single,
  // as itself) that opens presenters by class name, listing this library's own presenter (the
  // notice); other libraries list theirs.
  static void RegisterScreenManager(platform::di::ContainerBuilder& builder);
};

}  // namespace screenflow

#pragma once

#include "game_screens/flow/adoption/adopt_bramblet_manager.hpp"
#include "game_screens/flow/adoption/levelinit_screen_view.hpp"
#include "game_screens/flow/scopes/component_in_hierarchy.hpp"
#include "platform/di/container_builder.hpp"

namespace game_screens::flow {

// The adoption's two scene components, found in the main scene.
class AdoptBrambletInstaller {
 public:
  AdoptBrambletInstaller() = delete;

  static void AdoptBrambletaInstaller(platform::di::ContainerBuilder& builder) {
    RegisterComponentInHierarchy<AdoptBrambletManager>(builder);
    RegisterComponentInHierarchy<LevelinitScreenView>(builder);
  }
};

}  // namespace game_screens::flow

/*
 * Registers the outdoor manager and the indoor view as singletons, so the states that depend on
 * them share one instance of each.
 */
#pragma once

#include "framework/di/kovix_extensions.hpp"
#include "game_screens/flow/adoption/adopt_bramblet_manager.hpp"
#include "game_screens/flow/adoption/levelinit_screen_view.hpp"
#include "platform/di/container_builder.hpp"

namespace game_screens::flow {

// The adoption's two scene components, found in the main scene.
class AdoptBrambletInstaller {
 public:
  AdoptBrambletInstaller() = delete;

  // Both components are looked up in the scene hierarchy, so they have to be placed there; the
  // class is only a holder for this function and cannot be constructed.
  static void AdoptBrambletaInstaller(platform::di::ContainerBuilder& builder) {
    framework::KovixExtensions::RegisterComponentInHierarchy<AdoptBrambletManager>(builder,
                                                                   platform::di::Lifetime::Singleton);
    framework::KovixExtensions::RegisterComponentInHierarchy<LevelinitScreenView>(builder,
                                                                   platform::di::Lifetime::Singleton);
  }
};

}  // namespace game_screens::flow

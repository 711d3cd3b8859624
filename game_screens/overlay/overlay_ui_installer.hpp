#pragma once

#include "framework/di/kovix_extensions.hpp"
#include "game_screens/overlay/root_overlay_ui.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/engine/transform.hpp"

namespace game_screens::overlay {

class OverlayUIInstaller {
 public:
  OverlayUIInstaller() = delete;

  // The overlay canvas: a new copy of the app resource "RootOverlayUI" under `parent` (the
  // project scope's object, so it outlives scene loads), made when first asked for.
  static void OverlayInstall(platform::di::ContainerBuilder& builder, platform::Transform& parent) {
    framework::KovixExtensions::RegisterComponentInNewPrefabResource<RootOverlayUI>(
        builder, "RootOverlayUI", platform::di::Lifetime::Singleton, &parent);
  }
};

}  // namespace game_screens::overlay

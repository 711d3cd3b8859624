#pragma once

#include "platform/di/container_builder.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/transform.hpp"
#include "tables/loading/blueprints_kovix.hpp"

namespace screenflow {

// The entry through which the framework's services enter the project scope, first in its
// configuration (so also first in the order of initialisation). It sits above the framework, the
// tables and the screen flow, which it wires together.
class OrvalisKovix {
 public:
  OrvalisKovix() = delete;

  // In this order: the container facade and the lifecycle bridge (per scope, as their
  // interfaces); the signal bus; the tables with the table classes of Tables (a
  // platform::di::Types list, see tables::BlueprintsKovix); the screen manager; the application
  // services under `rootTransform`; the deferred popup queue; the kit configuration
  // "GameConfigs/QorraConfig" from the app's resources; GameAssets, ObjectPoolManager (as itself
  // only), AudioService, LogService, HandleLocalUserDataServices and LoadImageHelper (as itself),
  // single instances; the frame-time overlay Fps on a new object under `rootTransform`, made at
  // once; UserDataLoadedSignal. The scope also provides what those need of the platform (asset
  // catalogue, resources, paths, HTTP client, preferences, clocks, sound manager) and the
  // player's SoundSetting; and, as itself, the platform::Runtime of `rootTransform`'s
  // engine.
  template <class Tables = platform::di::Types<>>
  static void RegisterOrvalis(platform::di::ContainerBuilder& builder,
                              platform::Transform& rootTransform) {
    RegisterCore(builder);
    tables::BlueprintsKovix::RegisterBlueprints<Tables>(builder);
    RegisterServices(builder, rootTransform);
  }

 private:
  static void RegisterCore(platform::di::ContainerBuilder& builder);
  static void RegisterServices(platform::di::ContainerBuilder& builder,
                               platform::Transform& rootTransform);
};

}  // namespace screenflow

#pragma once

#include <functional>
#include <memory>

#include "framework/di/lifetime_scope.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/engine/prefab.hpp"

namespace game_screens::flow {

// The game's project scope, on an object kept for the whole run: the framework with every table
// the game reads, the meta-game library with the game's records, the UI event system, touch
// input, the transitions, the overlay canvas and the game's signals; then the platform's services
// that `registerPlatform` adds. The owner sets both members while the object is inactive, before
// the scope wakes and builds.
class GameLifetimeScope final : public framework::LifetimeScope {
 public:
  // The toast controller's template, handed to the meta-game library.
  std::shared_ptr<platform::Prefab> toastControllerPrefab;
  // The engine facilities and outside SDKs under the game, registered last.
  std::function<void(platform::di::ContainerBuilder&)> registerPlatform;

 protected:
  void Configure(platform::di::ContainerBuilder& builder) override;
};

}  // namespace game_screens::flow

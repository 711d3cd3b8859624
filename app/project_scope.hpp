#pragma once

#include <functional>
#include <memory>

#include "framework/di/lifetime_scope.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/engine/prefab.hpp"

namespace app {

// The game's project scope, on an object kept for the whole run: the framework's installer, then
// the meta-game's, then the platform's services. Its object is made inactive so that the platform
// and the toast template are handed over before it wakes and builds.
class ProjectScope final : public framework::LifetimeScope {
 public:
  std::function<void(platform::di::ContainerBuilder&)> registerPlatform;
  std::shared_ptr<platform::Prefab> toastTemplate;

 protected:
  void Configure(platform::di::ContainerBuilder& builder) override;
};

}  // namespace app

#pragma once

#include <memory>

#include "framework/assets/game_assets.hpp"
#include "framework/di/kovix_adapter.hpp"
#include "framework/di/kovix_wrapper.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/storage/asset_catalogue.hpp"
#include "screenflow/screens/screen_manager_kovix.hpp"

namespace screenflow::testkit {

// The least a project scope needs for the screen flow: the framework's per-scope services, the
// signal bus, a log, the asset service over `catalogue` and the screen manager.
inline void RegisterScreenFlowProject(
    platform::di::ContainerBuilder& builder,
    std::shared_ptr<platform::storage::AssetCatalogue> catalogue) {
  using platform::di::Lifetime;
  builder.Register<framework::KovixWrapper>(Lifetime::Scoped).AsImplementedInterfaces();
  builder.Register<framework::KovixAdapter>(Lifetime::Scoped).AsImplementedInterfaces();
  framework::SignalBusKovix::RegisterSignalBus(builder);
  builder.RegisterInstance(std::move(catalogue));
  builder.Register<framework::GameAssets>(Lifetime::Singleton).AsImplementedInterfaces();
  builder.Register<framework::LogService>(Lifetime::Singleton).AsImplementedInterfaces();
  ScreenManagerKovix::RegisterScreenManager(builder);
}

}  // namespace screenflow::testkit

/*
 * Registers the framework's services in two halves, between which the header's template adds the
 * tables. Most entries are recipes that run when something is resolved, so the platform pieces
 * they depend on may be registered after these calls. Services registered by their interfaces are
 * found through those and not by their class.
 */
#include "screenflow/installer/orvalis_kovix.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/application/application_services_kovix.hpp"
#include "framework/assets/game_assets.hpp"
#include "framework/audio/audio_service.hpp"
#include "framework/config/qorra_config.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/data/user_data_loaded_signal.hpp"
#include "framework/di/kovix_adapter.hpp"
#include "framework/di/kovix_extensions.hpp"
#include "framework/di/kovix_wrapper.hpp"
#include "framework/log_service.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/runtime.hpp"
#include "platform/engine/engine.hpp"
#include "platform/storage/resources.hpp"
#include "screenflow/helpers/load_image_helper.hpp"
#include "screenflow/installer/fps.hpp"
#include "screenflow/queue/game_queue_action_kovix.hpp"
#include "screenflow/screens/screen_manager_kovix.hpp"

namespace screenflow {

using platform::di::Lifetime;

void OrvalisKovix::RegisterCore(platform::di::ContainerBuilder& builder) {
  // Scoped, so each scope has its own pair instead of sharing the project's.
  builder.Register<framework::KovixWrapper>(Lifetime::Scoped).AsImplementedInterfaces();
  builder.Register<framework::KovixAdapter>(Lifetime::Scoped).AsImplementedInterfaces();
  framework::SignalBusKovix::RegisterSignalBus(builder);
}

// The Runtime pointer shares ownership with an empty shared_ptr: it points at the engine's object
// but neither counts nor deletes it. The engine of rootTransform therefore has to outlive whatever
// resolves the Runtime.
void OrvalisKovix::RegisterServices(platform::di::ContainerBuilder& builder,
                                    platform::Transform& rootTransform) {
  // Owned by the composition root, which outlives every scope.
  builder.RegisterInstance(std::shared_ptr<platform::Runtime>(
      std::shared_ptr<void>(), &rootTransform.GetGameObject().GetEngine().GetRuntime()));
  ScreenManagerKovix::RegisterScreenManager(builder);
  framework::ApplicationServicesKovix::RegisterApplicationServices(builder, rootTransform);
  GameQueueActionKovix::RegisterGameQueueActionService(builder);
  builder
      .RegisterFactory<framework::QorraConfig>(
          [](platform::di::Scope& scope) {
            // Loaded on resolving, not on registering, so the resources need not be registered
            // yet.
            auto config =
                framework::QorraConfig::Load(*scope.Resolve<platform::storage::Resources>());
            // A missing configuration stops here with its path, rather than as a null pointer in
            // some later user.
            if (!config) {
              throw std::runtime_error(std::string(framework::QorraConfig::ResourcePath) +
                                       " not found");
            }
            return config;
          },
          Lifetime::Singleton)
      .AsSelf();
  builder.Register<framework::GameAssets>(Lifetime::Singleton).AsImplementedInterfaces();
  // Under its own class, because LoadImageHelper asks for exactly that.
  builder.Register<framework::ObjectPoolManager>(Lifetime::Singleton).AsSelf();
  builder.Register<framework::AudioService>(Lifetime::Singleton).AsImplementedInterfaces();
  builder.Register<framework::LogService>(Lifetime::Singleton).AsImplementedInterfaces();
  builder.Register<framework::HandleLocalUserDataServices>(Lifetime::Singleton)
      .AsImplementedInterfaces();
  builder.Register<LoadImageHelper>(Lifetime::Singleton).AsSelf();
  framework::KovixExtensions::RegisterComponentOnNewGameObject<Fps>(builder, Lifetime::Singleton,
                                                                    "Fps", rootTransform)
      .AsSelf();
  // A singleton is otherwise made on demand, and no service registered here by name asks for the
  // overlay.
  framework::KovixExtensions::AutoResolve<Fps>(builder);
  framework::SignalBusKovix::DeclareSignal<framework::UserDataLoadedSignal>(builder);
}

}  // namespace screenflow

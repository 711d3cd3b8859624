/*
 * Registers what the table load needs with the dependency container, in two halves that
 * RegisterBlueprints calls before and after it registers the table classes. Nothing is constructed
 * here: the container builds each singleton on demand, and the configuration factory runs at that
 * time.
 */
#include "tables/loading/blueprints_kovix.hpp"

#include "framework/config/qorra_config.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/json.hpp"
#include "platform/storage/app_paths.hpp"
#include "tables/loading/blueprint_config.hpp"
#include "tables/loading/blueprint_downloader.hpp"
#include "tables/loading/blueprint_reader_manager.hpp"
#include "tables/loading/fetch_blueprint_info.hpp"
#include "tables/loading/load_blueprint_data_progress_signal.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"
#include "tables/loading/pre_process_blueprint_mobile.hpp"
#include "tables/loading/read_blueprint_progress_signal.hpp"

namespace tables {

void BlueprintsKovix::RegisterServices(platform::di::ContainerBuilder& builder) {
  using platform::di::Lifetime;
  builder.Register<PreProcessBlueprintMobile>(Lifetime::Singleton);
  builder.Register<FetchBlueprintInfo>(Lifetime::Singleton);
  builder.Register<BlueprintDownloader>(Lifetime::Singleton);
  builder.Register<BlueprintReaderManager>(Lifetime::Singleton);

  // Before the kit configuration asset is read, so that it can hold a BlueprintConfig.
  platform::RegisterJsonType<BlueprintConfig, framework::IGameConfig>();
  // A factory is used because the object is not built by the container: it is taken from the kit
  // configuration, or made here when GetGameConfig gives null.
  builder.RegisterFactory<BlueprintConfig>(
      [](platform::di::Scope& scope) {
        auto config = scope.Resolve<framework::QorraConfig>()->GetGameConfig<BlueprintConfig>();
        if (!config) {
          platform::Console::LogWarning(
              "[BlueprintReader] No BlueprintConfig in the kit configuration, using its defaults");
          config = std::make_shared<BlueprintConfig>();
        }
        // Both the configured and the default object pass through this call, so whoever resolves
        // BlueprintConfig gets one that has already been given the data folder.
        config->OnEnable(scope.Resolve<platform::storage::AppPaths>()->DataDir());
        return config;
      },
      Lifetime::Singleton);
}

// Signals are declared on the builder, so this has to run before the scope is built.
void BlueprintsKovix::DeclareSignals(platform::di::ContainerBuilder& builder) {
  framework::SignalBusKovix::DeclareSignal<ReadBlueprintProgressSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<LoadBlueprintDataProgressSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<LoadBlueprintDataSucceedSignal>(builder);
}

}  // namespace tables

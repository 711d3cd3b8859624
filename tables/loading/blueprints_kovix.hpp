#pragma once

#include "framework/di/reflection_extensions.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/registration_builder.hpp"
#include "tables/generic_blueprint_reader.hpp"

namespace tables {

// The installer of the table library.
class BlueprintsKovix {
 public:
  BlueprintsKovix() = delete;

  // In this order: PreProcessBlueprintMobile, FetchBlueprintInfo, BlueprintDownloader and
  // BlueprintReaderManager, single instances as their own classes; BlueprintConfig, the kit
  // configuration's sub-configuration (its defaults, after a warning, when the asset has none);
  // every table class of Discovered (a platform::di::Types list, in its order) as a single
  // instance bound as IGenericBlueprintReader, its other interfaces and itself; then the
  // signals ReadBlueprintProgressSignal, LoadBlueprintDataProgressSignal and
  // LoadBlueprintDataSucceedSignal. The scope also provides framework::QorraConfig,
  // platform::storage::AppPaths, platform::storage::Resources and platform::net::IHttpClient.
  template <class Discovered>
  static void RegisterBlueprints(platform::di::ContainerBuilder& builder) {
    RegisterServices(builder);
    framework::ReflectionExtensions::ForEachType(
        framework::ReflectionExtensions::GetDerivedTypes<IGenericBlueprintReader, Discovered>{},
        [&builder]<class T>() {
          auto registration = builder.Register<T>(platform::di::Lifetime::Singleton);
          registration.template As<IGenericBlueprintReader>();
          if constexpr (platform::di::HasInterfaces<T>) registration.AsImplementedInterfaces();
          registration.AsSelf();
        });
    DeclareSignals(builder);
  }

 private:
  static void RegisterServices(platform::di::ContainerBuilder& builder);
  static void DeclareSignals(platform::di::ContainerBuilder& builder);
};

}  // namespace tables

#pragma once

#include "framework/data/i_local_data.hpp"
#include "framework/di/kovix_extensions.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/user_data_manager.hpp"
#include "metagame/data/user_data_types.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The records, their controllers and the user-data manager.
class TavexLocalDataKovix {
 public:
  TavexLocalDataKovix() = delete;

  // In this order, all single instances: every record class of Discovered (a platform::di::Types
  // list, in its order) as its own class; every record controller of Discovered under its
  // interfaces and itself; UserDataManager as its own class, with the record classes as its
  // UserDataTypes.
  template <class Discovered>
  static void RegisterTavexLocalData(platform::di::ContainerBuilder& builder) {
    using Records =
        framework::ReflectionExtensions::GetDerivedTypes<framework::ILocalData, Discovered>;
    using Controllers =
        framework::ReflectionExtensions::GetDerivedTypes<ITavexControllerData, Discovered>;
    framework::ReflectionExtensions::ForEachType(Records{}, [&builder]<class T>() {
      builder.Register<T>(platform::di::Lifetime::Singleton).AsSelf();
    });
    framework::ReflectionExtensions::ForEachType(Controllers{}, [&builder]<class T>() {
      framework::KovixExtensions::AsInterfacesAndSelf(
          builder.Register<T>(platform::di::Lifetime::Singleton));
    });
    builder.RegisterInstance(UserDataTypes::Of(Records{}));
    builder.Register<UserDataManager>(platform::di::Lifetime::Singleton).AsSelf();
  }
};

}  // namespace metagame

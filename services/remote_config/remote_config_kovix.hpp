#pragma once

#include "platform/di/container_builder.hpp"

namespace services {

class RemoteConfigKovix {
 public:
  RemoteConfigKovix() = delete;

  // FirebaseRemoteConfigMobile under all its contracts (the IRemoteConfig every service
  // receives), and ByteBrewRemoteConfig as IInitializable and IInGameRemoteConfig only. The
  // fetched signal is declared by the template's signal installer.
  static void RegisterRemoteConfig(platform::di::ContainerBuilder& builder);
};

}  // namespace services

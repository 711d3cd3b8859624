/*
 * Registers both remote configuration providers in the container, one instance of each.
 */
#include "services/remote_config/remote_config_kovix.hpp"

#include "services/remote_config/byte_brew_remote_config.hpp"
#include "services/remote_config/firebase_remote_config_mobile.hpp"

namespace services {

void RemoteConfigKovix::RegisterRemoteConfig(platform::di::ContainerBuilder& builder) {
  builder.Register<FirebaseRemoteConfigMobile>(platform::di::Lifetime::Singleton)
      .AsImplementedInterfaces()
      .AsSelf();
  // Without AsSelf this provider resolves only through its interfaces, while the Firebase one can
  // also be resolved by its concrete type.
  builder.Register<ByteBrewRemoteConfig>(platform::di::Lifetime::Singleton)
      .AsImplementedInterfaces();
}

}  // namespace services

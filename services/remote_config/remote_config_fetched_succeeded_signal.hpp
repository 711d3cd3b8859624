#pragma once

#include "services/remote_config/i_remote_config.hpp"

namespace services {

// A provider has just made fresh remote values available. The provider lives for the run.
struct RemoteConfigFetchedSucceededSignal {
  RemoteConfigFetchedSucceededSignal() = default;
  explicit RemoteConfigFetchedSucceededSignal(IRemoteConfig* remoteConfig)
      : RemoteConfig(remoteConfig) {}

  IRemoteConfig* RemoteConfig = nullptr;
};

}  // namespace services

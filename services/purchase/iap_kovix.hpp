#pragma once

#include "platform/di/container_builder.hpp"

namespace services {

class IAPKovix {
 public:
  IAPKovix() = delete;

  // DummyIapServices as the purchase contract, then the four purchase signals.
  static void RegisterIAPService(platform::di::ContainerBuilder& builder);
};

}  // namespace services

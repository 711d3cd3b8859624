#pragma once

#include "platform/di/container_builder.hpp"

namespace services {

// Registers the analytics core in the project scope.
class AnalyticServiceKovix {
 public:
  AnalyticServiceKovix() = delete;

  // AnalyticConfig (from the kit configuration asset, with the running app's identifier),
  // AnalyticServices, DeviceInfo, the session controller and the stopwatch manager (each a
  // component on an object of its own), and the three analytics signals.
  static void RegisterAnalyticService(platform::di::ContainerBuilder& builder);
};

}  // namespace services

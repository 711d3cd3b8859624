#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/signals/signal_bus.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/di/container_builder.hpp"

namespace services::testing {

// A project scope with a signal bus and the signals `declare` declares, for tests.
struct SignalScope {
  explicit SignalScope(const std::function<void(platform::di::ContainerBuilder&)>& declare) {
    platform::di::ContainerBuilder builder;
    framework::SignalBusKovix::RegisterSignalBus(builder);
    declare(builder);
    scope = builder.Build();
    bus = scope->Resolve<framework::SignalBus>();
  }

  std::shared_ptr<platform::di::Scope> scope;
  std::shared_ptr<framework::SignalBus> bus;
};

// Appends a line per signal of the listed types to `log`, made by `describe`.
template <class TSignal>
void Record(framework::SignalBus& bus, std::vector<std::string>& log,
            std::function<std::string(const TSignal&)> describe) {
  bus.Subscribe<TSignal>(&log, [&log, describe = std::move(describe)](const TSignal& signal) {
    log.push_back(describe(signal));
  });
}

}  // namespace services::testing

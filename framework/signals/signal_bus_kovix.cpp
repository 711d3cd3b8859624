#include "framework/signals/signal_bus_kovix.hpp"

namespace framework {

void SignalBusKovix::RegisterSignalBus(platform::di::ContainerBuilder& builder) {
  builder.Register<SignalBus>(platform::di::Lifetime::Scoped).AsImplementedInterfaces().AsSelf();
}

}  // namespace framework

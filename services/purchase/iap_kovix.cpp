/*
 * Wires purchases into the container: one shared service, reached through its interface, and the
 * purchase signals, declared here so that listeners can subscribe to them even though
 * DummyIapServices fires none.
 */
#include "services/purchase/iap_kovix.hpp"

#include "framework/signals/signal_bus_kovix.hpp"
#include "services/purchase/dummy_iap_services.hpp"
#include "services/purchase/iap_signals.hpp"

namespace services {

void IAPKovix::RegisterIAPService(platform::di::ContainerBuilder& builder) {
  builder.Register<DummyIapServices>(platform::di::Lifetime::Singleton).AsImplementedInterfaces();
  framework::SignalBusKovix::DeclareSignal<OnRestorePurchaseCompleteSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<OnStartDoingIAPSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<OnIAPPurchaseSuccessSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<OnIAPPurchaseFailedSignal>(builder);
}

}  // namespace services

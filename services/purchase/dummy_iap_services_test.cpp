/*
 * Resolves the purchase service from a container set up by the real registration functions, so the
 * wiring is tested along with the behaviour. Callbacks write to a log and signal handlers raise
 * one counter, which shows that results come back through callbacks alone.
 */
#include "services/purchase/dummy_iap_services.hpp"

#include <gtest/gtest.h>

#include "framework/signals/signal_bus.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "services/purchase/iap_kovix.hpp"
#include "services/purchase/iap_signals.hpp"

namespace services {
namespace {

TEST(DummyIapServices, CompletesAtOnceWithoutAStoreAndFiresNothing) {
  platform::di::ContainerBuilder builder;
  framework::SignalBusKovix::RegisterSignalBus(builder);
  IAPKovix::RegisterIAPService(builder);
  auto scope = builder.Build();
  auto bus = scope->Resolve<framework::SignalBus>();
  int signals = 0;
  bus->Subscribe<OnIAPPurchaseSuccessSignal>(&signals, [&] { ++signals; });
  bus->Subscribe<OnIAPPurchaseFailedSignal>(&signals, [&] { ++signals; });
  bus->Subscribe<OnRestorePurchaseCompleteSignal>(&signals, [&] { ++signals; });
  bus->Subscribe<OnStartDoingIAPSignal>(&signals, [&] { ++signals; });

  // Asked for by its interface, which works only if the registration exposes DummyIapServices as
  // IIapServices.
  auto iap = scope->Resolve<IIapServices>();
  std::vector<std::string> log;
  iap->BuyProductID(
      "pack_1", [&](const std::string& id) { log.push_back("done " + id); },
      [&](const std::string& error) { log.push_back("failed " + error); });
  iap->BuyProductID("pack_2", nullptr, nullptr);  // no callback: nothing, no failure
  iap->RestorePurchases([&] { log.push_back("restored"); });
  iap->RestorePurchases(nullptr);
  // No loop is run before this check, so the entries must have been written inside the calls. Four
  // calls leave two entries because two had no callback.
  EXPECT_EQ(log, (std::vector<std::string>{"done pack_1", "restored"}));
  EXPECT_EQ(iap->GetPriceById("anything", "1.00"), "$2.99");
  EXPECT_EQ(signals, 0);
}

}  // namespace
}  // namespace services

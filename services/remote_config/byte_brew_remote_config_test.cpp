/*
 * Follows the provider through its life against a simulated ByteBrew: before the SDK is
 * initialised, while it listens, and after it is destroyed. A counter of fired signals shows in
 * each phase whether updates are announced, and the getters are then checked against published
 * values, a missing key and an unreadable one. The loop is run after each publish, before the
 * results are checked.
 */
#include "services/remote_config/byte_brew_remote_config.hpp"

#include <gtest/gtest.h>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/bytebrew/simulated_bytebrew.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

TEST(ByteBrewRemoteConfig, AnnouncesEveryUpdateOnceByteBrewIsInitialised) {
  platform::TestLoop loop;
  testing::SignalScope signals([](platform::di::ContainerBuilder& builder) {
    framework::SignalBusKovix::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);
  });
  platform::sdk::SimulationSettings settings;
  auto byteBrew = std::make_shared<platform::sdk::bytebrew::SimulatedByteBrew>(settings, loop);
  auto provider = std::make_shared<ByteBrewRemoteConfig>(
      signals.bus, std::make_shared<framework::LogService>(), byteBrew);
  int fired = 0;
  signals.bus->Subscribe<RemoteConfigFetchedSucceededSignal>(
      &fired, [&](const RemoteConfigFetchedSucceededSignal& s) {
        // The signal carries a pointer to the provider that fired it, so listeners can tell the
        // source.
        EXPECT_EQ(s.RemoteConfig, provider.get());
        ++fired;
      });

  provider->Initialize();
  loop.RunFor(1);
  // The provider is still waiting in ListenWhenInitialised and has added no handler, so the count
  // stays 0.
  byteBrew->PublishRemoteValues({{"interval_load_ads", "7"}});  // not listening yet
  loop.RunFor(1);
  EXPECT_EQ(fired, 0);

  byteBrew->ScriptInitialization(0.1);
  byteBrew->InitializeByteBrew("app", "key");
  ASSERT_TRUE(loop.RunUntil([&] { return byteBrew->IsByteBrewInitialized(); }));
  loop.RunFor(1);  // the values published before initialisation arrive with an update
  EXPECT_EQ(fired, 1);
  // Restarts the count, so the checks below cover only updates published from here on.
  fired = 0;
  platform::ConsoleCapture capture;
  byteBrew->PublishRemoteValues(
      {{"interval_load_ads", "7"}, {"enable_ads", "false"}, {"threshold", "2.5"}, {"bad", "x"}});
  byteBrew->PublishRemoteValues({{"interval_load_ads", "8"}});
  loop.RunFor(0.5);
  // Two publishes in a row give two signals; they are not merged into one.
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(provider->IsConfigFetchedSucceed());
  EXPECT_TRUE(capture.Contains("ByteBrew remote config updated"));

  // The latest publish held only interval_load_ads, so the full set is sent again for the reads
  // below. This is the third firing since the reset.
  byteBrew->PublishRemoteValues(
      {{"interval_load_ads", "7"}, {"enable_ads", "false"}, {"threshold", "2.5"}, {"bad", "x"}});
  loop.RunFor(0.5);
  EXPECT_EQ(provider->GetRemoteConfigIntValue("interval_load_ads", 5), 7);
  EXPECT_FALSE(provider->GetRemoteConfigBoolValue("enable_ads", true));
  // The key was not published, so the default comes back after its trip through text.
  EXPECT_TRUE(provider->GetRemoteConfigBoolValue("absent", true));
  EXPECT_FLOAT_EQ(provider->GetRemoteConfigFloatValue("threshold", 5), 2.5f);
  // "x" is no integer, so the default 5 is returned, while the string getter below gives the raw
  // text.
  EXPECT_EQ(provider->GetRemoteConfigIntValue("bad", 5), 5);
  EXPECT_EQ(provider->GetRemoteConfigStringValue("bad", ""), "x");

  // The destructor removes the handler from the SDK, which the test still holds, so the next
  // publish leaves the count at 2 + 1 = 3.
  provider.reset();  // its handler goes with it
  byteBrew->PublishRemoteValues({});
  loop.RunFor(0.5);
  EXPECT_EQ(fired, 3);  // only the earlier firings
}

}  // namespace
}  // namespace services

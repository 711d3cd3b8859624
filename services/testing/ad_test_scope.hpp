#pragma once

#include <memory>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/simulation_settings.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/ads/settings/third_parties_config.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"
#include "services/testing/ad_signal_log.hpp"
#include "services/testing/memory_player_prefs.hpp"
#include "services/testing/recording_analytics.hpp"
#include "services/testing/signal_scope.hpp"

namespace services::testing {

// What the ad service tests share: a manual frame loop, a bus with the ad signals and a log of
// them, simulation settings, ad settings to author, player preferences and recorded analytics.
struct AdTestScope {
  AdTestScope()
      : signals([](platform::di::ContainerBuilder& builder) {
          AdServiceKovix::DeclareAdSignals(builder);
          framework::SignalBusKovix::DeclareSignal<AdRevenueSignal>(builder);
          framework::SignalBusKovix::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);
        }),
        log(*signals.bus) {}

  platform::TestLoop loop;
  SignalScope signals;
  AdSignalLog log;
  platform::sdk::SimulationSettings settings;
  std::shared_ptr<ThirdPartiesConfig> config = std::make_shared<ThirdPartiesConfig>();
  std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

}  // namespace services::testing

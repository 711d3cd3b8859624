#include "services/analytics/analytic_service_kovix.hpp"

#include "framework/config/qorra_config.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/device/application.hpp"
#include "services/analytics/analytic_config.hpp"
#include "services/analytics/analytic_services.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/device_info.hpp"
#include "services/analytics/session_controller.hpp"
#include "services/analytics/un_scale_in_game_stop_watch_manager.hpp"
#include "services/component_on_new_object.hpp"

namespace services {

void AnalyticServiceKovix::RegisterAnalyticService(platform::di::ContainerBuilder& builder) {
  using platform::di::Lifetime;
  // Before the kit configuration asset is read, so that it can hold an AnalyticConfig.
  AnalyticConfig::RegisterJsonType();
  builder.RegisterFactory<AnalyticConfig>(
      [](platform::di::Scope& scope) {
        auto config = scope.Resolve<framework::QorraConfig>()->GetGameConfig<AnalyticConfig>();
        // Without a sub-configuration the services get one with nothing authored, so the
        // trackers that need keys report them missing instead of failing on nothing.
        if (!config) config = std::make_shared<AnalyticConfig>();
        config->SetAppsflyerAppId(scope.Resolve<platform::device::IApplication>()->Identifier());
        return config;
      },
      Lifetime::Singleton);
  builder.Register<AnalyticServices>(Lifetime::Singleton).AsImplementedInterfaces();
  builder.Register<DeviceInfo>(Lifetime::Singleton).AsSelf();
  RegisterComponentOnNewObject<SessionController>(builder);
  // Built with the scope, so the session starts at the first frame.
  builder.RegisterBuildCallback(
      [](platform::di::Scope& scope) { scope.Resolve<SessionController>(); });
  RegisterComponentOnNewObject<UnScaleInGameStopWatchManager>(builder);
  framework::SignalBusKovix::DeclareSignal<EventTrackedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<SetUserIdSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<AdRevenueSignal>(builder);
}

}  // namespace services

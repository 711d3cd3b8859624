/*
 * Adds a singleton lifecycle component to the container builder, together with the three signals
 * it fires. The component is wired in a second step: a build callback passes it its services once
 * the scope can resolve them.
 */
#include "framework/application/application_services_kovix.hpp"

#include "framework/application/minimize_app_service.hpp"
#include "framework/di/kovix_extensions.hpp"
#include "framework/signals/signal_bus_kovix.hpp"

namespace framework {

void ApplicationServicesKovix::RegisterApplicationServices(platform::di::ContainerBuilder& builder,
                                                           platform::Transform& rootTransform) {
  KovixExtensions::RegisterComponentOnNewGameObject<MinimizeAppService>(
      builder, platform::di::Lifetime::Singleton, "MinimizeAppService", rootTransform)
      .AsSelf();
  // Resolving here creates the component even if no other code asks for it. Construct has to run
  // before the first pause or quit event, because those handlers use the services without a null
  // check.
  builder.RegisterBuildCallback([](platform::di::Scope& scope) {
    scope.Resolve<MinimizeAppService>()->Construct(scope.Resolve<SignalBus>(),
                                                   scope.Resolve<IHandleUserDataServices>(),
                                                   scope.Resolve<platform::ISystemClock>());
  });
  SignalBusKovix::DeclareSignal<ApplicationPauseSignal>(builder);
  SignalBusKovix::DeclareSignal<ApplicationQuitSignal>(builder);
  SignalBusKovix::DeclareSignal<UpdateTimeAfterFocusSignal>(builder);
}

}  // namespace framework

#pragma once

#include "framework/di/i_dependency_container.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/di/scope.hpp"
#include "screenflow/screens/presenter_class.hpp"
#include "screenflow/signals/manual_init_screen_signal.hpp"

namespace screenflow {

class ExtensionMethod {
 public:
  ExtensionMethod() = delete;

  // Once the scope is built: a new T through the scope's container and ManualInitScreenSignal
  // for it, so the screen manager binds it to the view already placed in the scene (under the
  // show root, named by T's view key) instead of loading one.
  template <ScreenPresenterClass T>
  static void InitScreenManually(platform::di::ContainerBuilder& builder, bool autoBindData) {
    builder.RegisterBuildCallback([autoBindData](platform::di::Scope& scope) {
      auto signalBus = scope.Resolve<framework::SignalBus>();
      auto presenter = CreatePresenter<T>(*scope.Resolve<framework::IDependencyContainer>());
      signalBus->Fire(ManualInitScreenSignal{presenter, autoBindData});
    });
  }
};

}  // namespace screenflow

/*
 * Registers the screen flow with the dependency container: the scene director, the screen manager,
 * the signals they and the presenters exchange, the cooldown timer and the presenter registry. The
 * manager and the registry are singletons tied together when the registry is first built, since
 * its factory resolves the manager from the scope.
 */
#include "screenflow/screens/screen_manager_kovix.hpp"

#include "framework/signals/signal_bus_kovix.hpp"
#include "screenflow/helpers/auto_cooldown_timer.hpp"
#include "screenflow/notification/notification_popup_presenter.hpp"
#include "screenflow/screens/scene_director.hpp"
#include "screenflow/screens/screen_manager.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"
#include "screenflow/signals/finish_loading_new_scene_signal.hpp"
#include "screenflow/signals/manual_init_screen_signal.hpp"
#include "screenflow/signals/popup_blur_bg_showed_signal.hpp"
#include "screenflow/signals/popup_hidden_signal.hpp"
#include "screenflow/signals/popup_showed_signal.hpp"
#include "screenflow/signals/screen_close_signal.hpp"
#include "screenflow/signals/screen_hide_signal.hpp"
#include "screenflow/signals/screen_self_destroyed_signal.hpp"
#include "screenflow/signals/screen_show_signal.hpp"
#include "screenflow/signals/start_loading_new_scene_signal.hpp"

namespace screenflow {

void ScreenManagerKovix::RegisterScreenManager(platform::di::ContainerBuilder& builder) {
  using framework::SignalBusKovix;
  using platform::di::Lifetime;
  builder.Register<SceneDirector>(Lifetime::Singleton).AsSelf();
  // Exposed through its interfaces only, so consumers ask for IScreenManager; the tick, initialize
  // and dispose interfaces lead to the same instance.
  builder.Register<ScreenManager>(Lifetime::Singleton).AsImplementedInterfaces();
  // ScreenManager's constructor subscribes to six of these ten signals; it has no handler for the
  // finish-loading, screen-hide, popup-showed and popup-hidden ones.
  SignalBusKovix::DeclareSignal<StartLoadingNewSceneSignal>(builder);
  SignalBusKovix::DeclareSignal<FinishLoadingNewSceneSignal>(builder);
  SignalBusKovix::DeclareSignal<ScreenCloseSignal>(builder);
  SignalBusKovix::DeclareSignal<ScreenShowSignal>(builder);
  SignalBusKovix::DeclareSignal<ScreenHideSignal>(builder);
  SignalBusKovix::DeclareSignal<ManualInitScreenSignal>(builder);
  SignalBusKovix::DeclareSignal<ScreenSelfDestroyedSignal>(builder);
  SignalBusKovix::DeclareSignal<PopupShowedSignal>(builder);
  SignalBusKovix::DeclareSignal<PopupHiddenSignal>(builder);
  SignalBusKovix::DeclareSignal<PopupBlurBgShowedSignal>(builder);
  // Transient, so each resolve gives a separate timer and users do not share a cooldown.
  builder.Register<AutoCooldownTimer>(Lifetime::Transient).AsSelf();
  builder
      .RegisterFactory<ScreenPresenterRegistry>(
          [](platform::di::Scope& scope) {
            auto registry =
                std::make_shared<ScreenPresenterRegistry>(scope.Resolve<IScreenManager>());
            // Registered before the registry is handed out, so whoever resolves it finds the
            // notification popup already there.
            registry->Register<NotificationPopupPresenter>();
            return registry;
          },
          Lifetime::Singleton)
      .AsSelf();
}

}  // namespace screenflow

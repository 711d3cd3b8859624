/*
 * Puts the library's own services into the container as single instances, in one fixed sequence.
 * The choice of interfaces, own class or both decides how other code can ask for each service.
 * Screen-show handlers are not named here but picked from the Discovered type list at compile
 * time, while the toast needs a scene object and so goes through a factory of its own.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "framework/di/inject_attribute.hpp"
#include "framework/di/kovix_extensions.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "metagame/effects/tavex_vfx_spawn_service.hpp"
#include "metagame/feedback/tavex_button_experience_helper.hpp"
#include "metagame/feedback/tavex_vibration_service.hpp"
#include "metagame/helpers/game_asset_util.hpp"
#include "metagame/internet/internet_service.hpp"
#include "metagame/ui/i_tavex_screen_show.hpp"
#include "metagame/ui/tavex_feature_config.hpp"
#include "metagame/ui/tavex_flying_animation_controller.hpp"
#include "metagame/ui/tavex_screen_show_services.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "metagame/ui/toast_controller.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"

namespace metagame {

// The library's own services.
class TavexServicesKovix {
 public:
  // The class only groups static functions and is never instantiated.
  TavexServicesKovix() = delete;

  // In this order, single instances: TavexFeatureConfig (interfaces and self), TavexSoundServices
  // (own class), InternetService (interfaces), TavexScreenShowServices and every ITavexScreenShow
  // of Discovered (interfaces), TavexFlyingAnimationController (itself and its ICurrencyFlight),
  // GameAssetUtil (own class), TavexVibrationService (interfaces), TavexVFXSpawnService (own
  // class), the toast: a ToastController on a new copy of `toastControllerPrefab` under
  // `rootTransform`, made when first asked for, and TavexButtonExperienceHelper (interfaces).
  template <class Discovered>
  static void RegisterTavexServices(platform::di::ContainerBuilder& builder,
                                    platform::Transform& rootTransform,
                                    platform::Ref<platform::GameObject> toastControllerPrefab) {
    using platform::di::Lifetime;
    // Registered under both, so code may ask for the class itself or for one of its interfaces and
    // reach the same single instance.
    framework::KovixExtensions::AsInterfacesAndSelf(
        builder.Register<TavexFeatureConfig>(Lifetime::Singleton));
    builder.Register<TavexSoundServices>(Lifetime::Singleton).AsSelf();
    builder.Register<InternetService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<TavexScreenShowServices>(Lifetime::Singleton).AsImplementedInterfaces();
    // The list is filtered by base type during compilation, so a new handler takes part once it
    // derives from ITavexScreenShow and is listed in Discovered. If none match, nothing is
    // registered here and the sequence goes on.
    framework::ReflectionExtensions::ForEachType(
        framework::ReflectionExtensions::GetDerivedTypes<ITavexScreenShow, Discovered>{},
        [&builder]<class T>() {
          // Handlers share their interface, so several registrations under ITavexScreenShow can
          // stand side by side; they keep the order of the Discovered list.
          builder.Register<T>(Lifetime::Singleton).AsImplementedInterfaces();
        });
    framework::KovixExtensions::AsInterfacesAndSelf(
        builder.Register<TavexFlyingAnimationController>(Lifetime::Singleton));
    builder.Register<GameAssetUtil>(Lifetime::Singleton).AsSelf();
    builder.Register<TavexVibrationService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<TavexVFXSpawnService>(Lifetime::Singleton).AsSelf();
    // The template reference is moved on into the factory, so toastControllerPrefab must not be
    // used after this call. Nothing is copied into the scene yet.
    RegisterToast(builder, rootTransform, std::move(toastControllerPrefab));
    builder.Register<TavexButtonExperienceHelper>(Lifetime::Singleton).AsImplementedInterfaces();
  }

 private:
  // Does not depend on Discovered, so it is an ordinary function defined in the source file and
  // not part of the template.
  static void RegisterToast(platform::di::ContainerBuilder& builder,
                            platform::Transform& rootTransform,
                            platform::Ref<platform::GameObject> toastControllerPrefab);
};

}  // namespace metagame

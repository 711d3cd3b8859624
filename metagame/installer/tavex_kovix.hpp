#pragma once

#include "framework/di/kovix_extensions.hpp"
#include "framework/di/kovix_utils.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "metagame/ads/break_ads_view_helper.hpp"
#include "metagame/effects/tavex_animation_helper.hpp"
#include "metagame/installer/deep_link_service_kovix.hpp"
#include "metagame/installer/permission_service_kovix.hpp"
#include "metagame/installer/tavex_ads_kovix.hpp"
#include "metagame/installer/tavex_discovered.hpp"
#include "metagame/installer/tavex_local_data_kovix.hpp"
#include "metagame/installer/tavex_services_kovix.hpp"
#include "metagame/installer/tavex_signal_kovix.hpp"
#include "metagame/installer/tavex_third_party_kovix.hpp"
#include "metagame/services/android_envo_notification_service.hpp"
#include "metagame/services/android_store_rating_service.hpp"
#include "metagame/services/lock_input_service.hpp"
#include "metagame/services/notification_mapping_helper.hpp"
#include "metagame/services/sorvik_analytic_handler.hpp"
#include "metagame/services/tavex_handle_sound_when_open_ads_services.hpp"
#include "metagame/services/tavex_iap_services.hpp"
#include "metagame/services/tavex_reward_handler.hpp"
#include "metagame/services/tavex_store_rating_handler.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"

namespace metagame {

// The entry through which the meta-game library enters the project scope, right after the
// framework's (screenflow::OrvalisKovix). The order of registration is the order in which the
// lifecycle bridge starts the services.
class TavexKovix {
 public:
  TavexKovix() = delete;

  // `Discovered` lists the game's classes that the library's type discovery finds (records,
  // record controllers, a BreakAdsViewHelper subclass, screen-show handlers, ...), after the
  // library's own (TavexDiscovered). `rootTransform` is the project scope's object; the toast
  // is made from `toastControllerPrefab` under it.
  template <class Discovered = platform::di::Types<>>
  static void RegisterTavex(platform::di::ContainerBuilder& builder,
                            platform::Transform& rootTransform,
                            platform::Ref<platform::GameObject> toastControllerPrefab) {
    using All = framework::ReflectionExtensions::Concat<TavexDiscovered, Discovered>;
    rootTransform.GetGameObject().GetEngine().Loop().SetTargetFrameRate(60);
    builder.Register<TavexAnimationHelper>(platform::di::Lifetime::Singleton).AsSelf();
    // The collection item view helper of the meta-game screens joins here.
    framework::KovixUtils::RegisterFromDerivedType<BreakAdsViewHelper, All>(builder);
    TavexAdsKovix::RegisterTavexAdsService(builder);
    TavexThirdPartyKovix::RegisterTavexThirdPartyServices<All>(builder);
    TavexLocalDataKovix::RegisterTavexLocalData<All>(builder);
    // After the record controllers: its retention update follows the launch count's.
    framework::KovixExtensions::AsInterfacesAndSelf(
        builder.Register<SorvikAnalyticHandler>(platform::di::Lifetime::Singleton));
    TavexServicesKovix::RegisterTavexServices<All>(builder, rootTransform,
                                                   std::move(toastControllerPrefab));
    // The daily-reward view helpers join here.
    builder.Register<TavexHandleSoundWhenOpenAdsServices>(platform::di::Lifetime::Singleton)
        .AsSelf();
    builder.Register<AndroidEnvoNotificationService>(platform::di::Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.Register<NotificationMappingHelper>(platform::di::Lifetime::Singleton).AsSelf();
    builder.Register<AndroidStoreRatingService>(platform::di::Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.Register<TavexStoreRatingHandler>(platform::di::Lifetime::Singleton).AsSelf();
    PermissionServiceKovix::RegisterPermissionService(builder);
    DeepLinkServiceKovix::RegisterDeepLinkService(builder);
    TavexSignalKovix::DeclareTavexSignals(builder);
    framework::KovixExtensions::AsInterfacesAndSelf(
        builder.Register<TavexIapServices>(platform::di::Lifetime::Singleton));
    builder.Register<TavexRewardHandler>(platform::di::Lifetime::Singleton).AsSelf();
    framework::ReflectionExtensions::ForEachType(
        framework::ReflectionExtensions::GetDerivedTypes<ITavexRewardExecutor, All>{},
        [&builder]<class T>() {
          builder.Register<T>(platform::di::Lifetime::Singleton).AsImplementedInterfaces();
        });
    framework::KovixExtensions::AsInterfacesAndSelf(
        builder.Register<LockInputService>(platform::di::Lifetime::Singleton));
  }
};

}  // namespace metagame

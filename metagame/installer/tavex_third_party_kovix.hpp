#pragma once

#include <memory>
#include <string>

#include "framework/di/kovix_extensions.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "metagame/analytics/i_analytic_event_factory.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "platform/di/container_builder.hpp"
#include "services/analytics/trackers/analytics_event_customization_config.hpp"
#include "services/analytics/trackers/appsflyer_tracker.hpp"
#include "services/analytics/trackers/byte_brew_tracker.hpp"
#include "services/analytics/trackers/firebase_analytic_tracker.hpp"

namespace metagame {

// The outside services: the ad, purchase, analytics and remote-configuration installers, their
// settings assets, the event factory and the three trackers.
class TavexThirdPartyKovix {
 public:
  TavexThirdPartyKovix() = delete;

  // In this order: the ad, purchase, analytics and remote-configuration installers;
  // "GameConfigs/ThirdPartiesConfig", "GameConfigs/RemoteConfigSetting" and
  // "GameConfigs/GameFeaturesSetting" from the app's resources (a missing one fails when first
  // resolved, with its path + " not found"); the one IAnalyticEventFactory of Discovered under
  // its interfaces (none or several is a compile error); the Firebase, AppsFlyer and ByteBrew
  // trackers under their interfaces, each with its own customisation from the event factory.
  template <class Discovered>
  static void RegisterTavexThirdPartyServices(platform::di::ContainerBuilder& builder) {
    RegisterServicesAndSettings(builder);
    using Factory =
        framework::ReflectionExtensions::GetSingleDerivedType<IAnalyticEventFactory, Discovered>;
    builder.Register<Factory>(platform::di::Lifetime::Singleton).AsImplementedInterfaces();
    RegisterTracker<services::FirebaseAnalyticTracker>(
        builder, &IAnalyticEventFactory::FireBaseAnalyticsEventCustomizationConfig);
    RegisterTracker<services::AppsflyerTracker>(
        builder, &IAnalyticEventFactory::AppsFlyerAnalyticsEventCustomizationConfig);
    RegisterTracker<services::ByteBrewTracker>(
        builder, &IAnalyticEventFactory::ByteBrewAnalyticsEventCustomizationConfig);
  }

 private:
  using Customization =
      const services::AnalyticsEventCustomizationConfig& (IAnalyticEventFactory::*)() const;

  static void RegisterServicesAndSettings(platform::di::ContainerBuilder& builder);

  template <class Tracker>
  static void RegisterTracker(platform::di::ContainerBuilder& builder,
                              Customization customization) {
    builder
        .RegisterFactory<Tracker>(
            [customization](platform::di::Scope& scope) {
              auto factory = scope.Resolve<IAnalyticEventFactory>();
              return scope.Instantiate<Tracker>(
                  std::make_shared<services::AnalyticsEventCustomizationConfig>(
                      ((*factory).*customization)()));
            },
            platform::di::Lifetime::Singleton)
        .AsImplementedInterfaces();
  }
};

}  // namespace metagame

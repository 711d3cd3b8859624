/*
 * Brings the ad, purchase, analytics and remote-config services into the container together with
 * the settings assets. Services are registered first, but the settings factories run only on
 * resolve, so no asset handled by RegisterSettings is read during registration.
 */
#include "metagame/installer/tavex_third_party_kovix.hpp"

#include <stdexcept>

#include "platform/storage/resources.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/ads/settings/third_parties_config.hpp"
#include "services/analytics/analytic_service_kovix.hpp"
#include "services/purchase/iap_kovix.hpp"
#include "services/remote_config/remote_config_kovix.hpp"
#include "services/remote_config/remote_config_setting.hpp"

namespace metagame {
namespace {

// A settings asset read by its own loader, which also prepares it; a missing asset fails with
// its path.
template <class T>
void RegisterSettings(platform::di::ContainerBuilder& builder) {
  // T must offer a static ResourcePath and a static Load that takes the resources.
  builder
      .RegisterFactory<T>(
          [](platform::di::Scope& scope) {
            const auto resources = scope.Resolve<platform::storage::Resources>();
            // This first load only tests that the asset exists, so the error can name its path;
            // the registered object comes from T::Load below.
            if (!resources->LoadSettings(T::ResourcePath)) {
              throw std::runtime_error(std::string(T::ResourcePath) + " not found");
            }
            return T::Load(*resources);
          },
          platform::di::Lifetime::Singleton)
      .AsSelf();
}

}  // namespace

void TavexThirdPartyKovix::RegisterServicesAndSettings(platform::di::ContainerBuilder& builder) {
  services::AdServiceKovix::RegisterAdService(builder);
  services::IAPKovix::RegisterIAPService(builder);
  services::AnalyticServiceKovix::RegisterAnalyticService(builder);
  services::RemoteConfigKovix::RegisterRemoteConfig(builder);
  RegisterSettings<services::ThirdPartiesConfig>(builder);
  RegisterSettings<services::RemoteConfigSetting>(builder);
  // Takes the framework's general resource registration instead of RegisterSettings, so T::Load
  // plays no part in this file's handling of it.
  framework::KovixExtensions::RegisterResource<GameFeaturesSetting>(
      builder, std::string(GameFeaturesSetting::ResourcePath), platform::di::Lifetime::Singleton)
      .AsSelf();
}

}  // namespace metagame

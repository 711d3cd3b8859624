#pragma once

#include "framework/di/kovix_extensions.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "platform/di/container_builder.hpp"

namespace metagame {

// The analytics bridge and the ad policy.
class TavexAdsKovix {
 public:
  TavexAdsKovix() = delete;

  // The analytics bridge joins first when it is built; then TavexAdServiceWrapper under its
  // interfaces and itself.
  static void RegisterTavexAdsService(platform::di::ContainerBuilder& builder) {
    framework::KovixExtensions::AsInterfacesAndSelf(
        builder.Register<TavexAdServiceWrapper>(platform::di::Lifetime::Singleton));
  }
};

}  // namespace metagame

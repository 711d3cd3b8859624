#pragma once

#include "metagame/ads/ad_type.hpp"
#include "platform/core/type_id.hpp"

namespace metagame {

// The rank of one ad service class for one ad type (lower first); a pair without an entry
// ranks 0. The class is named by platform::ClassTypeIdOf<Service>(), which lets a service
// object be matched to it.
class AdServiceOrder {
 public:
  AdServiceOrder(platform::TypeId serviceType, metagame::AdType adType, int order)
      : serviceType_(serviceType), adType_(adType), order_(order) {}

  platform::TypeId ServiceType() const { return serviceType_; }
  metagame::AdType AdType() const { return adType_; }
  int Order() const { return order_; }

 private:
  platform::TypeId serviceType_;
  metagame::AdType adType_;
  int order_;
};

}  // namespace metagame

#pragma once

#include <typeindex>

#include "metagame/ads/ad_type.hpp"

namespace metagame {

// The rank of one ad service class for one ad type (lower first); a pair without an entry
// ranks 0.
class AdServiceOrder {
 public:
  AdServiceOrder(std::type_index serviceType, metagame::AdType adType, int order)
      : serviceType_(serviceType), adType_(adType), order_(order) {}

  std::type_index ServiceType() const { return serviceType_; }
  metagame::AdType AdType() const { return adType_; }
  int Order() const { return order_; }

 private:
  std::type_index serviceType_;
  metagame::AdType adType_;
  int order_;
};

}  // namespace metagame

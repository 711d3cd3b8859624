#pragma once

#include <string>

#include "platform/core/ordered_map.hpp"
#include "platform/core/reflect.hpp"

namespace metagame {

// The purchase settings.
struct IAPConfig {
  // The store product id of the remove-ads purchase.
  std::string removeAdsProductId;
  platform::OrderedMap<std::string, std::string> productIds;
};
REFLECT(IAPConfig, removeAdsProductId, productIds);

}  // namespace metagame

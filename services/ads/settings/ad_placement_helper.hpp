#pragma once

#include <string>
#include <string_view>

#include "services/ads/settings/ad_network_settings.hpp"

namespace services {

// Turns a placement into an ad unit id.
class AdPlacementHelper {
 public:
  AdPlacementHelper() = delete;

  // The default placement (empty name) takes defaultId's Id (none when defaultId is absent); a
  // named placement takes only its own entry in customIds, never the default. True when the id
  // is not empty.
  static bool TryGetPlacementId(std::string_view place, const AdId* defaultId,
                                const Dictionary_AdPlacement_AdId* customIds, std::string& id);

  // The placement's custom id, or the empty string when the map is absent or has no usable entry.
  static std::string FindIdForPlacement(const Dictionary_AdPlacement_AdId* customIds,
                                        const AdPlacement& placement);
};

}  // namespace services

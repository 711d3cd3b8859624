#include "services/ads/settings/ad_placement_helper.hpp"

namespace services {

bool AdPlacementHelper::TryGetPlacementId(std::string_view place, const AdId* defaultId,
                                          const Dictionary_AdPlacement_AdId* customIds,
                                          std::string& id) {
  const AdPlacement& placement = AdPlacement::PlacementWithName(place);
  if (placement == AdPlacement::Default()) {
    id = defaultId ? defaultId->Id() : "";
  } else {
    id = FindIdForPlacement(customIds, placement);
  }
  return !id.empty();
}

std::string AdPlacementHelper::FindIdForPlacement(const Dictionary_AdPlacement_AdId* customIds,
                                                  const AdPlacement& placement) {
  if (!customIds) return "";
  auto found = customIds->find(placement);
  return found == customIds->end() ? "" : found->second.Id();
}

}  // namespace services

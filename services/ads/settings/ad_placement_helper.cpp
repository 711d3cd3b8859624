#include "services/ads/settings/ad_placement_helper.hpp"

namespace services {

namespace {

std::string_view CustomId(const Dictionary_AdPlacement_AdId* customIds,
                          const AdPlacement& placement) {
  if (!customIds) return {};
  auto found = customIds->find(placement);
  return found == customIds->end() ? std::string_view() : found->second.IdView();
}

}  // namespace

// Assigned from views, so a caller's string that already holds an id of this size takes the
// next one without a new allocation.
bool AdPlacementHelper::TryGetPlacementId(std::string_view place, const AdId* defaultId,
                                          const Dictionary_AdPlacement_AdId* customIds,
                                          std::string& id) {
  const AdPlacement& placement = AdPlacement::PlacementWithName(place);
  if (placement == AdPlacement::Default()) {
    id.assign(defaultId ? defaultId->IdView() : std::string_view());
  } else {
    id.assign(CustomId(customIds, placement));
  }
  return !id.empty();
}

std::string AdPlacementHelper::FindIdForPlacement(const Dictionary_AdPlacement_AdId* customIds,
                                                  const AdPlacement& placement) {
  return std::string(CustomId(customIds, placement));
}

}  // namespace services

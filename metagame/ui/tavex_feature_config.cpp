/*
 * Asks the remote config for one bool per feature switch and writes each answer into the matching
 * member. Initialize walks a table of key and member pointer, so a new switch needs a row here as
 * well as its field.
 */
#include "metagame/ui/tavex_feature_config.hpp"

#include <string>
#include <utility>

namespace metagame {

void TavexFeatureConfig::Initialize() {
  const std::pair<const char*, bool TavexFeatureConfig::*> switches[] = {
      {"IsDailyRewardEnable", &TavexFeatureConfig::IsDailyRewardEnable},
      {"IsLeaderboardEnable", &TavexFeatureConfig::IsLeaderboardEnable},
      {"IsLuckySpinEnable", &TavexFeatureConfig::IsLuckySpinEnable},
      {"IsChestRoomEnable", &TavexFeatureConfig::IsChestRoomEnable},
      {"IsIAPEnable", &TavexFeatureConfig::IsIAPEnable},
      {"IsRemoveAdsEnable", &TavexFeatureConfig::IsRemoveAdsEnable},
      {"IsSuggestionEnable", &TavexFeatureConfig::IsSuggestionEnable},
      {"IsBuildingEnable", &TavexFeatureConfig::IsBuildingEnable},
      {"IsVFXEnable", &TavexFeatureConfig::IsVFXEnable},
      {"IsSFXEnable", &TavexFeatureConfig::IsSFXEnable},
  };
  for (const auto& [key, member] : switches) {
    // The callback writes through this, so it is bound to the token the destructor cancels. The
    // true is the value used for an absent key.
    remoteConfig_->GetRemoteConfigBoolValueAsync(
        key, [this, member](bool value) { this->*member = value; }, true, lifetime_.Token());
  }
}

}  // namespace metagame

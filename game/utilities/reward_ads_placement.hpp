#pragma once

#include <string_view>

namespace game {

// The rewarded placements of the game.
struct RewardAdsPlacement {
  static constexpr std::string_view BtnClaimReward = "BtnClaimReward";
  static constexpr std::string_view BtnOption = "BtnOption";
  static constexpr std::string_view GetItReward = "GetItReward";
};

}  // namespace game

/*
 * Keeps two ad counters, both 0 for a new player, and names the controller that must exist before
 * stored counts are copied in.
 */
#pragma once

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexAdsController;

// How many ads the player has watched.
class TavexAdsData final : public framework::ILocalData, public ITavexLocalData {
 public:
  int WatchedInterstitialAds = 0;
  int WatchedRewardedAds = 0;

  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexAdsController>();
  }
};
// The member names become the stored keys, so renaming one changes the saved format.
REFLECT(TavexAdsData, WatchedInterstitialAds, WatchedRewardedAds);

}  // namespace metagame

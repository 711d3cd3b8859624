/*
 * Connects the reward id "remove_ads" to the ad service: the reward handler finds this executor by
 * its id and calls it instead of crediting the inventory.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/services/i_tavex_reward_executor.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The "remove_ads" reward: removes ads for good.
class TavexRemoveAdRewardExecutorBase : public ITavexRewardExecutor {
 public:
  using Dependencies = platform::di::Deps<TavexAdServiceWrapper>;
  using Interfaces = platform::di::Types<ITavexRewardExecutor>;

  explicit TavexRemoveAdRewardExecutorBase(std::shared_ptr<TavexAdServiceWrapper> adServices)
      : adServices_(std::move(adServices)) {}

  std::string RewardId() const override { return "remove_ads"; }
  // Amount and start position are ignored, so a value of 1 or 5 has the same effect.
  void ReceiveReward(int /*value*/, platform::RectTransform* /*startPos*/) override {
    adServices_->RemoveAds();
  }

 private:
  std::shared_ptr<TavexAdServiceWrapper> adServices_;
};

}  // namespace metagame

/*
 * Routes each reward to one of two destinations. The constructor indexes the executors by reward
 * id, and ReceiveReward looks there first, falling back to the inventory for ids without an
 * executor. The pack and map variants both end in that same lookup, so a reward is handled alike
 * whichever way it arrives.
 */
#include "metagame/services/tavex_reward_handler.hpp"

#include <stdexcept>
#include <utility>

#include "platform/engine/rect_transform.hpp"

namespace metagame {

TavexRewardHandler::TavexRewardHandler(
    std::vector<std::shared_ptr<ITavexRewardExecutor>> executors,
    std::shared_ptr<TavexRewardDataController> rewardDataController,
    std::shared_ptr<TavexInventoryDataController> inventoryDataController)
    : rewardDataController_(std::move(rewardDataController)),
      inventoryDataController_(std::move(inventoryDataController)) {
  for (auto& executor : executors) {
    // Copied out first because the executor may be moved into the map below, while the error text
    // still needs the id.
    std::string id = executor->RewardId();
    if (!rewardIdToRewardExecutor_.try_emplace(id, std::move(executor)).second) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
    }
  }
}

void TavexRewardHandler::AddRewardsWithPackId(const std::string& packId,
                                              const TavexRewardData::RewardMap& rewardIdToData,
                                              platform::Transform* source) {
  rewardDataController_->AddRepeatedReward(packId, rewardIdToData);
  AddRewards(rewardIdToData, source);
}

void TavexRewardHandler::AddRewards(const TavexRewardData::RewardMap& rewardIdToData,
                                    platform::Transform* source) {
  // Gives null for a null source or a transform that is not a UI rectangle; the rewards are
  // granted either way, just without a start position.
  auto* startPos = dynamic_cast<platform::RectTransform*>(source);
  for (const auto& [rewardId, data] : rewardIdToData) {
    ReceiveReward(rewardId, data->RewardValue, startPos);
  }
}

void TavexRewardHandler::ReceiveReward(const std::string& rewardId, int value,
                                       platform::RectTransform* startPos) {
  if (const auto found = rewardIdToRewardExecutor_.find(rewardId);
      found != rewardIdToRewardExecutor_.end()) {
    found->second->ReceiveReward(value, startPos);
    return;
  }
  // The inventory task is not awaited, so the balance may still be unchanged when this returns.
  inventoryDataController_->AddGenericReward(rewardId, value, startPos).Forget();
}

}  // namespace metagame

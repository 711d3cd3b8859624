#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_reward_data_controller.hpp"
#include "metagame/data/tavex_reward_data.hpp"
#include "metagame/services/i_tavex_reward_executor.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/transform.hpp"

namespace metagame {

// Grants rewards by id: through the executor registered for the id, otherwise as a currency or
// item of the inventory (flying from the source when it is a UI rectangle).
class TavexRewardHandler {
 public:
  using Dependencies = platform::di::Deps<platform::di::All<ITavexRewardExecutor>,
                                          TavexRewardDataController, TavexInventoryDataController>;

  // Two executors of one reward id throw std::invalid_argument.
  TavexRewardHandler(std::vector<std::shared_ptr<ITavexRewardExecutor>> executors,
                     std::shared_ptr<TavexRewardDataController> rewardDataController,
                     std::shared_ptr<TavexInventoryDataController> inventoryDataController);

  // Keeps the repeating rewards under the pack, then grants them all.
  void AddRewardsWithPackId(const std::string& packId,
                            const TavexRewardData::RewardMap& rewardIdToData,
                            platform::Transform* source);
  // Grants each reward in the map's order.
  void AddRewards(const TavexRewardData::RewardMap& rewardIdToData, platform::Transform* source);
  void ReceiveReward(const std::string& rewardId, int value, platform::RectTransform* startPos);

 private:
  std::unordered_map<std::string, std::shared_ptr<ITavexRewardExecutor>> rewardIdToRewardExecutor_;
  std::shared_ptr<TavexRewardDataController> rewardDataController_;
  std::shared_ptr<TavexInventoryDataController> inventoryDataController_;
};

}  // namespace metagame

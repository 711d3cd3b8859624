/*
 * Merges a pack's repeated rewards into the shared reward record: a known reward id gains value, a
 * new one is stamped and stored.
 */
#include "metagame/controllers/tavex_reward_data_controller.hpp"

#include <utility>

namespace metagame {

TavexRewardDataController::TavexRewardDataController(std::shared_ptr<TavexRewardData> data,
                                                     std::shared_ptr<platform::ISystemClock> clock)
    : data_(std::move(data)), clock_(std::move(clock)) {}

void TavexRewardDataController::AddRepeatedReward(
    const std::string& packID, const TavexRewardData::RewardMap& rewardIdToData) {
  // Indexing makes the pack's map when the pack is new, even if every reward is then skipped.
  TavexRewardData::RewardMap& pack = data_->PackIdToIdToRewardData[packID];
  for (const auto& [rewardId, item] : rewardIdToData) {
    if (!item || item->Repeat <= 0) continue;
    auto stored = pack.find(rewardId);
    if (stored != pack.end()) {
      // Only the value grows: 10 stored plus 5 gives 15, while the stored Repeat and
      // LastTimeReceive stay as they were.
      stored->second->RewardValue += item->RewardValue;
      continue;
    }
    // The map keeps this same shared item, not a copy, so the caller's object carries the stamp
    // too.
    item->LastTimeReceive = clock_->Now();
    pack.insert_or_assign(rewardId, item);
  }
}

}  // namespace metagame

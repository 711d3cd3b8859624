#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_daily_reward_blueprint.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_daily_reward_data.hpp"
#include "metagame/internet/i_internet_service.hpp"
#include "platform/core/async_lock.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The daily reward's day slots, one per row of the daily-reward table. A day is 24 hours of the
// local clock since the last unlock, not a calendar date; the day check runs under a one-permit
// lock, so overlapping checks unlock at most one day. Days count from 1; indexes from 0.
class TavexDailyRewardController final : public ITavexControllerData,
                                         public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<IInternetService, TavexDailyRewardData,
                                          TavexDailyRewardBlueprint, TavexInventoryDataController,
                                          framework::SignalBus, platform::ISystemClock>;
  using Interfaces = platform::di::Types<ITavexControllerData, framework::IInitializable>;
  // The start point of each day's flying rewards, by day number.
  using DayToView = std::unordered_map<int, platform::RectTransform*>;

  static constexpr int TotalDayInWeek = 7;

  TavexDailyRewardController(std::shared_ptr<IInternetService> internetService,
                             std::shared_ptr<TavexDailyRewardData> data,
                             std::shared_ptr<TavexDailyRewardBlueprint> blueprint,
                             std::shared_ptr<TavexInventoryDataController> inventory,
                             std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<platform::ISystemClock> clock);
  ~TavexDailyRewardController() override;

  // Stamps FirstTimeOpenedDate once the records are live, when it was never set.
  void Initialize() override;

  // On a new day: unlocks the first locked day, or starts a new cycle when every day is claimed.
  platform::Task<> CheckRewardStatus();
  bool CanClaimReward() const;
  // The last day that is not locked; the last index when none is; -1 for no days.
  int GetCurrentDayIndex() const;
  RewardStatus GetDateRewardStatus(int day) const;
  void UnlockDailyReward(int day);
  // Claims every unlocked day and grants its rewards, day 1 first, without waiting for them. A
  // day without table row or start point throws and stays unlocked.
  void ClaimAllAvailableReward(const DayToView& dayToView, const std::string& claimSoundKey = {});
  platform::DateTime GetFirstTimeOpenedDate() const { return data_->FirstTimeOpenedDate; }

 private:
  int FindFirstLockedDayIndex() const;
  void InitRewardStatus(platform::DateTime currentTime);
  RewardStatus& Slot(int day);

  std::shared_ptr<IInternetService> internetService_;
  std::shared_ptr<TavexDailyRewardData> data_;
  std::shared_ptr<TavexDailyRewardBlueprint> blueprint_;
  std::shared_ptr<TavexInventoryDataController> inventory_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<platform::ISystemClock> clock_;
  platform::AsyncLock checkLock_;
};

}  // namespace metagame

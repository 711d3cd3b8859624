/*
 * Runs the daily-reward cycle on the stored list of day slots, which go from Locked to Unlocked to
 * Claimed. CheckRewardStatus opens at most one slot per elapsed day, and ClaimAllAvailableReward
 * turns open slots into inventory grants. When no slot is locked or waiting to be claimed, the
 * list is rebuilt from the table. LastRewardedDate paces all this and moves only when a check
 * opens a slot or restarts the cycle.
 */
#include "metagame/controllers/tavex_daily_reward_controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/data/user_data_loaded_signal.hpp"

namespace metagame {

TavexDailyRewardController::TavexDailyRewardController(
    std::shared_ptr<IInternetService> internetService, std::shared_ptr<TavexDailyRewardData> data,
    std::shared_ptr<TavexDailyRewardBlueprint> blueprint,
    std::shared_ptr<TavexInventoryDataController> inventory,
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<platform::ISystemClock> clock)
    : internetService_(std::move(internetService)),
      data_(std::move(data)),
      blueprint_(std::move(blueprint)),
      inventory_(std::move(inventory)),
      signalBus_(std::move(signalBus)),
      clock_(std::move(clock)) {}

TavexDailyRewardController::~TavexDailyRewardController() {
  // The subscribed handler captures this, so it must not outlive the controller.
  signalBus_->TryUnsubscribe<framework::UserDataLoadedSignal>(this);
}

void TavexDailyRewardController::Initialize() {
  signalBus_->Subscribe<framework::UserDataLoadedSignal>(this, [this] {
    if (data_->FirstTimeOpenedDate == platform::DateTime::MinValue()) {
      data_->FirstTimeOpenedDate = clock_->Now();
    }
  });
}

platform::Task<> TavexDailyRewardController::CheckRewardStatus() {
  // The permit comes before any read of the record: an overlapping check then sees the date just
  // written by the first and returns.
  auto permit = co_await checkLock_.LockAsync();
  const platform::DateTime now = clock_->Now();
  if (!internetService_->IsDifferentDay(data_->LastRewardedDate, now)) co_return;
  const int firstLocked = FindFirstLockedDayIndex();
  if (firstLocked >= 0) {
    data_->RewardStatus[firstLocked] = RewardStatus::Unlocked;
    data_->LastRewardedDate = now;
  } else if (!CanClaimReward()) {
    InitRewardStatus(now);
  }
}

bool TavexDailyRewardController::CanClaimReward() const {
  return std::ranges::find(data_->RewardStatus, RewardStatus::Unlocked) !=
         data_->RewardStatus.end();
}

int TavexDailyRewardController::GetCurrentDayIndex() const {
  const auto& slots = data_->RewardStatus;
  // Searches from the back: Claimed, Unlocked, Locked gives index 1.
  for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
    if (slots[i] != RewardStatus::Locked) return i;
  }
  return slots.empty() ? -1 : static_cast<int>(slots.size()) - 1;
}

RewardStatus& TavexDailyRewardController::Slot(int day) {
  if (day < 1 || day > static_cast<int>(data_->RewardStatus.size())) {
    throw std::out_of_range(fmt::format("No daily reward day {}", day));
  }
  return data_->RewardStatus[day - 1];
}

RewardStatus TavexDailyRewardController::GetDateRewardStatus(int day) const {
  // The cast only reuses the range check of Slot; the status is returned by value and nothing is
  // written.
  return const_cast<TavexDailyRewardController*>(this)->Slot(day);
}

void TavexDailyRewardController::UnlockDailyReward(int day) { Slot(day) = RewardStatus::Unlocked; }

void TavexDailyRewardController::ClaimAllAvailableReward(const DayToView& dayToView,
                                                         const std::string& claimSoundKey) {
  auto& slots = data_->RewardStatus;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] != RewardStatus::Unlocked) continue;
    const int day = static_cast<int>(i) + 1;
    // Looked up before the day is marked, so a failure keeps the day claimable.
    const TavexDailyRewardRecord& row = blueprint_->GetDataById(day);
    const auto cell = dayToView.find(row.Day);
    // Throwing here ends the whole call: earlier days stay claimed and granted, later ones stay
    // unlocked.
    if (cell == dayToView.end()) {
      throw std::out_of_range(fmt::format("No daily reward cell for day {}", row.Day));
    }
    // Marked before the grants, so the day no longer counts as claimable while its rewards are
    // being handed out.
    slots[i] = RewardStatus::Claimed;
    for (const TavexRewardRecord& reward : row.Reward.Values()) {
      inventory_->AddGenericReward(reward.RewardId, reward.RewardValue, cell->second, claimSoundKey)
          .Forget();
    }
  }
}

int TavexDailyRewardController::FindFirstLockedDayIndex() const {
  const auto& slots = data_->RewardStatus;
  const auto it = std::ranges::find(slots, RewardStatus::Locked);
  return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

void TavexDailyRewardController::InitRewardStatus(platform::DateTime currentTime) {
  // Replaces the old slots entirely, so a changed row count in the table takes effect with the new
  // cycle.
  data_->RewardStatus.assign(blueprint_->Count(), RewardStatus::Locked);
  if (!data_->RewardStatus.empty()) data_->RewardStatus[0] = RewardStatus::Unlocked;
  data_->LastRewardedDate = currentTime;
}

}  // namespace metagame

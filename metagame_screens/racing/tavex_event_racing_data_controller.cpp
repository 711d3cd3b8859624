/*
 * Keeps a race between the player and simulated opponents in stored data and works out its scores
 * on demand. The user-data signal gives a race without a start its start date, the first EndDate
 * call then fixes the end, and GetPlayerData creates racers as they are asked for.
 * SimulatePlayerScore moves the stored opponents according to the time since its last run. The
 * player's score is not simulated but read from the currency inventory.
 */
#include "metagame_screens/racing/tavex_event_racing_data_controller.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/data/user_data_loaded_signal.hpp"
#include "framework/utilities/region_helper.hpp"
#include "platform/device/application.hpp"
#include "platform/device/name_generator.hpp"
#include "platform/engine/prefab.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"

namespace metagame_screens {

// racingScoreMax_ is read through the member features_, because the parameter has been moved from
// by then; this needs features_ to be declared before it.
TavexEventRacingDataController::TavexEventRacingDataController(
    std::shared_ptr<TavexEventRacingData> data, std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<services::IRemoteConfig> remoteConfig,
    std::shared_ptr<metagame::GameFeaturesSetting> features,
    std::shared_ptr<platform::ISystemClock> clock,
    std::shared_ptr<framework::IDependencyContainer> container)
    : data_(std::move(data)),
      gameAssets_(std::move(gameAssets)),
      inventory_(std::move(inventory)),
      signalBus_(std::move(signalBus)),
      remoteConfig_(std::move(remoteConfig)),
      features_(std::move(features)),
      clock_(std::move(clock)),
      container_(std::move(container)),
      racingScoreMax_(features_->RacingConfig().RacingScoreMax) {}

TavexEventRacingDataController::~TavexEventRacingDataController() {
  // Without Initialize there is nothing to unsubscribe. After it, both callbacks hold this, so
  // they must be removed before the object goes.
  if (!subscribed_) return;
  signalBus_->TryUnsubscribe<services::RemoteConfigFetchedSucceededSignal>(this);
  signalBus_->TryUnsubscribe<framework::UserDataLoadedSignal>(this);
}

void TavexEventRacingDataController::Initialize() {
  signalBus_->Subscribe<services::RemoteConfigFetchedSucceededSignal>(
      this, [this] { OnRemoteConfigFetched(); });
  signalBus_->Subscribe<framework::UserDataLoadedSignal>(this, [this] { OnUserDataLoaded(); });
  subscribed_ = true;
}

void TavexEventRacingDataController::OnRemoteConfigFetched() {
  const int configured = Config().RacingScoreMax;
  const int remote =
      remoteConfig_->GetRemoteConfigIntValue(std::string(RacingEventMaxScoreKey), configured);
  // A maximum of 0 or less would divide the bars by zero or end the race at once.
  racingScoreMax_ = remote > 0 ? remote : configured;
}

void TavexEventRacingDataController::OnUserDataLoaded() {
  // MinValue marks a race that has no start yet. A stored start is kept, so loading the data again
  // does not restart the race.
  if (data_->startDate != platform::DateTime::MinValue()) return;
  // Three quarters of a day before today's midnight is 06:00 yesterday. lastRandomTime begins at
  // the same moment, so the first simulation credits opponents with the hours since then.
  data_->startDate = clock_->Now().Date().AddDays(-0.75);
  data_->lastRandomTime = data_->startDate;
}

int TavexEventRacingDataController::YourNewScore() {
  return inventory_->GetCurrencyValue(Config().RacingCurrency);
}

platform::DateTime TavexEventRacingDataController::EndDate() {
  if (data_->endDate == platform::DateTime::MinValue()) {
    // With a RacingDay of 7 the end falls between 5.5 and 7 days after the start. The result is
    // stored, so the start has to be set before the first call.
    data_->endDate = data_->startDate.AddDays(Config().RacingDay - Random().Range(0.0f, 1.5f));
  }
  return data_->endDate;
}

std::int64_t TavexEventRacingDataController::RemainSecond() const {
  // Does not fix the end itself, so EndDate must have run first. The result goes negative after
  // the end.
  return static_cast<std::int64_t>((data_->endDate - clock_->Now()).TotalSeconds());
}

float TavexEventRacingDataController::RacingMaxProgression() const {
  // Used as a fraction of the maximum score: 0.9 with a maximum of 1000 puts the opponents' target
  // at 900.
  return Config().RacingMaxProgressionPercent;
}

void TavexEventRacingDataController::AddScore(int index, int amount) {
  data_->playerIndexToData.at(index).Score += amount;
}

TavexRacingPlayerData& TavexEventRacingDataController::GetPlayerData(int index) {
  auto [entry, added] = data_->playerIndexToData.try_emplace(index);
  TavexRacingPlayerData& racer = entry->second;
  const auto& icons = Config().IconAddressableSet;
  if (added) {
    if (IsPlayer(index)) {
      racer.Name = "You";
      racer.CountryCode = framework::RegionHelper::GetCountryCodeByDeviceLang(
          *container_->Resolve<platform::device::IApplication>());
    } else {
      racer.Name =
          container_->Resolve<platform::device::INameGenerator>()->RandomName(Random().Range(1, 8));
      racer.CountryCode = CountryFlags().RandomCountryCode();
    }
  }
  // Outside the branch for new racers, so a stored racer without an icon gets one too, even one
  // left behind when an empty icon set made an earlier call throw.
  if (racer.IconAddressable.empty()) {
    if (icons.empty()) throw std::out_of_range("IconAddressableSet is empty");
    racer.IconAddressable = icons[Random().Range(0, static_cast<int>(icons.size()))];
  }
  // Overwritten at every call, so an AddScore on the player's entry lasts only until the next call
  // here.
  if (IsPlayer(index)) racer.Score = YourNewScore();
  return racer;
}

TavexEventRacingDataController::ScoreChanges TavexEventRacingDataController::SimulatePlayerScore() {
  ScoreChanges changes;
  const platform::DateTime now = clock_->Now();
  const platform::DateTime end = EndDate();
  const float target = RacingMaxProgression() * static_cast<float>(RacingScoreMax());
  for (auto& [index, racer] : data_->playerIndexToData) {
    if (IsPlayer(index)) continue;
    const int old = racer.Score;
    int added = 0;
    // Once the race is over the opponents stand still.
    if (now < end) {
      // A clock set back counts as no elapsed time instead of reversing the step.
      const double elapsed = std::max(0.0, (now - data_->lastRandomTime).TotalSeconds());
      // At least a second: the share of the gap never divides by zero.
      const double remaining = std::max(1.0, (end - now).TotalSeconds());
      const float gap = target - static_cast<float>(old);
      // Never past the target, in either direction (and always within the integers).
      const double bound = std::fabs(static_cast<double>(gap));
      // With a target of 900, a score of 300, 3600 s elapsed and 7200 s remaining, the step is
      // half the gap of 600, so 300; the random factor then makes it about 90 to 330. Near the end
      // the ratio can be huge, hence the clamp before the conversion to int.
      const int step =
          static_cast<int>(std::clamp(std::trunc(elapsed / remaining * gap), -bound, bound));
      const float r = Random().Range(0.3f, 1.1f);
      // The factor can exceed 1, so the bound is applied again: a step of 600 times 1.1 would
      // otherwise pass a gap of 600.
      added = std::clamp(static_cast<int>(r * static_cast<float>(step)), -static_cast<int>(bound),
                         static_cast<int>(bound));
    }
    racer.Score = old + added;
    changes.try_emplace(index, old, racer.Score);
  }
  // Moved forward on each run, so no stretch of time is credited twice.
  data_->lastRandomTime = now;
  return changes;
}

metagame::CountryFlags& TavexEventRacingDataController::CountryFlags() {
  if (!countryFlags_) {
    auto prefab = gameAssets_->ForceLoadAsset<platform::Prefab>(CountryFlagsPrefab);
    if (!prefab) throw std::runtime_error("CountryFlags could not be loaded");
    platform::GameObject& copy = container_->InstantiatePrefab(prefab->Root());
    countryFlags_ = copy.GetComponentInChildren<metagame::CountryFlags>(true);
    if (!countryFlags_) throw std::runtime_error("CountryFlags has no CountryFlags");
  }
  return *countryFlags_;
}

platform::IRandom& TavexEventRacingDataController::Random() {
  if (!random_) random_ = container_->Resolve<platform::IRandom>();
  return *random_;
}

}  // namespace metagame_screens

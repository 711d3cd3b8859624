#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/assets/i_game_assets.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame/ui/flags/country_flags.hpp"
#include "metagame_screens/racing/tavex_event_racing_data.hpp"
#include "platform/core/ordered_map.hpp"
#include "platform/core/random.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"
#include "services/remote_config/i_remote_config.hpp"

namespace metagame_screens {

// The racing event: the player's score is the balance of the racing currency, four simulated
// opponents close in on a share of the maximum score as the end date nears. The random source,
// the name generator and the device are taken from the container when first needed (a racer is
// made or the end is fixed), so the controller starts with the game without them.
class TavexEventRacingDataController final : public metagame::ITavexControllerData,
                                             public framework::IInitializable {
 public:
  static constexpr std::string_view RacingEventMaxScoreKey = "racing_event_max_score";
  static constexpr int TotalRacingPlayer = TavexEventRacingData::TotalRacingPlayer;
  static constexpr std::string_view CountryFlagsPrefab = "CountryFlags";

  using Dependencies =
      platform::di::Deps<TavexEventRacingData, framework::IGameAssets,
                         metagame::TavexInventoryDataController, framework::SignalBus,
                         services::IRemoteConfig, metagame::GameFeaturesSetting,
                         platform::ISystemClock, framework::IDependencyContainer>;
  using Interfaces = platform::di::Types<metagame::ITavexControllerData, framework::IInitializable>;
  // Racer index -> (score before, score after).
  using ScoreChanges = platform::OrderedMap<int, std::pair<int, int>>;

  TavexEventRacingDataController(std::shared_ptr<TavexEventRacingData> data,
                                 std::shared_ptr<framework::IGameAssets> gameAssets,
                                 std::shared_ptr<metagame::TavexInventoryDataController> inventory,
                                 std::shared_ptr<framework::SignalBus> signalBus,
                                 std::shared_ptr<services::IRemoteConfig> remoteConfig,
                                 std::shared_ptr<metagame::GameFeaturesSetting> features,
                                 std::shared_ptr<platform::ISystemClock> clock,
                                 std::shared_ptr<framework::IDependencyContainer> container);
  ~TavexEventRacingDataController() override;

  // Follows every remote-config fetch; a new player's race starts once the records are live.
  void Initialize() override;

  // The configured maximum until remote values arrive, then the remote "racing_event_max_score"
  // (a value of 0 or less is ignored).
  int RacingScoreMax() const { return racingScoreMax_; }
  int YourOldShowScore() const { return data_->YourOldShowScore; }
  void UpdateUserOldShowScore() { data_->YourOldShowScore = YourNewScore(); }
  int YourNewScore();
  int YourIndex() const { return data_->yourIndex; }
  bool IsPlayer(int index) const { return index == data_->yourIndex; }
  // Fixed on its first read: the start plus the race's days less up to a day and a half.
  platform::DateTime EndDate();
  // Whole seconds from now to the stored end, truncated toward zero.
  std::int64_t RemainSecond() const;
  float RacingMaxProgression() const;
  // A racer without entry throws std::out_of_range.
  void AddScore(int index, int amount);
  // The racer, made when missing; the player's score is always the racing balance.
  TavexRacingPlayerData& GetPlayerData(int index);
  // Advances every stored opponent toward the maximum progression and stores the new scores.
  ScoreChanges SimulatePlayerScore();
  bool RacingEventComplete() { return YourNewScore() >= RacingScoreMax(); }
  metagame::CountryFlags& CountryFlags();
  metagame::CountryFlags::Sprite GetCountryFlagSprite(std::string_view countryCode) {
    return CountryFlags().GetFlag(countryCode);
  }

 private:
  const metagame::GameEventRacingConfig& Config() const { return features_->RacingConfig(); }
  platform::IRandom& Random();
  void OnRemoteConfigFetched();
  void OnUserDataLoaded();

  std::shared_ptr<TavexEventRacingData> data_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<services::IRemoteConfig> remoteConfig_;
  std::shared_ptr<metagame::GameFeaturesSetting> features_;
  std::shared_ptr<platform::ISystemClock> clock_;
  std::shared_ptr<framework::IDependencyContainer> container_;
  std::shared_ptr<platform::IRandom> random_;
  platform::Ref<metagame::CountryFlags> countryFlags_;
  int racingScoreMax_;
  bool subscribed_ = false;
};

}  // namespace metagame_screens

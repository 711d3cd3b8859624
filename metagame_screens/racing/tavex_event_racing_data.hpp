#pragma once

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "metagame_screens/racing/tavex_racing_player_data.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/ordered_map.hpp"
#include "platform/core/random.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame_screens {

class TavexEventRacingDataController;

// The racing event of this player, stored as "LD-TavexEventRacingData". Times are local.
class TavexEventRacingData final : public framework::ILocalData, public metagame::ITavexLocalData {
 public:
  static constexpr int TotalRacingPlayer = 5;

  // A new player's race: the player's index drawn from a freshly seeded generator, no end date.
  // Its start (06:00 of the day before the first launch) is set by the controller once the
  // records are live, from the clock it is given.
  void Init() override {
    platform::SeededRandom random;
    yourIndex = random.Range(0, TotalRacingPlayer);
    endDate = platform::DateTime::MinValue();
    playerIndexToData.clear();
  }
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexEventRacingDataController>();
  }

  platform::DateTime startDate;
  // The minimum value until the end is fixed on its first read.
  platform::DateTime endDate;
  platform::DateTime lastRandomTime;
  int YourOldShowScore = 0;
  int yourIndex = 0;
  platform::OrderedMap<int, TavexRacingPlayerData> playerIndexToData;
};
REFLECT(TavexEventRacingData, startDate, endDate, lastRandomTime, YourOldShowScore, yourIndex,
        playerIndexToData);

}  // namespace metagame_screens

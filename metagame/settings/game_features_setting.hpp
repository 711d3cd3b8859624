#pragma once

#include <string>
#include <string_view>

#include "metagame/settings/daily_reward_config.hpp"
#include "metagame/settings/game_event_racing_config.hpp"
#include "metagame/settings/iap_config.hpp"
#include "metagame/settings/no_internet_config.hpp"
#include "metagame/settings/quest_system_config.hpp"
#include "metagame/settings/rate_us_config.hpp"
#include "metagame/settings/vantor_cheat_active_type.hpp"
#include "metagame/settings/vibration_preset_type.hpp"
#include "platform/core/reflect.hpp"

namespace metagame {

// The meta-game's feature settings asset (JSON at ResourcePath among the app's resources): the
// feature switches, six sub-configurations and the click feedback. Only read at run time. The
// members' initial values are a new asset's defaults.
class GameFeaturesSetting {
 public:
  static constexpr std::string_view ResourcePath = "GameConfigs/GameFeaturesSetting";

  bool enableRacingEvent = false;
  GameEventRacingConfig racingConfig;
  bool enableDailyReward = false;
  metagame::DailyRewardConfig dailyRewardConfig;
  bool enableNoInternet = false;
  metagame::NoInternetConfig noInternetConfig;
  bool enableIAP = false;
  metagame::IAPConfig iapConfig;
  bool enableRateUs = false;
  metagame::RateUsConfig rateUsConfig;
  bool enableNotification = false;
  bool enableBadgeNotify = false;
  bool enableQuestSystem = false;
  metagame::QuestSystemConfig questSystemConfig;
  // The main scene sets up the home screen itself.
  bool enableInitHomeScreenManually = true;
  // False: the bottom bar and the banner never show together.
  bool showBottomBarWithBanner = false;
  // Played on every button click; None plays nothing.
  VibrationPresetType vibrationPresetType = VibrationPresetType::Selection;
  // Played on every button click; empty plays nothing.
  std::string clickButtonSound = "click_button";
  bool enableScaleAnimationOnCLicked = true;
  bool enableFirebaseAuth = false;
  bool enableDailyQueueReward = false;
  VantorCheatActiveType cheatActiveBy = VantorCheatActiveType::DrawTripleCircle;

  const GameEventRacingConfig& RacingConfig() const { return racingConfig; }
  const metagame::DailyRewardConfig& DailyRewardConfig() const { return dailyRewardConfig; }
  const metagame::NoInternetConfig& NoInternetConfig() const { return noInternetConfig; }
  const metagame::IAPConfig& IAPConfig() const { return iapConfig; }
  const metagame::RateUsConfig& RateUsConfig() const { return rateUsConfig; }
  const metagame::QuestSystemConfig& QuestSystemConfig() const { return questSystemConfig; }
};
REFLECT(GameFeaturesSetting, enableRacingEvent, racingConfig, enableDailyReward, dailyRewardConfig,
        enableNoInternet, noInternetConfig, enableIAP, iapConfig, enableRateUs, rateUsConfig,
        enableNotification, enableBadgeNotify, enableQuestSystem, questSystemConfig,
        enableInitHomeScreenManually, showBottomBarWithBanner, vibrationPresetType,
        clickButtonSound, enableScaleAnimationOnCLicked, enableFirebaseAuth, enableDailyQueueReward,
        cheatActiveBy);

}  // namespace metagame

/*
 * Checks the settings asset as the game receives it, by resolving it from a container that reads a
 * resource folder. One test compares the shipped asset with a default-constructed object, one
 * reads a sub-configuration straight from JSON text, and one resolves from a folder without the
 * asset and expects an error.
 */
#include "metagame/settings/game_features_setting.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/di/kovix_extensions.hpp"
#include "platform/core/json.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/storage/resources.hpp"

namespace metagame {
namespace {

// Builds a new container per call, so the singleton setting is not shared between tests and each
// can name its own resource folder.
std::shared_ptr<GameFeaturesSetting> Resolve(const std::string& resources) {
  platform::di::ContainerBuilder builder;
  builder.RegisterInstance(std::make_shared<platform::storage::Resources>(resources));
  framework::KovixExtensions::RegisterResource<GameFeaturesSetting>(
      builder, std::string(GameFeaturesSetting::ResourcePath), platform::di::Lifetime::Singleton);
  return builder.Build()->Resolve<GameFeaturesSetting>();
}

TEST(GameFeaturesSetting, TheShippedAssetHoldsEverySubConfigurationWithItsDefaults) {
  const auto setting = Resolve(BRAMBLET_TESTDATA_DIR "/../content/Resources");
  const GameFeaturesSetting fresh;
  // Every member is authored, with a new asset's values unless the game chose otherwise.
  const platform::Json shipped = platform::ToJson(*setting);
  // Comparing as JSON covers every reflected member at once. A changed default must therefore be
  // matched in the asset, or listed below as a deliberate difference.
  platform::Json expected = platform::ToJson(fresh);
  expected["racingConfig"]["RacingCurrency"] = "Coin";
  expected["iapConfig"]["removeAdsProductId"] = "com.bramblet.removeads";
  EXPECT_EQ(shipped, expected);
  EXPECT_EQ(setting->DailyRewardConfig().dailyRewardAdPlacementId, "DailyReward");
  EXPECT_EQ(setting->NoInternetConfig().DelayToCheck, 30);
  EXPECT_EQ(setting->vibrationPresetType, VibrationPresetType::Selection);
  EXPECT_EQ(setting->cheatActiveBy, VantorCheatActiveType::DrawTripleCircle);
  EXPECT_EQ(setting->clickButtonSound, "click_button");
}

TEST(GameFeaturesSetting, SerializableMapsReadFromTheirKeyAndValueArrays) {
  // Keys and values pair up by position: 2 goes with true and 5 with false. The strategy is stored
  // as its number, 2 being Custom.
  const auto config = platform::DeserializeJson<DailyRewardConfig>(
      R"({"preReceiveConfig":{"keys":[2,5],"values":[true,false]},"preReceiveDailyRewardStrategy":2})");
  EXPECT_EQ(config.preReceiveDailyRewardStrategy, PreReceiveDailyRewardStrategy::Custom);
  EXPECT_TRUE(config.preReceiveConfig.at(2));
  EXPECT_FALSE(config.preReceiveConfig.at(5));
  // A member missing from the JSON keeps its initial value.
  EXPECT_EQ(config.notificationId, "daily_reward");
}

TEST(GameFeaturesSetting, AMissingAssetFailsWithItsPath) {
  try {
    // The error must surface while resolving; returning normally reaches FAIL, and an exception
    // not derived from runtime_error is not caught here and fails the test too.
    Resolve(BRAMBLET_TESTDATA_DIR "/testdata/NoResources");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "GameConfigs/GameFeaturesSetting not found");
  }
}

}  // namespace
}  // namespace metagame

/*
 * Tests the small controllers that each wrap one stored record: settings, tutorial steps, owned
 * packs, repeated rewards, launch count and ad counters. Each test builds its own MetaCoreScope,
 * acts through the controller and then often reads the record itself, so it also pins what would
 * be stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/controllers/tavex_controllers.hpp"
#include "metagame/testing/meta_core_scope.hpp"

namespace metagame {
namespace {

TEST(SmallRecordControllers, SoundAndMusicSwitchBetweenOffAndFullOnAndVibrationFlips) {
  testing::MetaCoreScope world;
  auto settings = world.Get<TavexSettingDataController>();
  auto sound = world.Get<framework::SoundSetting>();
  // Starts between off and full, so the two switches show that 0.4 goes to 0 and that the way back
  // leads to 1, not to 0.4.
  sound->SoundValue.SetValue(0.4f);
  settings->SetSoundOnOff();
  EXPECT_EQ(sound->SoundValue.Value(), 0.0f);
  EXPECT_FALSE(settings->IsSoundOn());
  settings->SetSoundOnOff();
  EXPECT_EQ(sound->SoundValue.Value(), 1.0f);
  settings->SetMusicOnOff();
  EXPECT_FALSE(settings->IsMusicOn());
  EXPECT_TRUE(settings->IsVibrationOn());
  settings->SetVibrationOnOff();
  EXPECT_FALSE(world.Get<TavexUserSettingData>()->IsVibrationEnable);
}

TEST(SmallRecordControllers, CompletingAStepCompletesItsPreviousStepsDepthFirst) {
  testing::MetaCoreScope world;
  auto ftue = world.Get<TavexFTUEDataController>();
  ftue->CompleteStep("B");  // B needs A and C; C needs A again
  // A step is recorded before its previous steps, hence B first; A is already finished when C asks
  // for it again, so it appears once.
  EXPECT_EQ(world.Get<TavexFTUEData>()->FinishedStep, (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_TRUE(ftue->IsFinishedStep("C"));
  EXPECT_THROW(ftue->CompleteStep("missing"), tables::InvalidDataException);
  EXPECT_FALSE(ftue->IsFinishedStep("missing"));
}

TEST(SmallRecordControllers, PacksAreOwnedOnceAndRepeatedRewardsAddUp) {
  testing::MetaCoreScope world;
  auto packs = world.Get<TavexIAPOwnerPackControllerData>();
  packs->AddPack("starter");
  packs->AddPack("starter");
  EXPECT_EQ(world.Get<TavexIAPOwnerPackData>()->OwnedPacks, (std::vector<std::string>{"starter"}));

  auto rewards = world.Get<TavexRewardDataController>();
  auto first = std::make_shared<TavexRewardItemData>(10, 1, "FlyingCoin");
  rewards->AddRepeatedReward(
      "starter",
      {{"Coin", first}, {"Gem", std::make_shared<TavexRewardItemData>(5, 0, "FlyingGem")}});
  const platform::DateTime stamped = world.clock->Now();
  world.clock->Advance(platform::TimeSpan::FromHours(2));
  rewards->AddRepeatedReward("starter",
                             {{"Coin", std::make_shared<TavexRewardItemData>(5, 1, "")}});
  const auto& pack = world.Get<TavexRewardData>()->PackIdToIdToRewardData.at("starter");
  // Gem was passed with 0 as its second argument and is not kept, which leaves Coin alone.
  ASSERT_EQ(pack.size(), 1u);
  EXPECT_EQ(pack.at("Coin"), first);
  // The second grant adds to the object already held, 10 + 5 = 15, and leaves its receive time at
  // the first grant although two hours have passed.
  EXPECT_EQ(first->RewardValue, 15);
  EXPECT_EQ(first->LastTimeReceive, stamped);
}

TEST(SmallRecordControllers, TheLaunchCountIncludesTheCurrentLaunch) {
  testing::MetaCoreScope world;
  TavexGameSessionData stored;
  stored.OpenTime = 2;
  stored.FirstInstallDate = platform::DateTime(2025, 5, 6);
  // Must be stored before LoadUserData, which brings in the count of 2 that the launch then raises
  // to 3.
  world.prefs->SetString("LD-TavexGameSessionData", platform::SerializeJson(stored));
  world.Initialize();
  world.LoadUserData();
  auto session = world.Get<TavexGameSessionDataController>();
  EXPECT_EQ(session->OpenTime(), 3);
  EXPECT_EQ(world.Get<TavexGameSessionData>()->FirstInstallDate, stored.FirstInstallDate);

  // A second world without a stored record: the count starts from 0 and the install date comes
  // from the clock.
  testing::MetaCoreScope newPlayer;
  newPlayer.Initialize();
  newPlayer.LoadUserData();
  EXPECT_EQ(newPlayer.Get<TavexGameSessionDataController>()->OpenTime(), 1);
  EXPECT_EQ(newPlayer.Get<TavexGameSessionData>()->FirstInstallDate, newPlayer.clock->Now());
}

TEST(SmallRecordControllers, AdCountersCountEachStartedAd) {
  testing::MetaCoreScope world;
  auto ads = world.Get<TavexAdsController>();
  ads->UpdateWatchedRewardedAds();
  ads->UpdateWatchedRewardedAds();
  ads->UpdateWatchedInterstitialAds();
  EXPECT_EQ(ads->WatchRewardedAds(), 2);
  EXPECT_EQ(world.Get<TavexAdsData>()->WatchedInterstitialAds, 1);
}

}  // namespace
}  // namespace metagame

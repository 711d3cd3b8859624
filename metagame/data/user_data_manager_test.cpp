/*
 * Checks that a load copies what the preferences hold into the record instances the container has
 * already handed out, so controllers built on them see the new values. Each test writes JSON under
 * an "LD-" key, runs the load and counts UserDataLoadedSignal. The second test damages one record
 * to show that another one still loads.
 */
#include "metagame/data/user_data_manager.hpp"

#include <gtest/gtest.h>

#include <string>

#include "framework/data/base_handle_user_data_services.hpp"
#include "metagame/testing/meta_core_scope.hpp"

namespace metagame {
namespace {

TEST(UserDataManager, CopiesStoredRecordsIntoTheInstancesTheControllersHold) {
  testing::MetaCoreScope world;
  TavexAdsData stored;
  stored.WatchedRewardedAds = 7;
  world.prefs->SetString("LD-TavexAdsData", platform::SerializeJson(stored));
  const auto live = world.Get<TavexAdsData>();
  int loaded = 0;
  world.bus->Subscribe<framework::UserDataLoadedSignal>(&loaded, [&] { ++loaded; });

  auto load = world.Get<UserDataManager>()->LoadUserData();
  EXPECT_FALSE(load.IsCompleted());  // a frame first
  world.loop.Step(platform::TestLoop::kFrame);
  load.Result();

  EXPECT_EQ(loaded, 1);
  // Same pointer as before the load: values are copied in and the object is not replaced, so
  // pointers taken earlier stay current.
  EXPECT_EQ(world.Get<TavexAdsData>(), live);
  EXPECT_EQ(world.Get<TavexAdsController>()->WatchRewardedAds(), 7);
  // The store now caches the live instances: what the controllers change is what is saved.
  world.Get<TavexAdsController>()->UpdateWatchedRewardedAds();
  world.Get<TavexLevelDataController>()->SelectLevel(4);
  // 7 from the store plus one more ad gives 8. It is read back from the preferences, so the
  // controller's change was saved without a save call here.
  EXPECT_EQ(platform::DeserializeJson<TavexAdsData>(world.prefs->GetString("LD-TavexAdsData"))
                .WatchedRewardedAds,
            8);
  auto& cache = dynamic_cast<framework::BaseHandleUserDataServices&>(
                    *world.Get<framework::IHandleUserDataServices>())
                    .UserDataCache();
  EXPECT_EQ(cache.at("LD-TavexUserLevelData").data, world.Get<TavexUserLevelData>());
  EXPECT_EQ(cache.size(), 11u);  // ten records and the volumes
}

TEST(UserDataManager, ACorruptRecordFallsBackToItsDefaultsWithoutBlockingTheOthers) {
  testing::MetaCoreScope world;
  // JSON cut off in the middle of a value, so it cannot be parsed.
  world.prefs->SetString("LD-TavexUserLevelData", "{\"CurrentLevel\": tr");
  TavexCommonData stored;
  stored.IsFirstTimeOpenGame = false;
  world.prefs->SetString("LD-TavexCommonData", platform::SerializeJson(stored));
  int loaded = 0;
  world.bus->Subscribe<framework::UserDataLoadedSignal>(&loaded, [&] { ++loaded; });
  world.LoadUserData();
  EXPECT_EQ(loaded, 1);
  // 1 is the default level, as nothing of the damaged record is used.
  EXPECT_EQ(world.Get<TavexUserLevelData>()->CurrentLevel, 1);
  EXPECT_FALSE(world.Get<TavexCommonData>()->IsFirstTimeOpenGame);
  // The unreadable text is kept unchanged under a second key.
  EXPECT_EQ(world.prefs->GetString("LD-TavexUserLevelData.backup"), "{\"CurrentLevel\": tr");
}

}  // namespace
}  // namespace metagame

/*
 * Checks the ad settings from lookup to live update: interned placements, the choice of an ad unit
 * id, the two-array dictionary format, the game's own content and the configs that follow remote
 * fetches. The config tests share a fixture with a signal bus, a fake remote and a key table, and
 * drive updates by firing the fetch signal themselves. The content test reads the real settings
 * asset, so it can fail after a change of content without any change of code.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/json.hpp"
#include "services/ads/settings/ad_placement.hpp"
#include "services/ads/settings/ad_placement_helper.hpp"
#include "services/ads/settings/ad_services_config.hpp"
#include "services/ads/settings/misc_config.hpp"
#include "services/ads/settings/third_parties_config.hpp"
#include "services/testing/fake_remote_config.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

// Interning is checked by address: two lookups of one name have to give the same object, while a
// placement constructed directly is a separate object that only compares equal.
TEST(AdPlacement, IsInternedByNameAndTheEmptyNameIsTheDefault) {
  EXPECT_EQ(&AdPlacement::PlacementWithName(""), &AdPlacement::Default());
  EXPECT_EQ(&AdPlacement::PlacementWithName("BtnExit"), &AdPlacement::PlacementWithName("BtnExit"));
  EXPECT_EQ(&AdPlacement::PlacementWithName("Home_Screen"), &AdPlacement::HomeScreen());
  EXPECT_EQ(AdPlacement::PlacementWithName("BtnExit"), AdPlacement("BtnExit"));
  EXPECT_FALSE(AdPlacement::Default() == AdPlacement::Startup());
}

TEST(AdPlacementHelper, NamedPlacementsTakeOnlyTheirOwnIds) {
  Dictionary_AdPlacement_AdId custom;
  custom.insert_or_assign(AdPlacement("Home_Screen"), AdId("", "home-id"));
  // White space only: the map has the key, but the id trims to nothing, so the lookup has to fail.
  custom.insert_or_assign(AdPlacement("BtnShop"), AdId("", "  "));
  const AdId defaultId("", "  default-id ");
  const AdId emptyId;
  struct Case {
    const char* place;
    const AdId* defaultId;
    const Dictionary_AdPlacement_AdId* custom;
    bool found;
    const char* id;
  };
  const Case cases[] = {
      {"", &defaultId, &custom, true, "default-id"},  // trimmed
      {"", &emptyId, &custom, false, ""},
      {"", nullptr, &custom, false, ""},
      {"BtnExit", &defaultId, &custom, false, ""},  // no fallback to the default id
      {"BtnShop", &defaultId, &custom, false, ""},  // an empty custom id is no id
      {"Home_Screen", &defaultId, &custom, true, "home-id"},
      {"Home_Screen", &defaultId, nullptr, false, ""},
  };
  for (const auto& c : cases) {
    // Starts with leftover text, so a failed lookup has to clear the id and not just return false.
    std::string id = "stale";
    EXPECT_EQ(AdPlacementHelper::TryGetPlacementId(c.place, c.defaultId, c.custom, id), c.found)
        << c.place;
    EXPECT_EQ(id, c.id) << c.place;
  }
  EXPECT_EQ(AdPlacementHelper::FindIdForPlacement(&custom, AdPlacement::HomeScreen()), "home-id");
}

TEST(SerializableDictionary, RebuildsFromEqualArraysOnly) {
  using Dictionary = SerializableDictionary<std::string, int>;
  // Goes through the JsonAdapter, so each case runs both the reading of the arrays and
  // OnAfterDeserialize.
  auto read = [](const char* text) {
    return platform::FromJson<Dictionary>(platform::ParseJson(text));
  };
  Dictionary ok = read(R"({"keys": ["a", "b", "a"], "values": [1, 2, 3]})");
  EXPECT_EQ(ok.size(), 2u);
  EXPECT_EQ(ok.at("a"), 3);  // a repeated key keeps the last value
  EXPECT_FALSE(ok.keys);

  // Two keys against one value: OnAfterDeserialize returns early, so no entry is made and both
  // arrays stay as they were read.
  Dictionary mismatched = read(R"({"keys": ["a", "b"], "values": [1]})");
  EXPECT_TRUE(mismatched.empty());
  ASSERT_TRUE(mismatched.keys && mismatched.values);
  EXPECT_EQ(mismatched.keys->size(), 2u);
  EXPECT_TRUE(read(R"({"keys": ["a"]})").empty());

  // Overwriting "a" keeps its first position, so it is written before "b" and with the value 3.
  // The arrays dropped after reading are rebuilt on a copy.
  EXPECT_EQ(platform::DumpJson(platform::ToJson(ok)), R"({"keys":["a","b"],"values":[3,2]})");
}

TEST(ThirdPartiesConfig, TheGameContentListsEveryPlacementWithAUnitId) {
  auto config = ThirdPartiesConfig::Load(
      platform::storage::Resources(BRAMBLET_TESTDATA_DIR "/../content/Resources"));
  const AdSettings& settings = config->AdSettings();
  EXPECT_TRUE(settings.autoRequestATT);
  EXPECT_EQ(settings.BannerPosition(), BannerAdsPosition::Bottom);
  EXPECT_EQ(settings.IntersInsteadAoaResumePlacement(), "inter_aoa");
  const AppLovinSettings& max = settings.AppLovin();
  EXPECT_FALSE(max.SDKKey().empty());
  // The default id cannot satisfy these checks, since a named placement takes only its own entry;
  // each name listed here must be in the custom map.
  for (const char* place :
       {"BtnExit", "BtnShop", "BtnDecor", "BtnSkin", "BtnItem", "ShowItem", "inter_aoa"}) {
    std::string id;
    EXPECT_TRUE(AdPlacementHelper::TryGetPlacementId(place, &max.DefaultInterstitialAdId(),
                                                     &max.CustomInterstitialAdIds(), id))
        << place;
  }
  for (const char* place : {"BtnClaimReward", "BtnOption", "GetItReward", "skip_level", "replay",
                            "x2_reward", "Lose_Continue", "unlock", "Suggest", "Collection"}) {
    std::string id;
    EXPECT_TRUE(AdPlacementHelper::TryGetPlacementId(place, &max.DefaultRewardedAdId(),
                                                     &max.CustomRewardedAdIds(), id))
        << place;
  }
  const AdMobSettings& admob = settings.AdMob();
  // Id() trims, so an id authored as spaces alone fails here too.
  for (const AdId* id : {&admob.DefaultBannerAdId(), &admob.DefaultInterstitialAdId(),
                         &admob.DefaultRewardedAdId(), &admob.AOAAdId(), &max.DefaultAOAAdId()}) {
    EXPECT_FALSE(id->Id().empty());
  }
  // Defaults when the asset is absent.
  auto none = ThirdPartiesConfig::Load(platform::storage::Resources(BRAMBLET_TESTDATA_DIR));
  EXPECT_TRUE(none->AdSettings().AppLovin().IsAdaptiveBanner());
  EXPECT_EQ(none->AdSettings().BannerLoadStrategy(), BannerLoadStrategy::AfterLoading);
}

// Members are built in the order they are declared, so the bus, the remote and the table exist by
// the time config takes them. The fetch signal is declared while the container is being built,
// ahead of the subscription.
class AdServicesConfigTest : public ::testing::Test {
 protected:
  AdServicesConfigTest()
      : signals([](platform::di::ContainerBuilder& builder) {
          framework::SignalBusKovix::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);
        }) {
    // The config has only stored its pointers at this point; the table is enabled before a test
    // calls Initialize, which reads through it.
    table->OnEnable();
  }

  testing::SignalScope signals;
  std::shared_ptr<testing::FakeRemoteConfig> remote = std::make_shared<testing::FakeRemoteConfig>();
  std::shared_ptr<RemoteConfigSetting> table = std::make_shared<RemoteConfigSetting>();
  AdServicesConfig config{signals.bus, remote, table};
};

TEST_F(AdServicesConfigTest, DefaultsAtStartUpAndTheMasterSwitchTurnsEveryFormatOff) {
  // With nothing fetched, Initialize has to yield the default values.
  remote->fetched = false;
  config.Initialize();
  EXPECT_TRUE(config.EnableAds() && config.EnableBannerAd() && config.EnableAOAAd());
  EXPECT_EQ(config.IntervalLoadAds(), 5);
  EXPECT_FLOAT_EQ(config.AOALoadingThreshold(), 5);
  EXPECT_EQ(config.AOAStartSession(), 2);
  EXPECT_EQ(config.InterstitialAdInterval(), 15);
  EXPECT_TRUE(config.UseAoaAdmob());
  EXPECT_FALSE(config.EnableCollapsibleBanner());
  EXPECT_EQ(config.RewardedAdFreePlacements(), std::vector<std::string>{""});

  remote->fetched = true;
  // The banner key is on to show that the master switch overrides it, "abc" is no integer, and the
  // rewarded list has an empty entry and a trailing space that must both survive.
  remote->values = {{"enable_ads", "false"},
                    {"enable_banner_ad", "true"},
                    {"interval_load_ads", "abc"},
                    {"aoa_loading_threshold", "2.5"},
                    {"Rewared_ad_free_placements", "a,,b "},
                    {"interstitial_ad_active_placements", "BtnExit"}};
  // The checks that follow rely on the handler having run by the time Fire returns.
  signals.bus->Fire(RemoteConfigFetchedSucceededSignal{remote.get()});
  EXPECT_FALSE(config.EnableAds());
  EXPECT_FALSE(config.EnableBannerAd() || config.EnableInterstitialAd() ||
               config.EnableRewardedAd() || config.EnableAOAAd() || config.EnableMRECAd() ||
               config.EnableNativeAd() || config.EnableRewardedInterstitialAd());
  EXPECT_EQ(config.IntervalLoadAds(), 5);  // unreadable: the default
  EXPECT_FLOAT_EQ(config.AOALoadingThreshold(), 2.5f);
  EXPECT_EQ(config.RewardedAdFreePlacements(), (std::vector<std::string>{"a", "", "b "}));
  EXPECT_EQ(config.InterstitialAdActivePlacements(), std::vector<std::string>{"BtnExit"});

  config.Dispose();
  // If the handler were still subscribed, the next signal would bring in this 9; staying at 5
  // shows that Dispose removed it.
  remote->values["interval_load_ads"] = "9";
  signals.bus->Fire(RemoteConfigFetchedSucceededSignal{remote.get()});
  EXPECT_EQ(config.IntervalLoadAds(), 5);
  config.Dispose();  // a second dispose is harmless
}

TEST_F(AdServicesConfigTest, MiscConfigNotesTheFirstFetch) {
  MiscConfig misc(signals.bus, remote, table);
  misc.Dispose();  // before Initialize: nothing to remove
  misc.Initialize();
  // Initialize only subscribes, so the flag waits for a signal.
  EXPECT_FALSE(misc.IsFetchSucceeded());
  signals.bus->Fire(RemoteConfigFetchedSucceededSignal{remote.get()});
  EXPECT_TRUE(misc.IsFetchSucceeded());
}

}  // namespace
}  // namespace services

/*
 * Checks the key table, the helpers that read through it and the number parsing below them. The
 * tables come from test assets, and a fake provider with settable values stands in for the remote
 * side, so no loop or SDK is needed.
 */
#include "services/remote_config/remote_config_setting.hpp"

#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "services/remote_config/invariant_number.hpp"
#include "services/remote_config/remote_config_helpers.hpp"
#include "services/testing/fake_remote_config.hpp"

namespace services {
namespace {

// Reads the asset anew on each call, so rows added by one test are not seen by another.
std::shared_ptr<RemoteConfigSetting> LoadTable() {
  return RemoteConfigSetting::Load(
      platform::storage::Resources(BRAMBLET_TESTDATA_DIR "/remote_config/testdata/Resources"));
}

TEST(RemoteConfigSetting, FillsTheAdKeysAndKeepsAuthoredEntries) {
  auto table = LoadTable();
  const auto& ads = table->AdsRemoteConfigs();
  // One authored ad row plus the 26 built-in keys it does not cover; the authored row comes first
  // because defaults are appended after it.
  ASSERT_EQ(ads.size(), 27u);
  EXPECT_EQ(ads[0].key, "interstitial_ad_interval");
  EXPECT_EQ(ads[0].defaultValue.Id(), "30");
  EXPECT_EQ(ads[0].mapping.Id(), "inter_interval");  // trimmed
  EXPECT_EQ(ads[1].key, "enable_banner_ad");
  EXPECT_EQ(ads[1].mapping.Id(), "enable_banner_ad");
  // Reads the iOS field directly, to show that a built-in default fills that side whichever one
  // Id() picks.
  EXPECT_EQ(ads[1].defaultValue.mIosId, "true");
  EXPECT_EQ(ads.back().key, "collapsible_banner_expand_on_refresh_enabled");

  table->OnEnable();  // idempotent
  EXPECT_EQ(table->AdsRemoteConfigs().size(), 27u);
  EXPECT_FALSE(table->TryAddAddsConfig("enable_ads", "false"));
  EXPECT_TRUE(table->TryAddAddsConfig("shared_key", "x"));  // only the ads list is searched

  // An absent asset is an empty table with the ad keys.
  auto empty = RemoteConfigSetting::Load(platform::storage::Resources(BRAMBLET_TESTDATA_DIR));
  EXPECT_EQ(empty->AdsRemoteConfigs().size(), 27u);
  EXPECT_EQ(empty->GetRemoteConfig("Rewared_ad_free_placements")->defaultValue.Id(), "");
}

TEST(RemoteConfigSetting, LooksKeysUpInAdsThenMiscThenGame) {
  auto table = LoadTable();
  // The ads list of a freshly loaded table lacks this key, so the search goes on and finds the
  // misc row.
  EXPECT_EQ(table->GetRemoteConfig("shared_key")->mapping.Id(), "misc_shared");
  platform::ConsoleCapture capture;
  EXPECT_EQ(table->GetRemoteConfig("missing"), nullptr);
  EXPECT_TRUE(capture.Contains(
      "RemoteConfigSetting.GetRemoteConfig: Cannot find remote config with key: missing"));
}

TEST(RemoteConfigHelpers, ReadByRemoteNameWithTheParsedDefault) {
  auto table = LoadTable();
  testing::FakeRemoteConfig remote;
  // The fake holds no value yet, so 30 is the row's default text, parsed.
  EXPECT_EQ(RemoteConfigHelpers::GetIntRemoteValue(remote, *table, "interstitial_ad_interval"), 30);
  // Stored under the remote name; the 45 read next shows that the helper translates the table key.
  remote.values["inter_interval"] = "45";
  EXPECT_EQ(RemoteConfigHelpers::GetIntRemoteValue(remote, *table, "interstitial_ad_interval"), 45);
  EXPECT_FLOAT_EQ(
      RemoteConfigHelpers::GetFloatRemoteValue(remote, *table, "racing_event_max_score"), 2.5f);
  EXPECT_EQ(RemoteConfigHelpers::GetStringRemoteValue(remote, *table, "shared_key"), "abc");

  platform::ConsoleCapture capture;
  // This row's default text is "abc", as the string read above shows. It parses as no int, bool or
  // float, so each typed read falls to 0 or false and logs its own error.
  EXPECT_EQ(RemoteConfigHelpers::GetIntRemoteValue(remote, *table, "shared_key"), 0);
  EXPECT_TRUE(capture.Contains("Can not parse int value from remote config key: shared_key"));
  EXPECT_FALSE(RemoteConfigHelpers::GetBoolRemoteValue(remote, *table, "shared_key"));
  EXPECT_TRUE(capture.Contains("Can not parse bool value from remote config key: shared_key"));
  EXPECT_EQ(RemoteConfigHelpers::GetFloatRemoteValue(remote, *table, "shared_key"), 0);
  EXPECT_TRUE(capture.Contains("Can not parse float value from remote config key: shared_key"));
}

TEST(InvariantNumber, ParsesWithTheInvariantCultureOnly) {
  EXPECT_EQ(InvariantNumber::TryParseInt32(" 42 "), 42);
  EXPECT_EQ(InvariantNumber::TryParseInt32("+7"), 7);
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int literal.
  EXPECT_EQ(InvariantNumber::TryParseInt32("-2147483648"), -2147483647 - 1);
  // "2147483648" is one above the largest value; "1,000" and "0x10" start with a valid digit but
  // leave text unread.
  for (const char* bad : {"", "abc", "1.5", "2147483648", "1,000", "+-1", "0x10"}) {
    EXPECT_EQ(InvariantNumber::TryParseInt32(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(InvariantNumber::TryParseFloat("2.5"), 2.5f);
  EXPECT_EQ(InvariantNumber::TryParseFloat("-1e2"), -100.0f);
  // "inf" and "nan" are stopped by the finite check, "1e99" by the range of float.
  for (const char* bad : {"", "2,5", "abc", "inf", "nan", "1e99"}) {
    EXPECT_EQ(InvariantNumber::TryParseFloat(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(InvariantNumber::TryParseBool("TRUE"), true);
  EXPECT_EQ(InvariantNumber::TryParseBool(" False "), false);
  EXPECT_EQ(InvariantNumber::TryParseBool("yes"), std::nullopt);
  EXPECT_EQ(InvariantNumber::ToText(2.5f), "2.5");
}

}  // namespace
}  // namespace services

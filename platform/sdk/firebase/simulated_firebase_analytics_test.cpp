/*
 * Checks that the simulated analytics writes each call as one JSON line and keeps the same calls
 * in its journal, and that the journal still works without a data folder. The first test reads the
 * file back from a scratch folder, so it follows typed parameters from the caller to the disk.
 */
#include "platform/sdk/firebase/simulated_firebase_analytics.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/testing/scratch_dir.hpp"

namespace platform::sdk::firebase {
namespace {

using ::testing::ElementsAre;

TEST(SimulatedFirebaseAnalytics, CallsAreAppendedAsJsonLinesWithTypedParameters) {
  TestLoop loop;
  ScratchDir dir;
  SimulationSettings settings;
  settings.dataDir = dir.Path();
  SimulatedFirebaseAnalytics analytics(settings, loop);

  // Moves the loop's time to 1.0, so the recorded time checked below differs from a zero default.
  loop.RunFor(1.0);
  analytics.SetUserId("user-7");
  analytics.SetUserProperty("device_locale", "English");
  analytics.LogEvent("game_launched");
  analytics.LogEvent("heartbeat", Parameter("count", 2));
  // Covers the parameter kinds: int and int64 both become integers, the float is widened to
  // double, and the literal becomes a text.
  analytics.LogEvent("level_start",
                     {{"level", 3}, {"gold", std::int64_t{10}}, {"speed", 1.5f}, {"mode", "easy"}});

  const auto lines = dir.Lines("analytics/firebase.jsonl");
  ASSERT_EQ(lines.size(), 5u);
  std::vector<Json> records;
  for (const auto& line : lines) records.push_back(Json::parse(line));
  EXPECT_EQ(records[0]["call"], "SetUserId");
  EXPECT_EQ(records[0]["user_id"], "user-7");
  EXPECT_DOUBLE_EQ(records[0]["time"].get<double>(), 1.0);
  EXPECT_EQ(records[1]["name"], "device_locale");
  EXPECT_EQ(records[1]["value"], "English");
  EXPECT_EQ(records[2]["name"], "game_launched");
  EXPECT_EQ(records[3]["parameters"]["count"], 2);
  const Json& parameters = records[4]["parameters"];
  EXPECT_TRUE(parameters["level"].is_number_integer());
  EXPECT_TRUE(parameters["gold"].is_number_integer());
  EXPECT_TRUE(parameters["speed"].is_number_float());
  EXPECT_DOUBLE_EQ(parameters["speed"].get<double>(), 1.5);
  EXPECT_EQ(parameters["mode"], "easy");
  std::vector<std::string> order;
  // The order given must survive; sorted keys would start with "gold".
  for (const auto& [key, value] : parameters.items()) order.push_back(key);
  EXPECT_THAT(order, ElementsAre("level", "gold", "speed", "mode"));

  EXPECT_THAT(analytics.Journal().Names(),
              ElementsAre("SetUserId", "SetUserProperty", "LogEvent", "LogEvent", "LogEvent"));
  // Index 4 is the fifth call, level_start: the journal must hold what was parsed back from the
  // file.
  EXPECT_EQ(analytics.Journal().Calls()[4].args["parameters"], parameters);
}

TEST(SimulatedFirebaseAnalytics, WithoutADataFolderNothingIsWritten) {
  TestLoop loop;
  // These settings name no data folder, so the log path is empty, yet the call is still journaled.
  SimulatedFirebaseAnalytics analytics{SimulationSettings{}, loop};
  analytics.LogEvent("game_launched");
  EXPECT_TRUE(analytics.LogPath().empty());
  EXPECT_EQ(analytics.Journal().Names().size(), 1u);
}

}  // namespace
}  // namespace platform::sdk::firebase

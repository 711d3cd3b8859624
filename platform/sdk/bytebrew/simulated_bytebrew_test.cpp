/*
 * Runs the simulated SDK on a test loop, so that time passes only when a test steps it, and
 * compares what callers see with what was recorded. The tests cover the path from initialisation
 * to remote values, the two ways initialisation can stay out, and the JSON types written to the
 * log. Where the log is checked, a scratch folder stands in for the data folder.
 */
#include "platform/sdk/bytebrew/simulated_bytebrew.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/testing/scratch_dir.hpp"

namespace platform::sdk::bytebrew {
namespace {

using ::testing::ElementsAre;

SimulationSettings Settings(const ScratchDir& dir) {
  SimulationSettings settings;
  settings.dataDir = dir.Path();
  return settings;
}

TEST(SimulatedByteBrew, InitialisesThenDeliversTheDataFolderValuesWithAnUpdate) {
  TestLoop loop;
  ScratchDir dir;
  ConsoleCapture console;
  dir.Write("bytebrew_remote_config.json", R"({"racing_event_max_score": 120})");
  SimulatedByteBrew bytebrew(Settings(dir), loop);
  std::vector<std::string> updates;
  // The listener reads the value during the event with a different default, so "100" in the list
  // would mean the event came before the values were stored.
  bytebrew.RemoteConfigsUpdated().Add(
      [&] { updates.push_back(bytebrew.GetRemoteConfigForKey("racing_event_max_score", "100")); });

  bytebrew.InitializeByteBrew("bb-app-id", "bb-secret-key");
  EXPECT_FALSE(bytebrew.IsByteBrewInitialized());
  ASSERT_TRUE(loop.RunUntil([&] { return bytebrew.IsByteBrewInitialized(); }));
  ASSERT_TRUE(loop.RunUntil([&] { return !updates.empty(); }));
  // The file holds the number 120, and the getter hands it out as text.
  EXPECT_THAT(updates, ElementsAre("120"));
  EXPECT_EQ(bytebrew.GetRemoteConfigForKey("absent", "True"), "True");

  // Publishing does not depend on the fetch, and a text that is no number is passed on unchanged.
  bytebrew.PublishRemoteValues({{"racing_event_max_score", "abc"}});
  EXPECT_EQ(updates.size(), 1u);  // never inside the call
  loop.Step(TestLoop::kFrame);
  EXPECT_THAT(updates, ElementsAre("120", "abc"));

  const auto init = bytebrew.Journal().Named("InitializeByteBrew").at(0).args;
  EXPECT_EQ(init["app_id"], "<redacted>");
  EXPECT_EQ(init["sdk_key"], "<redacted>");
  EXPECT_FALSE(console.Contains("bb-secret-key"));
}

TEST(SimulatedByteBrew, WithoutKeysOrWhenScriptedSoItNeverInitialises) {
  TestLoop loop;
  ConsoleCapture console;
  SimulatedByteBrew missingKey{SimulationSettings{}, loop};
  missingKey.InitializeByteBrew("bb-app-id", "");
  SimulatedByteBrew silent{SimulationSettings{}, loop};
  // This has to come before InitializeByteBrew, which reads the scripted time when it is called.
  silent.ScriptInitialization(std::nullopt);
  silent.InitializeByteBrew("bb-app-id", "bb-key");
  int updates = 0;
  silent.RemoteConfigsUpdated().Add([&] { ++updates; });
  // Long enough for a wrongly started timer to show up in the checks below.
  loop.RunFor(30.0);
  EXPECT_FALSE(missingKey.IsByteBrewInitialized());
  EXPECT_FALSE(silent.IsByteBrewInitialized());
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(console.Contains("needs an app id and an SDK key"));
}

TEST(SimulatedByteBrew, EventsAndTypedUserAttributesAreAppended) {
  TestLoop loop;
  ScratchDir dir;
  SimulatedByteBrew bytebrew(Settings(dir), loop);
  // A value without text must stay in the record as null instead of being left out.
  bytebrew.NewCustomEvent("level_start", {{"level", "3"}, {"mode", std::nullopt}});
  bytebrew.NewCustomEvent("heartbeat");
  bytebrew.SetCustomUserDataAttribute("user_id", std::string("user-1"));
  bytebrew.SetCustomUserDataAttribute("level", 3);
  // A whole value given as a double has to remain a floating-point number in the log, where the 3
  // above is an integer.
  bytebrew.SetCustomUserDataAttribute("spent", 2.0);
  bytebrew.SetCustomUserDataAttribute("vip", true);

  const auto lines = dir.Lines("analytics/bytebrew.jsonl");
  // Two events and four attributes make six lines, readable without a loop step or an
  // initialisation.
  ASSERT_EQ(lines.size(), 6u);
  const Json event = Json::parse(lines[0]);
  EXPECT_EQ(event["call"], "NewCustomEvent");
  EXPECT_EQ(event["values"]["level"], "3");
  EXPECT_TRUE(event["values"]["mode"].is_null());
  EXPECT_EQ(Json::parse(lines[1])["name"], "heartbeat");
  EXPECT_TRUE(Json::parse(lines[2])["value"].is_string());
  EXPECT_TRUE(Json::parse(lines[3])["value"].is_number_integer());
  EXPECT_TRUE(Json::parse(lines[4])["value"].is_number_float());
  EXPECT_TRUE(Json::parse(lines[5])["value"].is_boolean());
}

}  // namespace
}  // namespace platform::sdk::bytebrew

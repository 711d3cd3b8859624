/*
 * Checks what the simulated AppsFlyer records and when it counts as started. One test runs a full
 * session against a scratch folder and reads back both the journal and the file; the other makes
 * the set-up calls in the wrong order or with an empty key. Console output is captured so that
 * messages can be searched.
 */
#include "platform/sdk/appsflyer/simulated_appsflyer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/testing/scratch_dir.hpp"

namespace platform::sdk::appsflyer {
namespace {

using ::testing::ElementsAre;

TEST(SimulatedAppsFlyer, ReportsAreRecordedInOrderAndAppendedWithoutTheDevKey) {
  TestLoop loop;
  ScratchDir dir;
  ConsoleCapture console;
  SimulationSettings settings;
  settings.dataDir = dir.Path();
  SimulatedAppsFlyer appsflyer(settings, loop);

  appsflyer.InitSdk("af-secret-dev-key", "com.bramblet.pets");
  appsflyer.StartSdk();
  EXPECT_TRUE(appsflyer.IsStarted());
  appsflyer.SetCustomerUserId("user-1");
  // The nullopt value must reach the file as a JSON null, not be left out; it is checked below.
  appsflyer.SetAdditionalData({{"level", "3"}, {"device_country", std::nullopt}});
  appsflyer.SendEvent("af_level_achieved", {{"af_level", "3"}});
  appsflyer.LogAdRevenue({"AdMob", MediationNetwork::GoogleAdMob, "EUR", 0.0015},
                         {{"ad_unit", "inter-unit"}, {"ad_type", "INTER"}, {"af_quantity", "1"}});

  EXPECT_THAT(appsflyer.Journal().Names(),
              ElementsAre("InitSdk", "StartSdk", "SetCustomerUserId", "SetAdditionalData",
                          "SendEvent", "LogAdRevenue"));
  const auto lines = dir.Lines("analytics/appsflyer.jsonl");
  ASSERT_EQ(lines.size(), 4u);  // what was reported, not the set-up
  const Json data = Json::parse(lines[1]);
  EXPECT_EQ(data["data"]["level"], "3");
  EXPECT_TRUE(data["data"]["device_country"].is_null());
  const Json event = Json::parse(lines[2]);
  EXPECT_EQ(event["call"], "SendEvent");
  EXPECT_EQ(event["name"], "af_level_achieved");
  EXPECT_EQ(event["values"]["af_level"], "3");
  const Json revenue = Json::parse(lines[3]);
  EXPECT_EQ(revenue["monetization_network"], "AdMob");
  EXPECT_EQ(revenue["mediation_network"], 1);
  EXPECT_EQ(revenue["currency"], "EUR");
  EXPECT_DOUBLE_EQ(revenue["revenue"].get<double>(), 0.0015);
  EXPECT_EQ(revenue["parameters"]["ad_type"], "INTER");

  // Joins the whole log file and the arguments of each journaled call, so one search shows that
  // the key reached neither.
  std::ostringstream everything;
  everything << std::ifstream(appsflyer.LogPath()).rdbuf();
  for (const auto& call : appsflyer.Journal().Calls()) everything << call.args.dump();
  EXPECT_EQ(everything.str().find("af-secret-dev-key"), std::string::npos);
  EXPECT_EQ(appsflyer.Journal().Calls()[0].args["dev_key"], "<redacted>");
  EXPECT_FALSE(console.Contains("af-secret-dev-key"));
}

TEST(SimulatedAppsFlyer, StartsOnlyAfterAnInitialisationWithAKey) {
  TestLoop loop;
  ConsoleCapture console;
  SimulatedAppsFlyer appsflyer{SimulationSettings{}, loop};
  // Too early: without a successful InitSdk the call leaves the SDK stopped.
  appsflyer.StartSdk();
  EXPECT_FALSE(appsflyer.IsStarted());
  // An empty key is refused even with a valid app id, so the StartSdk that follows is refused as
  // well.
  appsflyer.InitSdk("", "com.bramblet.pets");
  appsflyer.StartSdk();
  EXPECT_FALSE(appsflyer.IsStarted());
  EXPECT_TRUE(console.Contains("InitSdk needs a dev key"));
}

}  // namespace
}  // namespace platform::sdk::appsflyer

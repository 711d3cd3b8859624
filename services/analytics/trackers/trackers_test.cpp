/*
 * Drives the Firebase, AppsFlyer and ByteBrew trackers together against simulated SDKs and checks
 * what each SDK was asked to do. A test adjusts the configs, then calls Start, which sends the
 * launch event and initialises the trackers; after that it tracks events through AnalyticServices,
 * and the trackers hear of them over one shared bus. Each simulated SDK keeps a journal of its
 * calls, and refusals show in the captured console. As start-up leaves calls of its own, several
 * tests note a journal's length and look only at what follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/random.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/sdk/appsflyer/simulated_appsflyer.hpp"
#include "platform/sdk/bytebrew/simulated_bytebrew.hpp"
#include "platform/sdk/firebase/simulated_firebase_analytics.hpp"
#include "services/analytics/analytic_services.hpp"
#include "services/analytics/common_events.hpp"
#include "services/analytics/trackers/appsflyer_tracker.hpp"
#include "services/analytics/trackers/byte_brew_tracker.hpp"
#include "services/analytics/trackers/firebase_analytic_tracker.hpp"
#include "services/analytics/trackers/firebase_extension.hpp"
#include "services/testing/memory_player_prefs.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

// Two members, so the event carries several parameters; it is sent as level_start unless a tracker
// renames it.
struct LevelStart final : Event<LevelStart> {
  int level = 0;
  int gold = 0;
};
REFLECT(LevelStart, level, gold);

// Shows that a float is still a floating-point number when it reaches the SDK.
struct Measured final : Event<Measured> {
  float ratio = 0;
};
REFLECT(Measured, ratio);

// Carries a free text, used to exceed the parameter length limit.
struct Described final : Event<Described> {
  std::string text;
};
REFLECT(Described, text);

using platform::sdk::Json;
using platform::sdk::SdkCall;

// Each tracker has its own customization, so a rename or filter for one service leaves the others
// alone. Member order matters: the loop and settings come before the SDKs built from them, and the
// bus, configs and SDKs before the trackers.
class TrackersTest : public ::testing::Test {
 protected:
  TrackersTest()
      : signals([](platform::di::ContainerBuilder& builder) {
          framework::SignalBusKovix::DeclareSignal<EventTrackedSignal>(builder);
          framework::SignalBusKovix::DeclareSignal<SetUserIdSignal>(builder);
        }) {
    // With these keys all the trackers can start; one test clears this one to keep AppsFlyer idle.
    config->appsflyerDevKeyAndroid = "dev-key";
    config->SetAppsflyerAppId("com.bramblet.game");
    config->byteBrewAppIdAndroid = "bb-app";
    config->byteBrewSDKKeyAndroid = "bb-key";
    // The keys cover event class names and member names alike: LevelStart goes out as
    // af_level_start and its level as af_level, while gold has no entry and keeps its name.
    appsflyerCustomization->CustomEventKeys = {{"LevelStart", "af_level_start"},
                                               {"level", "af_level"}};
    // Firebase filters by exclusion, on the event's type.
    firebaseCustomization->IgnoreEvents = {platform::TypeIdOf<Heartbeat>()};
    // ByteBrew filters by inclusion, and the entry is the name as sent, level_start, not the class
    // name.
    byteBrewCustomization->IncludeEvents = {"level_start"};
  }

  // Called by each test rather than by the constructor, so that a test can change the configs
  // first. Preferences in memory, a manual clock and a fixed random seed keep the runs repeatable.
  void Start() {
    auto prefs = std::make_shared<testing::MemoryPlayerPrefs>();
    auto clock = std::make_shared<platform::ManualSystemClock>();
    auto deviceInfo =
        std::make_shared<DeviceInfo>(prefs, clock, std::make_shared<platform::SeededRandom>(1));
    analytics = std::make_shared<AnalyticServices>(
        deviceInfo, signals.bus, std::make_shared<platform::device::DesktopApplication>(), clock);
    // As at start-up: the analytics bridge starts the service, then the trackers initialise.
    analytics->Start();
    for (auto* tracker : std::initializer_list<BaseTracker*>{&firebase, &appsflyer, &byteBrew}) {
      tracker->Initialize();
    }
    // Tracker set-up is asynchronous, so one frame is run to let it get done before the test
    // tracks anything.
    loop.Step(platform::TestLoop::kFrame);
  }

  // The calls named `name` made after the first `skip` of them.
  static std::vector<SdkCall> After(const platform::sdk::CallJournal& journal, const char* name,
                                    std::size_t skip) {
    // This is a copy, so erasing from it leaves the journal whole. The skip must not exceed the
    // number of calls, which holds for a count taken earlier from the same journal: with 3 calls
    // and a skip of 2, the third remains.
    auto calls = journal.Named(name);
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(skip));
    return calls;
  }

  static std::vector<std::string> EventNames(const std::vector<SdkCall>& calls) {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.args["name"].get<std::string>());
    return names;
  }

  platform::TestLoop loop;
  platform::ConsoleCapture capture;
  testing::SignalScope signals;
  platform::sdk::SimulationSettings settings;
  std::shared_ptr<AnalyticConfig> config = std::make_shared<AnalyticConfig>();
  std::shared_ptr<AnalyticsEventCustomizationConfig> firebaseCustomization =
      std::make_shared<AnalyticsEventCustomizationConfig>();
  std::shared_ptr<AnalyticsEventCustomizationConfig> appsflyerCustomization =
      std::make_shared<AnalyticsEventCustomizationConfig>();
  std::shared_ptr<AnalyticsEventCustomizationConfig> byteBrewCustomization =
      std::make_shared<AnalyticsEventCustomizationConfig>();
  std::shared_ptr<platform::sdk::firebase::SimulatedFirebaseAnalytics> firebaseSdk =
      std::make_shared<platform::sdk::firebase::SimulatedFirebaseAnalytics>(settings, loop);
  std::shared_ptr<platform::sdk::appsflyer::SimulatedAppsFlyer> appsflyerSdk =
      std::make_shared<platform::sdk::appsflyer::SimulatedAppsFlyer>(settings, loop);
  std::shared_ptr<platform::sdk::bytebrew::SimulatedByteBrew> byteBrewSdk =
      std::make_shared<platform::sdk::bytebrew::SimulatedByteBrew>(settings, loop);
  FirebaseAnalyticTracker firebase{signals.bus, config, firebaseCustomization, firebaseSdk};
  AppsflyerTracker appsflyer{std::make_shared<framework::LogService>(), signals.bus, config,
                             appsflyerCustomization, appsflyerSdk};
  ByteBrewTracker byteBrew{signals.bus, config, byteBrewCustomization, byteBrewSdk};
  std::shared_ptr<AnalyticServices> analytics;
};

TEST_F(TrackersTest, EachTrackerNamesAndFiltersForItsOwnService) {
  Start();
  // The journal's address tells which SDK it belongs to, and so which call name to look for.
  for (auto* journal : {&firebaseSdk->Journal(), &appsflyerSdk->Journal()}) {
    ASSERT_FALSE(journal->Named(journal == &firebaseSdk->Journal() ? "LogEvent" : "SendEvent")
                     .empty());  // the launch event reached both
  }
  // Counted after start-up, so the launch event stays out of the comparisons below.
  const std::size_t firebaseBefore = firebaseSdk->Journal().Named("LogEvent").size();
  const std::size_t appsflyerBefore = appsflyerSdk->Journal().Named("SendEvent").size();

  LevelStart level;
  level.level = 3;
  level.gold = 50;
  analytics->Track(level);
  analytics->Track(Heartbeat{});
  // A custom event's name is sent as given, not turned into snake_case.
  analytics->Track(CustomEvent("GameLoadingTime", EventData{{"timeMilis", std::int64_t{120}}}));
  // The hyphen breaks Firebase's naming rules, which AppsFlyer does not apply.
  analytics->Track(CustomEvent("bad-name", EventData{}));
  IapTransactionDidFail failed;
  failed.OfferSku = "pack_1";
  failed.ErrorMessage = "cancelled";
  analytics->Track(failed);

  const auto firebaseEvents = After(firebaseSdk->Journal(), "LogEvent", firebaseBefore);
  // Three of the five tracked events remain: Heartbeat is on the ignore list and bad-name fails
  // the name check.
  EXPECT_EQ(EventNames(firebaseEvents), (std::vector<std::string>{"level_start", "GameLoadingTime",
                                                                  "iap_transaction_did_fail"}));
  EXPECT_EQ(firebaseEvents[0].args["parameters"], Json::parse(R"({"level": 3, "gold": 50})"));
  EXPECT_EQ(firebaseEvents[1].args["parameters"], Json::parse(R"({"timeMilis": 120})"));
  EXPECT_EQ(firebaseEvents[2].args["parameters"],
            Json::parse(R"({"error_message": "cancelled", "offer_sku": "pack_1"})"));
  EXPECT_TRUE(
      capture.Contains("Firebase: Event name error: bad-name Name contains special characters"));

  const auto appsflyerEvents = After(appsflyerSdk->Journal(), "SendEvent", appsflyerBefore);
  // All five arrive, as no filter is set for AppsFlyer, and only the event with a custom key is
  // renamed.
  EXPECT_EQ(EventNames(appsflyerEvents),
            (std::vector<std::string>{"af_level_start", "heartbeat", "GameLoadingTime", "bad-name",
                                      "iap_transaction_did_fail"}));
  // AppsFlyer gets its values as texts, so 3 becomes "3".
  EXPECT_EQ(appsflyerEvents[0].args["values"], Json::parse(R"({"af_level": "3", "gold": "50"})"));
  // An event without members sends an empty object, not null.
  EXPECT_EQ(appsflyerEvents[1].args["values"], Json::object());

  // No earlier count is needed: the include list keeps the launch event out as well.
  EXPECT_EQ(EventNames(byteBrewSdk->Journal().Named("NewCustomEvent")),
            std::vector<std::string>{"level_start"});
  EXPECT_TRUE(capture.Contains("ByteBrew: OnEvent - level_start - {\"level\":3,\"gold\":50}"));
}

TEST_F(TrackersTest, UserPropertiesAndTheUserIdReachEveryService) {
  Start();
  // The test has tracked nothing yet, so these calls stem from start-up alone.
  const auto properties = firebaseSdk->Journal().Named("SetUserProperty");
  ASSERT_FALSE(properties.empty());
  bool sawLocale = false;
  for (const auto& call : properties) {
    // As JSON the value would carry quotes and differ from English. If the property is sent more
    // than once, the last call decides.
    if (call.args["name"] == "device_locale") sawLocale = call.args["value"] == "English";
  }
  EXPECT_TRUE(sawLocale);  // a text is sent as it is, not as JSON
  const auto additional = appsflyerSdk->Journal().Named("SetAdditionalData");
  // AppsFlyer takes the properties together in one call, where Firebase gets one call for each.
  ASSERT_EQ(additional.size(), 1u);
  // The values are texts here too, and a bool is written False, not JSON's false.
  EXPECT_EQ(additional[0].args["data"]["game_is_testflight"], "False");
  EXPECT_EQ(additional[0].args["data"]["install_age"], "0");

  std::vector<std::string> attributes;
  for (const auto& call : byteBrewSdk->Journal().Named("SetCustomUserDataAttribute")) {
    attributes.push_back(call.args["key"].get<std::string>());
  }
  for (const char* key : {"game_is_testflight", "install_age", "install_timestamp", "install_id"}) {
    // Only the presence of the key is checked; the message names the one that is absent.
    EXPECT_NE(std::find(attributes.begin(), attributes.end(), key), attributes.end()) << key;
  }

  analytics->UserProperties().Set("UserId", std::string("player-7"));
  // Set announces the change to its handlers before it returns, so the id is there without a
  // tracked event or another frame.
  EXPECT_EQ(firebaseSdk->Journal().Named("SetUserId").back().args["user_id"], "player-7");
  EXPECT_EQ(appsflyerSdk->Journal().Named("SetCustomerUserId").back().args["customer_user_id"],
            "player-7");
  // ByteBrew receives the id as a custom attribute, here the latest one set.
  EXPECT_EQ(byteBrewSdk->Journal().Named("SetCustomUserDataAttribute").back().args["value"],
            "player-7");
}

TEST_F(TrackersTest, FirebaseRefusesWhatItsNamingRulesRefuse) {
  // Exactly at the limit: 40 letters pass, and one more is too long.
  const std::string forty(40, 'a');
  struct Case {
    std::string name;
    const char* reason;
  };
  // The first failing check gives the reason, so an empty name counts as not starting with a
  // letter, and the reserved prefixes are reached only by names that are otherwise well formed.
  const Case cases[] = {{forty, "Valid"},
                        {forty + "a", "Name is too long"},
                        {"1level", "Name does not start with letter"},
                        {"", "Name does not start with letter"},
                        {"level-start", "Name contains special characters"},
                        {"firebase_level", "Name is reserved from google"},
                        {"google_x", "Name is reserved from google"},
                        {"ga_x", "Name is reserved from google"}};
  for (const auto& c : cases) EXPECT_EQ(FirebaseExtension::IsNameValid(c.name), c.reason) << c.name;

  Start();
  const std::size_t before = firebaseSdk->Journal().Named("LogEvent").size();
  Described longText;
  // At 300 characters against a limit of 100, this one value must hold back the whole event.
  longText.text = std::string(300, 'x');
  analytics->Track(longText);
  EXPECT_TRUE(After(firebaseSdk->Journal(), "LogEvent", before).empty());
  EXPECT_TRUE(capture.Contains("Parameter too long"));

  analytics->Track(CustomEvent("firebase_boot", EventData{}));
  EXPECT_TRUE(
      capture.Contains("Firebase: Event name error: firebase_boot Name is reserved from google"));
  // The event name is valid this time, but the space in the parameter name is not; the message
  // shows the entry as key and value.
  analytics->Track(CustomEvent("boot", EventData{{"bad key", 1}}));
  EXPECT_TRUE(
      capture.Contains("Parameter name error: [bad key, 1] Name contains special characters"));

  Measured measured;
  // 1.5 is exact in binary, so the float equals the double it is compared with.
  measured.ratio = 1.5f;
  analytics->Track(measured);
  const auto logged = After(firebaseSdk->Journal(), "LogEvent", before);
  // The count dates from before the three refused events, so a single call proves that none of
  // them got through.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_TRUE(logged[0].args["parameters"]["ratio"].is_number_float());
  EXPECT_EQ(logged[0].args["parameters"]["ratio"], 1.5);
}

TEST_F(TrackersTest, AppsflyerReportsPurchasesAndRevenueOnItsOwnRoads) {
  Start();
  const std::size_t before = appsflyerSdk->Journal().Named("SendEvent").size();
  IapTransactionDidSucceed purchase;
  purchase.OfferSku = "pack_1";
  purchase.CurrencyCode = "EUR";
  purchase.Price = 2.99;
  purchase.Receipt = R"({"Store":"GooglePlay","TransactionID":"t-1","Payload":"payload-text"})";
  // Tracked through a shared pointer so that the test can see the event changed in place: its
  // receipt is cut down to the payload.
  auto shared = std::make_shared<IapTransactionDidSucceed>(purchase);
  analytics->Track(shared);
  EXPECT_EQ(shared->Receipt, "payload-text");
  EXPECT_TRUE(capture.Contains("Wrong receipt parameter detected"));

  AdsRevenueEvent revenue;
  revenue.AdsRevenueSourceId = "admob_sdk";
  revenue.AdNetwork = "AdMob";
  revenue.AdUnit = "unit";
  revenue.AdFormat = "INTER";
  revenue.Currency = "USD";
  revenue.Revenue = 0.0015;
  analytics->Track(revenue);

  const auto sent = After(appsflyerSdk->Journal(), "SendEvent", before);
  // Two events were tracked but only the purchase uses SendEvent; the ad revenue goes through
  // LogAdRevenue.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].args["name"], "af_purchase");
  // Comparing the dumped text fixes the order of the keys as well as their values.
  EXPECT_EQ(
      sent[0].args["values"].dump(),
      R"({"af_currency":"EUR","af_price":"2.99","af_purchase":"2.99","af_revenue":"2.99","af_content_id":"pack_1"})");
  const auto paid = appsflyerSdk->Journal().Named("LogAdRevenue");
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].args["mediation_network"], 1);
  EXPECT_EQ(paid[0].args["monetization_network"], "AdMob");
  // The placement was not set and is sent as null rather than left out.
  EXPECT_EQ(
      paid[0].args["parameters"],
      Json::parse(R"({"ad_unit":"unit","ad_type":"INTER","placement":null,"af_quantity":"1"})"));

  // Unreadable receipts and receipts without every part stay as they are.
  for (const char* receipt :
       {"not json", R"({"Store":"GooglePlay","Payload":"p"})", "[1]", R"({"Price":1e999})"}) {
    // The second receipt lacks its TransactionID, and the number in the last is beyond the range
    // of a double.
    EXPECT_EQ(BaseTracker::CheckReceiptFormat(receipt), receipt);
  }
}

TEST_F(TrackersTest, AMissingDevKeyLeavesOnlyAppsflyerIdle) {
  // Must come before Start, since the key is needed during set-up.
  config->appsflyerDevKeyAndroid.clear();
  Start();
  EXPECT_TRUE(capture.Contains("Appsflyer can't be initialized, Appsflyer DevKey not found"));
  EXPECT_FALSE(appsflyerSdk->IsStarted());
  analytics->Track(LevelStart{});
  // Nothing is subtracted, so this covers the launch event too.
  EXPECT_TRUE(appsflyerSdk->Journal().Named("SendEvent").empty());
  EXPECT_EQ(EventNames(byteBrewSdk->Journal().Named("NewCustomEvent")),
            std::vector<std::string>{"level_start"});
}

TEST_F(TrackersTest, TwoMembersUnderOneNameDropTheEventForThatTrackerOnly) {
  // The fixture already maps level to af_level, so both members now claim the same key.
  appsflyerCustomization->CustomEventKeys["gold"] = "af_level";
  Start();
  const std::size_t before = appsflyerSdk->Journal().Named("SendEvent").size();
  analytics->Track(LevelStart{});
  // The event is dropped whole rather than sent with one of the two values.
  EXPECT_TRUE(After(appsflyerSdk->Journal(), "SendEvent", before).empty());
  EXPECT_TRUE(capture.Contains("An item with the same key has already been added. Key: af_level"));
  EXPECT_EQ(EventNames(byteBrewSdk->Journal().Named("NewCustomEvent")),
            std::vector<std::string>{"level_start"});
}

}  // namespace
}  // namespace services

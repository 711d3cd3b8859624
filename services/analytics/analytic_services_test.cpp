/*
 * Checks the analytics core from Track to the signal that trackers receive, along with the install
 * facts and the event and value model beneath it. The fixture runs the real service and DeviceInfo
 * over in-memory preferences, a hand-set clock and a test loop. Tests call Start, subscribe, step
 * the loop one frame to release the queue and then read the recorded deliveries. The last tests
 * need no fixture and exercise date parsing, member reflection and value formatting directly.
 */
#include "services/analytics/analytic_services.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/random.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/device/desktop_application.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/common_events.hpp"
#include "services/testing/memory_player_prefs.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

// One delivery as a tracker saw it, copied out because the service reuses its signal object for
// the next event.
struct Tracked {
  std::string name;
  std::optional<EventData> changed;
};

// Wires the service to controllable parts but neither starts it nor subscribes, so each test picks
// the order of those two steps.
class AnalyticServicesTest : public ::testing::Test {
 protected:
  AnalyticServicesTest()
      : signals([](platform::di::ContainerBuilder& builder) {
          // Declares the two signals that the service fires.
          framework::SignalBusKovix::DeclareSignal<EventTrackedSignal>(builder);
          framework::SignalBusKovix::DeclareSignal<SetUserIdSignal>(builder);
        }) {
    // The install date, timestamp and age expected below all derive from this instant.
    clock->SetNow(platform::DateTime(2026, 3, 4, 5, 6, 7, platform::DateTimeKind::Utc));
    platform::device::ApplicationSettings settings;
    settings.Language = platform::device::SystemLanguage::English;
    // Capitalised on purpose: the service lower-cases it, and the first test expects "store".
    settings.InstallMode = "Store";
    application = std::make_shared<platform::device::DesktopApplication>(settings);
    deviceInfo = std::make_shared<DeviceInfo>(prefs, clock, random);
    // Shares the bus, clock and device facts with the fixture, so a test can change or read them
    // behind the service.
    service = std::make_shared<AnalyticServices>(deviceInfo, signals.bus, application, clock);
  }

  // A tracker subscribing now, as one initialised after the analytics bridge would.
  void Subscribe() {
    signals.bus->Subscribe<EventTrackedSignal>(&tracked, [this](const EventTrackedSignal& s) {
      tracked.push_back({std::string(s.TrackedEvent->EventClassName()), s.ChangedProps});
    });
  }

  // Declared first and so destroyed last, after the service whose queued pass runs on it.
  platform::TestLoop loop;
  testing::SignalScope signals;
  // Stands for the installation: a second DeviceInfo over the same store behaves like a later
  // launch.
  std::shared_ptr<testing::MemoryPlayerPrefs> prefs =
      std::make_shared<testing::MemoryPlayerPrefs>();
  std::shared_ptr<platform::ManualSystemClock> clock =
      std::make_shared<platform::ManualSystemClock>();
  // A fixed seed makes the generated install id the same in each run.
  std::shared_ptr<platform::SeededRandom> random = std::make_shared<platform::SeededRandom>(7);
  std::shared_ptr<platform::device::DesktopApplication> application;
  std::shared_ptr<DeviceInfo> deviceInfo;
  std::shared_ptr<AnalyticServices> service;
  std::vector<Tracked> tracked;
};

// Start adds GameLaunched behind the two events already queued, and FocusIn joins before the frame
// pass, which gives the order Heartbeat, FocusOut, GameLaunched, FocusIn.
TEST_F(AnalyticServicesTest, EventsWaitForStartAndReachTrackersSubscribedInTheSameStartUpPass) {
  service->Track(Heartbeat{});
  service->Track(FocusOut{});
  service->Start();
  Subscribe();  // a tracker initialised after the bridge started the service
  service->Track(FocusIn{});
  // Start alone delivers nothing; the queue waits for the loop to step.
  EXPECT_TRUE(tracked.empty());

  loop.Step(platform::TestLoop::kFrame);
  ASSERT_EQ(tracked.size(), 4u);
  EXPECT_EQ(tracked[0].name, "Heartbeat");
  EXPECT_EQ(tracked[1].name, "FocusOut");
  EXPECT_EQ(tracked[2].name, "GameLaunched");
  EXPECT_EQ(tracked[3].name, "FocusIn");

  // The device and install facts ride on the first event; the next ones carry nothing.
  ASSERT_TRUE(tracked[0].changed);
  // The properties were filled in Start, after Heartbeat was tracked, yet they ride on it because
  // changes are attached at delivery.
  const EventData& props = *tracked[0].changed;
  EXPECT_EQ(props.at("device_locale"), EventValue(std::string("English")));
  EXPECT_EQ(props.at("device_model"), EventValue(std::string("Linux desktop")));
  EXPECT_EQ(props.at("platform_name"), EventValue(std::string("Android")));
  EXPECT_EQ(props.at("game_is_testflight"), EventValue(false));
  EXPECT_EQ(props.at("game_install_mode"), EventValue(std::string("store")));
  // Compared with the store, since the id is generated and has no literal to expect.
  EXPECT_EQ(props.at("install_id"), EventValue(prefs->GetString(DeviceInfo::InstallIdKey)));
  EXPECT_EQ(props.at("install_date"), EventValue(std::string("20260304")));
  // The clock has not moved since the install date was written, so the age is zero days.
  EXPECT_EQ(props.at("install_age"), EventValue(std::int32_t{0}));
  // The cast matters: the property holds a double, and values of different types never compare
  // equal.
  EXPECT_EQ(props.at("install_timestamp"),
            EventValue(static_cast<double>(
                platform::DateTime(2026, 3, 4, 5, 6, 7, platform::DateTimeKind::Utc)
                    .ToUnixTimeMilliseconds())));
  EXPECT_FALSE(props.contains("device_language"));  // facts that are none are not stored
  EXPECT_FALSE(tracked[1].changed);

  // Started: events pass straight through.
  service->Track(Heartbeat{});
  // Counted without stepping the loop, which shows that delivery now happens inside Track.
  EXPECT_EQ(tracked.size(), 5u);
  // Without the guard in Start a second GameLaunched would be tracked and the count below would be
  // six.
  service->Start();  // a second start does nothing
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(tracked.size(), 5u);
}

TEST_F(AnalyticServicesTest, ThePropertyChangeRidesOnTheNextEventOnly) {
  service->Start();
  Subscribe();
  loop.Step(platform::TestLoop::kFrame);
  // Drops the launch event, whose delivery has already emptied the changed set.
  tracked.clear();

  auto& properties = service->UserProperties();
  // The setters return whether the stored value changed, and an unchanged one does not enter the
  // changed set.
  EXPECT_FALSE(properties.SetDeviceLocale(std::string("English")));  // unchanged since Start
  EXPECT_TRUE(properties.Set("level", std::int32_t{3}));
  EXPECT_FALSE(properties.Set("level", std::int32_t{3}));
  EXPECT_TRUE(properties.Set("level", std::int64_t{3}));  // another type is another value
  service->Track(Heartbeat{});
  service->Track(Heartbeat{});
  ASSERT_EQ(tracked.size(), 2u);
  ASSERT_TRUE(tracked[0].changed);
  // Both accepted changes to "level" share one entry, which holds the latest value, the int64 3.
  EXPECT_EQ(tracked[0].changed->size(), 1u);
  EXPECT_EQ(tracked[0].changed->at("level"), EventValue(std::int64_t{3}));
  EXPECT_FALSE(tracked[1].changed);
}

// Both spellings reach one property, but the signal depends on the spelling used in the call.
TEST_F(AnalyticServicesTest, OnlyTheUserIdPropertyByItsOwnNameAnnouncesTheUserId) {
  std::vector<std::string> ids;
  signals.bus->Subscribe<SetUserIdSignal>(
      &ids, [&](const SetUserIdSignal& s) { ids.push_back(s.UserId); });
  service->Start();
  service->UserProperties().Set("UserId", std::string("abc"));
  service->UserProperties().Set("user_id", std::string("def"));
  EXPECT_EQ(ids, std::vector<std::string>{"abc"});
  // The second call did store its value, although it was not announced.
  EXPECT_EQ(service->UserProperties().UserId(), "def");
}

// The value is stored as an int32, so the text getter finds the wrong type, while Get with the
// matching type still reads 5.
TEST_F(AnalyticServicesTest, ReadingAPropertyByTheWrongTypeLogsAndGivesNothing) {
  platform::ConsoleCapture capture;
  service->UserProperties().Set("UserId", std::int32_t{5});
  EXPECT_EQ(service->UserProperties().UserId(), std::nullopt);
  EXPECT_TRUE(capture.Contains("attempted to get user_id by wrong type System.String"));
  EXPECT_EQ(service->UserProperties().Get<std::int32_t>("UserId"), 5);
}

TEST_F(AnalyticServicesTest, InstallFactsAreMadeOnceAndTheFirstLaunchIsReadOnce) {
  const std::string id = deviceInfo->InstallId();
  // A GUID in the 'D' form has 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(prefs->GetString(DeviceInfo::InstallDateKey), "03/04/2026 05:06:07");
  clock->Advance(platform::TimeSpan::FromDays(3));
  // Plays a launch three days later on the same installation.
  DeviceInfo again(prefs, clock, random);
  EXPECT_EQ(again.InstallId(), id);
  // The id already exists, so the later read leaves the date as it was.
  EXPECT_EQ(prefs->GetString(DeviceInfo::InstallDateKey), "03/04/2026 05:06:07");
  // The order of the reads counts: whichever object asks first gets true and sets the mark for
  // both.
  EXPECT_TRUE(deviceInfo->IsFirstLaunch());
  EXPECT_EQ(prefs->GetInt(DeviceInfo::FirstLaunchKey), 1);
  EXPECT_FALSE(again.IsFirstLaunch());

  service->Start();
  Subscribe();
  loop.Step(platform::TestLoop::kFrame);
  // Installed on 4 March with the clock now at 7 March, hence 3.
  EXPECT_EQ(tracked[0].changed->at("install_age"), EventValue(std::int32_t{3}));
}

TEST(DeviceInfoParse, ReadsTheStoredFormOnly) {
  // One-digit month, day and hour are accepted, though the stored form pads them.
  EXPECT_EQ(DeviceInfo::ParseInstallDate("3/4/2026 5:06:07"),
            platform::DateTime(2026, 3, 4, 5, 6, 7));
  // Refused for different reasons: "2026-03-04" has no slash after two digits, "03/04/2026" lacks
  // the time, " PM" trails the seconds, and month 13 and 30 February fail only when the date is
  // built.
  for (const char* text : {"", "2026-03-04 05:06:07", "13/04/2026 05:06:07", "03/04/2026",
                           "03/04/2026 05:06:07 PM", "02/30/2026 00:00:00"}) {
    EXPECT_EQ(DeviceInfo::ParseInstallDate(text), std::nullopt) << text;
  }
}

// OfferSku is inherited from IapEvent and therefore comes last, even though it is set first here.
TEST(EventModel, NameAndMembersComeFromTheClassInDeclarationOrder) {
  IapTransactionDidSucceed purchase;
  purchase.OfferSku = "pack_1";
  purchase.Receipt = "r";
  purchase.Price = 2.5;
  std::vector<std::string> names;
  std::vector<EventValue> values;
  purchase.ForEachMember([&](std::string_view name, EventValue value) {
    names.emplace_back(name);
    values.push_back(std::move(value));
  });
  EXPECT_EQ(purchase.EventClassName(), "IapTransactionDidSucceed");
  // CurrencyCode was never set but is still visited, so the indices below stay fixed.
  EXPECT_EQ(names, (std::vector<std::string>{"Receipt", "CurrencyCode", "Price", "OfferSku"}));
  EXPECT_EQ(values[2], EventValue(2.5));
  EXPECT_EQ(values[3], EventValue(std::string("pack_1")));

  AdsRevenueEvent revenue;
  std::vector<EventValue> revenueValues;
  revenue.ForEachMember([&](std::string_view, EventValue v) { revenueValues.push_back(v); });
  // Index 5 is Placement, the sixth name in the REFLECT list of AdsRevenueEvent.
  EXPECT_EQ(revenueValues[5], EventValue(std::monostate{}));  // no placement: none
  // The derived class reports its own name, not that of GameLaunched.
  EXPECT_EQ(SessionStarted().EventClassName(), "SessionStarted");
}

TEST(EventModel, ValuesHaveJsonAndInvariantTextForms) {
  struct Case {
    EventValue value;
    const char* json;
    std::optional<std::string> text;
  };
  // The two forms part where none is null in JSON but no text at all, where flags differ in case,
  // and where only JSON quotes and escapes texts. The shifted int64 lies beyond the 32-bit range.
  const Case cases[] = {
      {std::monostate{}, "null", std::nullopt},
      {true, "true", "True"},
      {std::int32_t{-3}, "-3", "-3"},
      {std::int64_t{1} << 40, "1099511627776", "1099511627776"},
      {1.5f, "1.5", "1.5"},
      {0.0015, "0.0015", "0.0015"},
      {std::string("a\"b"), "\"a\\\"b\"", "a\"b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EventValueJson(c.value), c.json);
    EXPECT_EQ(EventValueText(c.value), c.text);
  }
}

}  // namespace
}  // namespace services

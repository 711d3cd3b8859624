/*
 * Runs the racing controller in the project's container with a fixed clock, a scripted random
 * source and a remote config the test fills. The tests push random values in the order the
 * controller draws them, and they set the stored data directly to reach a given state. A change in
 * the number or order of draws in the controller therefore breaks these tests even if the results
 * still look sensible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/testing/tavex_project_test.hpp"
#include "metagame_screens/racing/tavex_event_racing_data_controller.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/device/name_generator.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"

namespace metagame_screens {
namespace {

using platform::DateTime;
using platform::DateTimeKind;

// The racing event in the meta-game's project, on a scripted random source.
class RacingTest : public metagame::testing::TavexProjectTest {
 protected:
  // The order matters: settings, registrations and clock are in place before Boot, and the data is
  // initialised as for a new player before StartMeta lets the controller work on it.
  RacingTest() {
    features->racingConfig.RacingCurrency = "Coin";
    features->racingConfig.IconAddressableSet = {"IconA", "IconB"};
    extraProject = [this](platform::di::ContainerBuilder& builder) {
      builder.Register<TavexEventRacingData>(platform::di::Lifetime::Singleton).AsSelf();
      framework::KovixExtensions::AsInterfacesAndSelf(
          builder.Register<TavexEventRacingDataController>(platform::di::Lifetime::Singleton));
      builder.RegisterInstance<platform::IRandom>(random);
      // One entry per list and a fixed seed keep generated names repeatable.
      builder.RegisterInstance<platform::device::INameGenerator>(
          std::make_shared<platform::device::NameGenerator>(std::vector<std::string>{"Pip"},
                                                            std::vector<std::string>{"Ada"}, 7));
      platform::device::ApplicationSettings japanese;
      // The language is what gives the player the country code "jp" expected below.
      japanese.Language = platform::device::SystemLanguage::Japanese;
      builder.RegisterInstance<platform::device::IApplication>(
          std::make_shared<platform::device::DesktopApplication>(japanese));
    };
    clock->SetNow(DateTime(2026, 4, 10, 15, 0, 0, DateTimeKind::Local));
    Boot();
    Resolve<TavexEventRacingData>()->Init();  // a new player
    StartMeta();
  }
  TavexEventRacingDataController& Racing() { return *Resolve<TavexEventRacingDataController>(); }
  TavexEventRacingData& Data() { return *Resolve<TavexEventRacingData>(); }
  void FetchRemote() {
    // Set before the signal fires, so that a listener asking the service already finds it fetched.
    remote->fetched = true;
    Bus().Fire(services::RemoteConfigFetchedSucceededSignal(remote.get()));
  }

  std::shared_ptr<platform::ScriptedRandom> random = std::make_shared<platform::ScriptedRandom>();
};

TEST_F(RacingTest, ANewRaceStartsAtSixTheDayBeforeAndEndsWithinItsDays) {
  // The index comes from the data's own seeded generator, not from the scripted one, so just its
  // range can be checked.
  EXPECT_GE(Data().yourIndex, 0);
  EXPECT_LT(Data().yourIndex, 5);
  const DateTime start = DateTime(2026, 4, 9, 6, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(Data().startDate, start);
  EXPECT_EQ(Data().lastRandomTime, start);
  EXPECT_EQ(Data().endDate, DateTime::MinValue());
  // With 1.5 drawn the race ends 5.5 days after 9 April 06:00, on 14 April at 18:00. No second
  // value is pushed, so the repeated read must return the stored date. From 15:00 on 10 April, 4
  // days and 3 hours remain, or 356400 seconds.
  random->Push(1.5);
  EXPECT_EQ(Racing().EndDate(), start.AddDays(5.5));
  EXPECT_EQ(Racing().EndDate(), start.AddDays(5.5)) << "fixed on its first read";
  EXPECT_EQ(Racing().RemainSecond(),
            static_cast<std::int64_t>((start.AddDays(5.5) - clock->Now()).TotalSeconds()));
}

TEST_F(RacingTest, TheMaximumScoreFollowsTheRemoteValueAndKeepsItsDefaultOtherwise) {
  struct Case {
    const char* remoteValue;  // null: no remote value
    int max;
  };
  EXPECT_EQ(Racing().RacingScoreMax(), 1000) << "before any fetch";
  // The valid 2500 comes first on purpose: the cases after it show that a missing, zero, negative
  // or unreadable value goes back to 1000 instead of keeping the last good one.
  for (const Case& c : {Case{"2500", 2500}, Case{nullptr, 1000}, Case{"0", 1000}, Case{"-5", 1000},
                        Case{"abc", 1000}}) {
    // Clears the previous case's value, which the null case would otherwise still see.
    remote->values.erase("racing_event_max_score");
    if (c.remoteValue) remote->values["racing_event_max_score"] = c.remoteValue;
    FetchRemote();
    EXPECT_EQ(Racing().RacingScoreMax(), c.max) << (c.remoteValue ? c.remoteValue : "none");
  }
}

TEST_F(RacingTest, RacersAreMadeOnceAndThePlayerScoresTheRacingCurrency) {
  Data().yourIndex = 2;
  Finish(Resolve<metagame::TavexInventoryDataController>()->AddCurrency(40, "Coin"));
  // The player costs a single draw, index 1 of the icon set and so "IconB"; the name, country and
  // score (the 40 coins added above) are not random.
  random->Push(1);  // the player's icon
  const TavexRacingPlayerData& you = Racing().GetPlayerData(2);
  EXPECT_EQ(you.Name, "You");
  EXPECT_EQ(you.CountryCode, "jp");
  EXPECT_EQ(you.IconAddressable, "IconB");
  EXPECT_EQ(you.Score, 40);
  // An opponent takes three draws in exactly this order. The last one, 0, selects "IconA".
  random->Push(3);  // the name kind
  random->Push(0);  // the flag
  random->Push(0);  // the icon
  const TavexRacingPlayerData& other = Racing().GetPlayerData(0);
  EXPECT_FALSE(other.Name.empty());
  EXPECT_EQ(other.CountryCode.size(), 2u);
  EXPECT_EQ(other.IconAddressable, "IconA");
  Racing().AddScore(0, 7);
  EXPECT_EQ(Racing().GetPlayerData(0).Score, 7) << "kept, nothing drawn again";
  // Racer 4 has not been asked for yet, and AddScore does not create racers.
  EXPECT_THROW(Racing().AddScore(4, 1), std::out_of_range);
  // All four pushed values were used, one for the player and three for the opponent.
  EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(RacingTest, OpponentsCloseInOnTheTargetAndNeverPassIt) {
  Data().yourIndex = 4;
  const DateTime start = Data().startDate;
  Data().endDate = start.AddDays(6);
  // Placed by hand, so no draws go into creating these two and the values pushed below serve as
  // their step factors.
  Data().playerIndexToData[0] = {.Name = "A", .CountryCode = "us", .IconAddressable = "IconA"};
  Data().playerIndexToData[1] = {.Name = "B", .CountryCode = "us", .IconAddressable = "IconA"};
  // Halfway: elapsed equals remaining, so each step is the whole gap of 800.
  clock->SetNow(start.AddDays(3));
  // The target is 0.8 of the maximum 1000, so 800. From a score of 0, a factor of 0.3 gives 240,
  // while 1.1 gives 880 and is cut to 800.
  random->Push(0.3);
  random->Push(1.1);
  auto changes = Racing().SimulatePlayerScore();
  // The pairs hold the score before and after the step.
  EXPECT_EQ(changes.at(0), std::make_pair(0, 240));
  EXPECT_EQ(changes.at(1), std::make_pair(0, 800)) << "880 would pass 0.8 of the maximum";
  EXPECT_EQ(Data().lastRandomTime, start.AddDays(3));

  // Once the race is over nothing moves (no division by the time left).
  clock->SetNow(start.AddDays(7));
  // Day 7 lies past the end on day 6. No random values are left, and before and after are equal.
  changes = Racing().SimulatePlayerScore();
  EXPECT_EQ(changes.at(0), std::make_pair(240, 240));
  EXPECT_EQ(Data().playerIndexToData.at(1).Score, 800);
}

}  // namespace
}  // namespace metagame_screens

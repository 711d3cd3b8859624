#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/application/update_time_after_focus_signal.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/testing/tavex_project_test.hpp"
#include "metagame_screens/metagame_screens_components.hpp"
#include "metagame_screens/racing/tavex_event_racing_data_controller.hpp"
#include "metagame_screens/racing/tavex_racing_event_screen_presenter.hpp"
#include "metagame_screens/testing/press.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/device/name_generator.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"

namespace metagame_screens {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using testing::Press;

// The racing event in the meta-game's project, on a scripted random source.
class RacingTest : public metagame::testing::TavexProjectTest {
 protected:
  RacingTest() {
    RegisterMetagameScreensComponents(engine.Components());
    features->racingConfig.RacingCurrency = "Coin";
    features->racingConfig.IconAddressableSet = {"IconA", "IconB"};
    extraProject = [this](platform::di::ContainerBuilder& builder) {
      builder.Register<TavexEventRacingData>(platform::di::Lifetime::Singleton).AsSelf();
      framework::KovixExtensions::AsInterfacesAndSelf(
          builder.Register<TavexEventRacingDataController>(platform::di::Lifetime::Singleton));
      builder.RegisterInstance<platform::IRandom>(random);
      builder.Register<screenflow::AutoCooldownTimer>(platform::di::Lifetime::Transient).AsSelf();
      framework::SignalBusKovix::DeclareSignal<framework::UpdateTimeAfterFocusSignal>(builder);
      builder.RegisterInstance<platform::device::INameGenerator>(
          std::make_shared<platform::device::NameGenerator>(std::vector<std::string>{"Pip"},
                                                            std::vector<std::string>{"Ada"}, 7));
      platform::device::ApplicationSettings japanese;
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
    remote->fetched = true;
    Bus().Fire(services::RemoteConfigFetchedSucceededSignal(remote.get()));
  }

  std::shared_ptr<platform::ScriptedRandom> random = std::make_shared<platform::ScriptedRandom>();
};

TEST_F(RacingTest, ANewRaceStartsAtSixTheDayBeforeAndEndsWithinItsDays) {
  EXPECT_GE(Data().yourIndex, 0);
  EXPECT_LT(Data().yourIndex, 5);
  const DateTime start = DateTime(2026, 4, 9, 6, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(Data().startDate, start);
  EXPECT_EQ(Data().lastRandomTime, start);
  EXPECT_EQ(Data().endDate, DateTime::MinValue());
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
  for (const Case& c : {Case{"2500", 2500}, Case{nullptr, 1000}, Case{"0", 1000}, Case{"-5", 1000},
                        Case{"abc", 1000}}) {
    remote->values.erase("racing_event_max_score");
    if (c.remoteValue) remote->values["racing_event_max_score"] = c.remoteValue;
    FetchRemote();
    EXPECT_EQ(Racing().RacingScoreMax(), c.max) << (c.remoteValue ? c.remoteValue : "none");
  }
}

TEST_F(RacingTest, RacersAreMadeOnceAndThePlayerScoresTheRacingCurrency) {
  Data().yourIndex = 2;
  Finish(Resolve<metagame::TavexInventoryDataController>()->AddCurrency(40, "Coin"));
  random->Push(1);  // the player's icon
  const TavexRacingPlayerData& you = Racing().GetPlayerData(2);
  EXPECT_EQ(you.Name, "You");
  EXPECT_EQ(you.CountryCode, "jp");
  EXPECT_EQ(you.IconAddressable, "IconB");
  EXPECT_EQ(you.Score, 40);
  random->Push(3);  // the name kind
  random->Push(0);  // the flag
  random->Push(0);  // the icon
  const TavexRacingPlayerData& other = Racing().GetPlayerData(0);
  EXPECT_FALSE(other.Name.empty());
  EXPECT_EQ(other.CountryCode.size(), 2u);
  EXPECT_EQ(other.IconAddressable, "IconA");
  Racing().AddScore(0, 7);
  EXPECT_EQ(Racing().GetPlayerData(0).Score, 7) << "kept, nothing drawn again";
  EXPECT_THROW(Racing().AddScore(4, 1), std::out_of_range);
  EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(RacingTest, OpponentsCloseInOnTheTargetAndNeverPassIt) {
  Data().yourIndex = 4;
  const DateTime start = Data().startDate;
  Data().endDate = start.AddDays(6);
  Data().playerIndexToData[0] = {.Name = "A", .CountryCode = "us", .IconAddressable = "IconA"};
  Data().playerIndexToData[1] = {.Name = "B", .CountryCode = "us", .IconAddressable = "IconA"};
  // Halfway: elapsed equals remaining, so each step is the whole gap of 800.
  clock->SetNow(start.AddDays(3));
  random->Push(0.3);
  random->Push(1.1);
  auto changes = Racing().SimulatePlayerScore();
  EXPECT_EQ(changes.at(0), std::make_pair(0, 240));
  EXPECT_EQ(changes.at(1), std::make_pair(0, 800)) << "880 would pass 0.8 of the maximum";
  EXPECT_EQ(Data().lastRandomTime, start.AddDays(3));

  // Once the race is over nothing moves (no division by the time left).
  clock->SetNow(start.AddDays(7));
  changes = Racing().SimulatePlayerScore();
  EXPECT_EQ(changes.at(0), std::make_pair(240, 240));
  EXPECT_EQ(Data().playerIndexToData.at(1).Score, 800);
}

// The game's own racing popup: here it only counts its checks.
class TestRacingPopup final : public TavexRacingEventScreenPresenter {
 public:
  TestRacingPopup(std::shared_ptr<framework::SignalBus> signalBus,
                  std::shared_ptr<framework::ILogService> logger,
                  std::shared_ptr<TavexEventRacingDataController> racing,
                  std::shared_ptr<screenflow::AutoCooldownTimer> timer)
      : TavexRacingEventScreenPresenter(std::move(signalBus), std::move(logger), std::move(racing),
                                        std::move(timer)) {}
  int checks = 0;

 protected:
  void CheckRacingEventComplete() override { ++checks; }
};

class RacingPopupTest : public RacingTest {
 protected:
  RacingPopupTest() {
    Data().yourIndex = 1;
    // Rows 0 to 4 as the view gets ready: an opponent draws its name kind, flag and icon, the
    // player its icon; then the end date's shortening.
    for (double value : {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0}) {
      random->Push(value);
    }
  }
  // Each opponent's share of its step at the next opening.
  void Shares(double r) {
    for (int i = 0; i < 4; ++i) random->Push(r);
  }
  std::shared_ptr<TestRacingPopup> Open() {
    auto popup = Finish(Manager().OpenScreen<TestRacingPopup>());
    loop.RunFor(0.2);
    return popup;
  }
  TavexRacingRowView& Row(const std::shared_ptr<TestRacingPopup>& popup, int i) {
    return *popup->View()->playerSliders[static_cast<std::size_t>(i)];
  }
};

TEST_F(RacingPopupTest, FiveRowsShowTheRacersAndTheChangesAnimateOnlyWhenThereAreSome) {
  Shares(0.5);
  auto popup = Open();
  TavexRacingEventScreenView& view = *popup->View();
  ASSERT_EQ(view.playerSliders.size(), 5u);
  EXPECT_EQ(Row(popup, 1).nameText->GetText(), "You");
  EXPECT_TRUE(Row(popup, 1).IsPlayer());
  EXPECT_TRUE(Row(popup, 1).buttonChest->Interactable());
  EXPECT_FALSE(Row(popup, 0).buttonChest->Interactable());
  EXPECT_NE(Row(popup, 0).flagImage->GetSprite(), nullptr);
  EXPECT_EQ(view.userCurrentAmountText->GetText(), "0/1000");
  EXPECT_NE(Data().endDate, DateTime::MinValue()) << "the end is fixed before the count-down";
  // 33 hours of a 7-day race have passed: each opponent gains half of its step toward 800.
  const int gained = Data().playerIndexToData.at(0).Score;
  EXPECT_GT(gained, 0);
  loop.RunFor(1.2);
  EXPECT_EQ(Row(popup, 0).scoreText->GetText(), std::to_string(gained));
  EXPECT_FLOAT_EQ(Row(popup, 0).progressSlider->Value(), gained / 1000.0f);
  EXPECT_FLOAT_EQ(view.progressSlider->Value(), 0);
  EXPECT_EQ(popup->checks, 1);

  Finish(Resolve<metagame::TavexInventoryDataController>()->AddCurrency(300, "Coin"));
  Press(*view.closeButton);
  loop.RunFor(1);
  Shares(0.5);
  Open();
  EXPECT_EQ(view.userCurrentAmountText->GetText(), "300/1000");
  EXPECT_LT(view.progressSlider->Value(), 0.3f)
      << "the player's bar animates from the last showing";
  loop.RunFor(1.2);
  EXPECT_FLOAT_EQ(view.progressSlider->Value(), 0.3f);
  EXPECT_EQ(Row(popup, 1).scoreText->GetText(), "300");

  Press(*view.closeButton);
  loop.RunFor(1);
  Shares(0.5);
  Open();
  EXPECT_FLOAT_EQ(view.progressSlider->Value(), 0.3f) << "nothing earned since: no animation";
}

}  // namespace
}  // namespace metagame_screens

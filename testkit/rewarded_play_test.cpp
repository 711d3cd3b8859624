// Every choice a player makes to watch a rewarded ad, played with the ad watched to the end,
// skipped and failing to show: the option screen's ad choice, the level complete's Claim and
// Replay, the trivia's Claim and the gift's Reveal of the running event. A watched ad gives its
// reward; otherwise nothing is given and the player can still go on. (The shop's and decor's ads
// are played in their own tests.)

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "game/data/level_result.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "platform/ui/text/text.hpp"
#include "testkit/testing/driver_fixture.hpp"
#include "testkit/testing/first_level_path.hpp"

namespace testkit {
namespace {

using platform::sdk::AdShowOutcome;

enum class Ad { Watched, Skipped, FailsToShow };

class RewardedPlay;

// One place where a player asks for a rewarded ad: how to get there, what asks for the ad, what
// a watched ad gives, and what the player sees otherwise before going on.
struct RewardedChoice {
  const char* name;
  void (RewardedPlay::*reach)();
  UiTarget ask;
  void (RewardedPlay::*rewarded)();
  void (RewardedPlay::*notRewarded)();
};

void PrintTo(const RewardedChoice& choice, std::ostream* out) { *out << choice.name; }
void PrintTo(Ad ad, std::ostream* out) { *out << static_cast<int>(ad); }

// The places of the rewarded ads, how to reach them and what they give.
class RewardedPlay : public testing::DriverTest {
 public:
  RewardedPlay() { options.ads = platform::sdk::AdsMode::Fill; }

  game::CutSceneOption Chosen() { return game->Resolve<game::LevelResult>()->CutSceneOption; }
  bool Logged(const std::string& line) const {
    const auto& entries = game->Console().Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& entry) { return entry.text == line; });
  }
  std::string ShownReward() {
    const auto matches =
        FindMatches(game->Host().GetEngine(), UiTarget::Path("LevelCompleteScreenView/Reward"));
    if (matches.empty()) return "";
    const auto* text = matches.front()->GetComponent<platform::ui::Text>();
    return text != nullptr ? text->GetText() : "";
  }

  // ---- getting there ----
  void ToTriviaResult() {
    Adopt();
    testing::PlayToTheFirstTriviaResult(*game);
  }
  void ToOptions() {
    Adopt();
    testing::PlayToTheFirstChoice(*game);
  }
  void ToLevelComplete() {
    ToOptions();
    game->Tap(UiTarget::Text(testing::kFirstLevelPlainChoice));
    game->WaitForScreen("LevelCompleteScreenView");
    game->WaitForTarget(UiTarget::Path("LevelCompleteScreenView/Claim"));
    coinsBefore = Coins();
  }
  // A returning player whose next run holds a gift.
  void ToGift() {
    Adopt();
    game->Resolve<metagame::TavexLevelDataController>()->SelectLevel(3);
    game->Tap(UiTarget::Text("Play"));
    game->WaitForScreen("RevealFactPopupPresenter");
    game->WaitForTarget(UiTarget::Text("Reveal"));
  }

  // ---- what the player gets ----
  void ChoiceTaken() {
    game->WaitForScreen("LevelCompleteScreenView");
    EXPECT_EQ(Chosen(), game::CutSceneOption::Hybrid);
  }
  void ChoiceRefused() {
    EXPECT_TRUE(Logged("Watch ads fail!"));
    EXPECT_TRUE(game->IsScreenOpen("SelectableOptionScreenView"));
    EXPECT_FALSE(game->IsScreenOpen("LevelCompleteScreenView"));
    game->Tap(UiTarget::Text(testing::kFirstLevelPlainChoice));
    game->WaitForScreen("LevelCompleteScreenView");
    EXPECT_EQ(Chosen(), game::CutSceneOption::Bad);
  }
  void ClaimPaid() {
    const std::string shown = ShownReward();
    game->WaitForState("RunningBrambletState");
    EXPECT_TRUE(shown == "200" || shown == "300" || shown == "500") << shown;
    EXPECT_EQ(Coins(), coinsBefore + std::stoi(shown)) << "the reward shown where it stopped";
    EXPECT_EQ(Level(), 2);
  }
  // Without the ad's reward the screen stays, and "No, thanks" still leads on with its coins.
  void LevelCompleteStays() {
    EXPECT_TRUE(game->IsScreenOpen("LevelCompleteScreenView"));
    EXPECT_EQ(Coins(), coinsBefore);
    EXPECT_EQ(Level(), 1);
    game->Tap(UiTarget::Text("No, thanks"), 4 * 60);
    game->WaitForState("RunningBrambletState");
    EXPECT_EQ(Coins(), coinsBefore + 50);
    EXPECT_EQ(Level(), 2);
  }
  void LevelReplayed() {
    game->WaitForScreen("SelectableOptionScreenView");
    EXPECT_EQ(Coins(), coinsBefore + 50);
    EXPECT_EQ(Level(), 1) << "the same level again";
  }
  void AnswerShown() {
    EXPECT_FALSE(game->Shows(UiTarget::Text("Claim")));
    CloseTriviaAndRunOn();
  }
  void AnswerStillHidden() {
    EXPECT_TRUE(game->Shows(UiTarget::Text("Claim")));
    CloseTriviaAndRunOn();
  }
  void CloseTriviaAndRunOn() {
    game->Tap(UiTarget::Text("Close"));
    game->WaitUntil("the trivia to close",
                    [&] { return !game->IsScreenOpen("MultipleChoiceTriviaPopupPresenter"); });
    game->WaitForScreen("RunningBrambletScreenPresenter");
  }
  void GiftGranted() {
    game->WaitForTarget(UiTarget::Text("You got a gift!"));
    EXPECT_NE(Pref("LastSkin"), "(absent)") << "the gift is worn";
    CloseGiftAndRunOn();
  }
  void GiftKept() {
    EXPECT_TRUE(game->Shows(UiTarget::Text("A gift is waiting for you!")));
    EXPECT_EQ(Pref("LastSkin"), "(absent)");
    game->Seconds(3);  // Close takes taps only a while after the popup opened
    CloseGiftAndRunOn();
  }
  void CloseGiftAndRunOn() {
    game->Tap(UiTarget::Text("Close"), 4 * 60);
    game->WaitUntil("the gift popup to close",
                    [&] { return !game->IsScreenOpen("RevealFactPopupPresenter"); });
    game->WaitForScreen("RunningBrambletScreenPresenter");
  }

  int coinsBefore = 0;
};

class RewardedPlayTest : public RewardedPlay,
                         public ::testing::WithParamInterface<std::tuple<RewardedChoice, Ad>> {};

TEST_P(RewardedPlayTest, AWatchedAdRewardsAndAnyOtherEndGivesNothingAndPlaysOn) {
  const auto& [choice, ad] = GetParam();
  Play();
  (this->*choice.reach)();
  switch (ad) {
    case Ad::Watched:
      game->NextAdShows(AdShowOutcome::Complete());
      TapForAnAd(choice.ask);
      break;
    case Ad::Skipped:
      game->NextAdShows(AdShowOutcome::Skip());
      TapForAnAd(choice.ask);
      break;
    case Ad::FailsToShow:
      game->NextAdShows(AdShowOutcome::DisplayFail());
      game->Tap(choice.ask);
      game->Seconds(1);
      EXPECT_FALSE(game->AdOnScreen());
      break;
  }
  (this->*(ad == Ad::Watched ? choice.rewarded : choice.notRewarded))();
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

const RewardedChoice kChoices[] = {
    {"OptionForAnAd", &RewardedPlay::ToOptions, UiTarget::Text(testing::kFirstLevelAdChoice),
     &RewardedPlay::ChoiceTaken, &RewardedPlay::ChoiceRefused},
    {"LevelCompleteClaim", &RewardedPlay::ToLevelComplete,
     UiTarget::Path("LevelCompleteScreenView/Claim"), &RewardedPlay::ClaimPaid,
     &RewardedPlay::LevelCompleteStays},
    {"LevelCompleteReplay", &RewardedPlay::ToLevelComplete,
     UiTarget::Path("LevelCompleteScreenView/Replay"), &RewardedPlay::LevelReplayed,
     &RewardedPlay::LevelCompleteStays},
    {"TriviaClaim", &RewardedPlay::ToTriviaResult, UiTarget::Text("Claim"),
     &RewardedPlay::AnswerShown, &RewardedPlay::AnswerStillHidden},
    {"GiftReveal", &RewardedPlay::ToGift, UiTarget::Text("Reveal"), &RewardedPlay::GiftGranted,
     &RewardedPlay::GiftKept},
};

std::string CaseName(const ::testing::TestParamInfo<RewardedPlayTest::ParamType>& info) {
  static constexpr const char* kEnds[] = {"Watched", "Skipped", "FailsToShow"};
  return std::string(std::get<0>(info.param).name) +
         kEnds[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryAdEnd, RewardedPlayTest,
                         ::testing::Combine(::testing::ValuesIn(kChoices),
                                            ::testing::Values(Ad::Watched, Ad::Skipped,
                                                              Ad::FailsToShow)),
                         CaseName);

// The level complete screen's pendulum swings until Claim stops it; the coins paid are those it
// shows where it stopped, once.
TEST_F(RewardedPlay, ThePendulumStopsWhereClaimIsTappedAndPaysItsCoinsOnce) {
  Play();
  ToLevelComplete();
  std::set<std::string> swung;
  for (int frame = 0; frame < 90; ++frame) {
    game->Frames(1);
    swung.insert(ShownReward());
  }
  EXPECT_GE(swung.size(), 2u) << "the pendulum swings over its segments";

  game->NextAdShows(AdShowOutcome::Complete());
  game->Tap(UiTarget::Path("LevelCompleteScreenView/Claim"));
  const std::string stopped = ShownReward();
  game->WaitUntil("the rewarded ad to show", [&] { return game->AdOnScreen(); });
  game->Seconds(1);
  EXPECT_EQ(ShownReward(), stopped) << "the pendulum stays where the tap stopped it";
  game->WaitUntil("the ad to end", [&] { return !game->AdOnScreen(); });
  ClaimPaid();
  EXPECT_EQ(ShownReward(), stopped);
  game->Seconds(3);
  EXPECT_EQ(Coins(), coinsBefore + std::stoi(stopped)) << "paid once";
  game->KillAndRestart();
  EXPECT_EQ(Coins(), coinsBefore + std::stoi(stopped)) << "saved with the level's pass";
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

// "No, thanks" shows only after a while and pays the small reward; a replayed level pays its
// completion again.
TEST_F(RewardedPlay, NoThanksShowsLateAndAReplayedLevelPaysAgain) {
  Play();
  ToLevelComplete();
  game->Seconds(2);
  EXPECT_FALSE(game->Shows(UiTarget::Text("No, thanks")));
  game->NextAdShows(AdShowOutcome::Complete());
  TapForAnAd(UiTarget::Path("LevelCompleteScreenView/Replay"));
  LevelReplayed();

  game->Tap(UiTarget::Text(testing::kFirstLevelPlainChoice));
  game->WaitForScreen("LevelCompleteScreenView");
  coinsBefore = Coins();
  LevelCompleteStays();
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace testkit

/*
 * Drives the win and lose screens through the screen manager on a stepped loop, and checks what
 * they pay, play, request and open. Small subclasses count the reward hooks in static integers,
 * which the fixture zeroes before it starts the environment. Ad and banner requests are read back
 * as strings from the `calls` list, sounds from `audio->played`.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "metagame_screens/end_game/ta_vex_win_op2_screen_presenter.hpp"
#include "metagame_screens/end_game/tavex_lose_op2_presenter.hpp"
#include "metagame_screens/end_game/tavex_lose_screen_presenter.hpp"
#include "metagame_screens/end_game/tavex_win_screen_presenter.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"

namespace metagame_screens {
namespace {

using metagame::TavexItemData;

// A game's win screen that pays the x2 reward.
class PayingWinScreen final : public TavexWinScreenPresenter {
 public:
  using TavexWinScreenPresenter::TavexWinScreenPresenter;
  // Static, so a test reads it through the class; without the fixture's reset it would carry over
  // into the next test.
  static inline int rewards = 0;

 protected:
  void OnAdsRewarded() override { ++rewards; }
};

// A game's smaller end screens that count what their ads pay.
class ContinuingLoseScreen final : public TavexLoseOp2Presenter {
 public:
  using TavexLoseOp2Presenter::TavexLoseOp2Presenter;
  static inline int continues = 0;

 protected:
  void AfterWatchAd() override { ++continues; }
};
class DoublingWinScreen final : public TaVexWinOp2ScreenPresenter {
 public:
  using TaVexWinOp2ScreenPresenter::TaVexWinOp2ScreenPresenter;
  static inline int doubled = 0;

 protected:
  void AfterWatchAdsX2Reward() override { ++doubled; }
};

class EndGameScreensTest : public testing::TemplateScreensTest {
 protected:
  EndGameScreensTest() {
    PayingWinScreen::rewards = 0;
    ContinuingLoseScreen::continues = 0;
    DoublingWinScreen::doubled = 0;
    Start();
  }
  // Hands back the unfinished task, so a test can stop partway through the opening; OpenWin runs
  // it to its end.
  platform::Task<std::shared_ptr<PayingWinScreen>> StartWin(float last, float next) {
    return Manager().OpenScreen<PayingWinScreen>(
        std::make_shared<TavexWinScreenModel>(TavexWinScreenModel{"bow", last, next, 2}));
  }
  std::shared_ptr<PayingWinScreen> OpenWin(float last, float next) {
    return Finish(StartWin(last, next));
  }
  TavexItemData::Status StatusOf(const std::string& id) {
    return Resolve<metagame::TavexInventoryDataController>()->GetItemData(id)->CurrentStatus;
  }
  // Compares whole strings, so one placement is not mixed up with a longer one: "x2" would not
  // count "x2_reward".
  int Requests(const std::string& placement) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), "Max: rewarded " + placement));
  }
  std::string Current() {
    auto current = Manager().CurrentActiveScreen().Value();
    return current ? std::string(current->Class()->name) : "none";
  }
};

TEST_F(EndGameScreensTest, APartialUnlockRunsTheProgressAndLeavesTheItemInProgress) {
  auto win = OpenWin(0.4f, 0.7f);
  ASSERT_NE(win, nullptr);
  // The bar runs for 0.5 s, so 0.6 s is past its end and the text shows 0.7 * 100 as "70%".
  loop.RunFor(0.6);
  EXPECT_EQ(win->View()->txtItemUnlockProgress->GetText(), "70%");
  EXPECT_FLOAT_EQ(win->View()->sliderItemUnlockProgress->Value(), 0.7f);
  EXPECT_EQ(StatusOf("bow"), TavexItemData::Status::InProgress);
  EXPECT_NE(std::find(audio->played.begin(), audio->played.end(), "victory"), audio->played.end());
}

TEST_F(EndGameScreensTest, AFullBarOwnsTheItemWhenItEndsAndNeverTakesAnOwnedOneBack) {
  auto opening = StartWin(0.9f, 1.0f);
  // 0.4 s falls short of the 0.5 s bar, so the item must not be owned yet; the later 0.2 s brings
  // the total to at least 0.6 s.
  loop.RunFor(0.4);
  EXPECT_NE(StatusOf("bow"), TavexItemData::Status::Owned);
  Finish(std::move(opening));
  loop.RunFor(0.2);
  EXPECT_EQ(StatusOf("bow"), TavexItemData::Status::Owned);
  // A later win that ends at 0.2 takes the in-progress branch, which must leave the owned status
  // alone.
  OpenWin(0.1f, 0.2f);
  EXPECT_EQ(StatusOf("bow"), TavexItemData::Status::Owned);
}

TEST_F(EndGameScreensTest, TheX2AdPaysOnceWhenCompletedAndNothingWhenSkipped) {
  auto win = OpenWin(0.4f, 0.5f);
  metagame::TavexAdsButton& x2 = *win->View()->btnAds;
  EXPECT_FALSE(x2.Interactable());
  ads->rewardedReady = true;
  // The button was bound while no ad was ready; a step lets it notice the change before the press.
  Step();
  Press(x2);
  // A skipped ad pays nothing and leaves the offer open, so the next press may ask again.
  FinishRewardedAd(false);
  EXPECT_EQ(PayingWinScreen::rewards, 0);
  Press(x2);
  Press(x2);
  EXPECT_EQ(Requests("x2_reward"), 2);  // the skipped one, then one for the double tap
  FinishRewardedAd();
  Press(x2);
  EXPECT_EQ(Requests("x2_reward"), 2);
  EXPECT_EQ(PayingWinScreen::rewards, 1);

  Press(*win->View()->btnReplay);
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");
}

TEST_F(EndGameScreensTest, TheLoseScreenPlaysItsSoundAndGoesHome) {
  auto lose = Finish(Manager().OpenScreen<TavexLoseScreenPresenter>());
  EXPECT_NE(std::find(audio->played.begin(), audio->played.end(), "lose"), audio->played.end());
  // This test does not set rewardedReady, so Skip stays disabled.
  EXPECT_FALSE(lose->View()->SkipButton->Interactable());
  Press(*lose->View()->HomeButton);
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");
}

TEST_F(EndGameScreensTest, TheSmallerLoseScreenContinuesOnceForACompletedAdOnly) {
  ads->rewardedReady = true;
  auto lose = Finish(Manager().OpenScreen<ContinuingLoseScreen>());
  EXPECT_NE(std::find(audio->played.begin(), audio->played.end(), "lose"), audio->played.end());
  Press(*lose->View()->btnContinue);
  // This press comes while the first ad is still pending and must not ask for another.
  Press(*lose->View()->btnContinue);
  EXPECT_EQ(Requests("Lose_Continue"), 1);
  FinishRewardedAd(false);
  EXPECT_EQ(ContinuingLoseScreen::continues, 0);
  // One request has been made so far; this press makes it two, and the press after the completed
  // ad must leave it there.
  Press(*lose->View()->btnContinue);
  FinishRewardedAd();
  Press(*lose->View()->btnContinue);
  EXPECT_EQ(Requests("Lose_Continue"), 2);
  EXPECT_EQ(ContinuingLoseScreen::continues, 1);
  Press(*lose->View()->btnNext);  // a hook
  EXPECT_EQ(Current(), "ContinuingLoseScreen");
}

TEST_F(EndGameScreensTest, TheSmallerWinScreenHidesTheBannerWhileShownAndDoublesOncePerOpening) {
  ads->rewardedReady = true;
  auto win = Finish(Manager().OpenScreen<DoublingWinScreen>());
  EXPECT_NE(std::find(audio->played.begin(), audio->played.end(), "victory"), audio->played.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Max: hide banner"), calls.end());
  Press(*win->View()->btnX2Reward);
  FinishRewardedAd();
  Press(*win->View()->btnX2Reward);
  EXPECT_EQ(Requests("x2Reward"), 1);
  EXPECT_EQ(DoublingWinScreen::doubled, 1);

  // Closing disposes the presenter, which brings the 320x50 banner back.
  Finish(Manager().CloseCurrentScreen());
  loop.RunFor(1);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Max: banner 320x50"), calls.end());
  Finish(Manager().OpenScreen<DoublingWinScreen>());  // a new level's screen pays again
  // The first `win` pointer is pressed again, so the test relies on the manager reusing that
  // presenter; the count reaches 2 because BindData reset the ad.
  Press(*win->View()->btnX2Reward);
  FinishRewardedAd();
  EXPECT_EQ(DoublingWinScreen::doubled, 2);
}

}  // namespace
}  // namespace metagame_screens

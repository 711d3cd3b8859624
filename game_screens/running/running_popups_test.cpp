/*
 * Plays levels of the game's content until a checkpoint opens its popup, then drives that popup
 * through its view's buttons. The outcome is read from the texts, the saved prefs, the recorded ad
 * calls and the pet on the track. Each test decides itself whether a rewarded ad is skipped or
 * completed, so both outcomes of one button can be tried in turn. The last test watches the
 * running screen instead of a popup.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/signals/open_new_skin_in_gift.hpp"
#include "game_screens/running/multiple_choice_trivia_popup_presenter.hpp"
#include "game_screens/running/personality_test_trivia_popup_presenter.hpp"
#include "game_screens/running/reveal_fact_popup_presenter.hpp"
#include "game_screens/running/running_bramblet_screen_presenter.hpp"
#include "game_screens/testing/running_event_test.hpp"
#include "platform/core/console.hpp"
#include "platform/input/input.hpp"

namespace game_screens::running {
namespace {

class RunningPopupsTest : public testkit::RunningEventTest {
 protected:
  // Runs the level's run until its checkpoint's popup is on top.
  template <class T>
  std::shared_ptr<T> ReachCheckpoint(int level) {
    StartRun(level);
    auto popup = RunUntilTop<T>();
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  // A missing text yields a placeholder, so the comparison fails with a readable value instead of
  // dereferencing null.
  static std::string Text(const platform::Ref<platform::ui::Text>& text) {
    return text ? text->GetText() : "<none>";
  }
  static void Answer(const std::vector<platform::Ref<AnswerItemView>>& cells, int index) {
    Click(cells[static_cast<std::size_t>(index)]->btnSelect);
  }

  platform::ConsoleCapture console;
};

TEST_F(RunningPopupsTest, TriviaAnswersAreComparedExactlyAndTheResultOffersAClaim) {
  auto popup = ReachCheckpoint<MultipleChoiceTriviaPopupPresenter>(1);  // trivia_1
  MultipleChoiceTriviaPopupView& view = *popup->View();
  EXPECT_EQ(Text(view.txtTitle), "How many hours a day does a young Bramblet sleep?");
  EXPECT_EQ(Text(view.answerItemViews[1]->txtAnswer), "About 14");

  Answer(view.answerItemViews, 1);  // right
  EXPECT_EQ(Text(view.txtTitle), "What does a Bramblet like to eat most?");
  // A wrong answer moves on to the next question just as a right one does, and the cells are bound
  // again within the click, so no frame has to pass between answers.
  Answer(view.answerItemViews, 2);  // "Paper": wrong
  Answer(view.answerItemViews, 1);  // "In a warm burrow": right
  EXPECT_TRUE(console.Contains("xqsLog: Correct answer sound!"));
  EXPECT_TRUE(console.Contains("xqsLog: Incorrect answer sound!"));
  Answer(view.answerItemViews, 0);  // a late tap after the last question changes nothing
  // The index went 0, 1, 2, 3 over three answers. At 3 the loop is finished and binds no cells, so
  // the fourth click finds nothing to call; otherwise this would read 4.
  EXPECT_EQ(popup->CurrentQuestionIndex(), 3);

  // The switch to the result waits for the loop's per-frame check, so one frame must run first.
  Step();
  EXPECT_FALSE(view.gameplayCanvas->ActiveSelf());
  EXPECT_TRUE(view.resultCanvas->ActiveSelf());
  EXPECT_EQ(Text(view.correctAnswer), "About 14");

  Click(view.btnClaim);
  meta.ads->SkipRewarded();
  EXPECT_TRUE(view.btnClaim->GetGameObject().ActiveSelf()) << "a skipped ad changes nothing";
  Click(view.btnClaim);
  meta.ads->CompleteRewarded();
  EXPECT_FALSE(view.btnClaim->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view.bgBlur->GetGameObject().ActiveSelf());
  EXPECT_EQ(meta.ads->calls,
            (std::vector<std::string>{"rewarded BtnClaimReward", "rewarded BtnClaimReward"}));
}

TEST_F(RunningPopupsTest, APersonalityTestStoresEachAnswerByItsCriteriaThenQueuesTheReveal) {
  auto popup = ReachCheckpoint<PersonalityTestTriviaPopupPresenter>(2);  // personality_1
  PersonalityTestTriviaPopupView& view = *popup->View();
  // A reference into the shared state taken before any answer, so it shows the entries the loop
  // below adds.
  const auto& answers = Resolve<game::GameDataState>()->TriviaData.PersonalityQuestionToAnswer;
  for (int question = 1; question <= 5; ++question) {
    EXPECT_EQ(Text(view.txtQuestionIndex), std::to_string(question) + " / 5");
    // The remainder picks cells 1, 2, 0, 1, 2 for questions 1 to 5, so every cell position is
    // pressed at least once.
    Answer(view.answerItemViews, question % 3);
  }
  EXPECT_EQ(answers.at(game::PersonalityQuestionCriteria::Nutritional), "Seeds and nuts");
  EXPECT_EQ(answers.at(game::PersonalityQuestionCriteria::Training), "I don't teach tricks");
  EXPECT_EQ(answers.size(), 5u);

  auto reveal = RunUntilTop<RevealFactPopupPresenter>(120);
  EXPECT_NE(reveal, nullptr) << "the reveal popup opens over the finished test";

  // The test's background closes it too; one background however often it opens.
  Click(view.btnClose);
}

TEST_F(RunningPopupsTest, ASkinGiftIsWornAtOnceAndRevealingItAgainGrantsNothingMore) {
  int newSkins = 0;
  auto popup = ReachCheckpoint<RevealFactPopupPresenter>(3);  // gift_hat
  // Subscribed only once the teaser is open, so the count covers just what happens from there on.
  Bus().Subscribe<game::OpenNewSkinInGift>(this, std::function<void()>([&] { ++newSkins; }));
  RevealFactPopupView& view = *popup->View();
  Step(2);  // the teaser's picture loads
  EXPECT_TRUE(view.PopUp->ActiveSelf());
  EXPECT_FALSE(view.GiftCanvas->ActiveSelf());
  EXPECT_EQ(view.IconInContent->GetSprite()->name, "ItemHat");
  EXPECT_FALSE(view.btnClose->Enabled()) << "Close waits 3 s";
  loop.RunFor(3.1);
  EXPECT_TRUE(view.btnClose->Enabled());

  Click(view.btnReveal);
  meta.ads->SkipRewarded();
  EXPECT_TRUE(view.PopUp->ActiveSelf()) << "a skipped ad leaves the teaser";
  // Ownership is saved under ItemOwned_ plus the item's name, with the name as the value too; the
  // key must still be absent after a skipped ad.
  EXPECT_FALSE(meta.prefs->HasKey("ItemOwned_ItemHat"));
  Click(view.btnReveal);
  meta.ads->CompleteRewarded();
  Step(2);
  EXPECT_TRUE(view.GiftCanvas->ActiveSelf());
  EXPECT_EQ(Text(view.txtContent), "A straw hat");
  EXPECT_EQ(meta.prefs->GetString("ItemOwned_ItemHat"), "ItemHat");
  EXPECT_EQ(meta.prefs->GetString("LastSkin"), "ItemHat");
  EXPECT_EQ(newSkins, 1);
  EXPECT_TRUE(Track()
                  .GetTransform()
                  .Find("BrambletHolder/Bramblet/Items/ItemHat")
                  ->GetGameObject()
                  .ActiveSelf())
      << "the pet wears it on the track at once";

  Click(view.btnReveal);  // the same gift once more
  meta.ads->CompleteRewarded();
  Step(2);
  EXPECT_EQ(meta.prefs->GetString("ItemOwned_ItemHat"), "ItemHat");
  EXPECT_FALSE(meta.prefs->HasKey("ItemOwned_ItemHatItemHat"));

  Click(view.btnCloseInGiftCanvas);
  EXPECT_EQ(CurrentState(), "StartRunningState");
}

TEST_F(RunningPopupsTest, ADecorGiftUnlocksOnlyItsDecorObject) {
  // A skin is already worn, so a decor gift that wrote LastSkin would show as a changed value.
  meta.prefs->SetString("LastSkin", "ItemBow");
  auto popup = ReachCheckpoint<RevealFactPopupPresenter>(5);  // reveal_2
  Click(popup->View()->btnReveal);
  meta.ads->CompleteRewarded();
  Step(2);
  // Decor is saved with the prefix Item_ where skins use ItemOwned_, so the key tells which kind
  // was granted.
  EXPECT_EQ(meta.prefs->GetString("Item_DecorFlowerPot"), "DecorFlowerPot");
  EXPECT_EQ(meta.prefs->GetString("LastSkin"), "ItemBow");
  EXPECT_FALSE(meta.prefs->HasKey("ItemOwned_DecorFlowerPot"));
}

TEST_F(RunningPopupsTest, TheRunningScreenShowsTheSpeedAndHidesItsHintOnTheFirstTouch) {
  StartRun(8);
  auto screen = RunUntilTop<RunningBrambletScreenPresenter>(60);
  ASSERT_NE(screen, nullptr);
  RunningBrambletScreenView& view = *screen->View();
  EXPECT_TRUE(view.TutArea->ActiveSelf());
  EXPECT_TRUE(view.RunningSlider->ActiveSelf());

  // The hint's hand plays, stops and plays again half a second later.
  ASSERT_TRUE(loop.RunUntil([&] { return !view.Hand->IsPlaying(); }, 120));
  // 0.45 s falls just short of the half-second pause, and the further 0.1 s makes 0.55 s, just
  // past it.
  loop.RunFor(0.45);
  EXPECT_FALSE(view.Hand->IsPlaying());
  loop.RunFor(0.1);
  EXPECT_TRUE(view.Hand->IsPlaying());

  Hold();
  EXPECT_EQ(Text(view.txtSpeed), "0.7 m/s");
  // The bar is the speed over the top speed: 0.7 / 2.5 = 0.28, and 2.5 / 2.5 fills it to 1 after
  // the steps below.
  EXPECT_NEAR(view.imgFill->FillAmount(), 0.28f, 1e-5f);
  Step(80);
  EXPECT_EQ(Text(view.txtSpeed), "2.5 m/s");
  EXPECT_FLOAT_EQ(view.imgFill->FillAmount(), 1);

  EXPECT_TRUE(view.TutArea->ActiveSelf()) << "the bus touch is not the screen's";
  // A frame runs between touch down and touch up, so the press is seen before the finger is gone.
  input.BeginTouch(0, {100, 100});
  Step();
  input.EndTouch(0);
  Step();
  EXPECT_FALSE(view.TutArea->ActiveSelf());

  ASSERT_TRUE(loop.RunUntil([&] { return Map().IsEndRunning(); }, 1200));
  // Binding the open screen a second time makes it choose again what to show, now that the map
  // reports the end.
  screen->BindData().Result();
  EXPECT_FALSE(view.TutArea->ActiveSelf()) << "an ended run shows neither hint nor bar";
  EXPECT_FALSE(view.RunningSlider->ActiveSelf());
}

}  // namespace
}  // namespace game_screens::running

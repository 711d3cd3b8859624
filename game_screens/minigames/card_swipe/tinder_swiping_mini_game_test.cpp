#include <gtest/gtest.h>

#include <string>

#include "game/data/game_data_state_controller.hpp"
#include "game/data/level_result.hpp"
#include "game_screens/flow/states/good_cut_scene_state.hpp"
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_manager.hpp"
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_screen_presenter.hpp"
#include "game_screens/testing/mini_game_test.hpp"
#include "platform/media/camera/camera.hpp"

namespace game_screens::minigames {
namespace {

class TinderSwipingMiniGameTest : public testkit::MiniGameTest {
 protected:
  void SetUp() override {
    PlayLevelUntilItsIntroEnds(8);
    ASSERT_NE(View(), nullptr) << "the intro opened the card screen";
  }

  TinderSwipingMiniGameScreenView* View() {
    return engine.FindObjectOfType<TinderSwipingMiniGameScreenView>();
  }
  platform::RectTransform& Card() { return *View()->imgCurrentTinderCard->GetRectTransform(); }
  // The pictures on the top card and the one beneath ("-" when that one is hidden).
  std::string Cards() {
    const auto& next = *View()->imgNextTinderCard;
    return View()->imgCurrentTinderCard->GetSprite()->name + " " +
           (next.GetGameObject().ActiveSelf() ? next.GetSprite()->name : std::string("-"));
  }
  int Phase() { return SceneService<game::GameDataStateController>()->CurrentCutscenePhase(); }
  screenflow::ScreenStatus Status() {
    return Finish(Manager().GetScreen<TinderSwipingMiniGameScreenPresenter>())->ScreenStatus();
  }
};

TEST_F(TinderSwipingMiniGameTest, EverySwipeOrButtonSendsOneCardOffAndTheLastMovesToTheNextPhase) {
  EXPECT_EQ(Cards(), "CardSunflower CardPuppy") << "the deck from its first picture";

  // A drag that ends 50 pixels or less from where it began is no swipe: the card stays dragged.
  Swipe({500, 900}, {550, 900});
  EXPECT_GT(Card().AnchoredPosition().x, 0);
  loop.RunFor(1);
  EXPECT_EQ(Cards(), "CardSunflower CardPuppy");

  Swipe({300, 900}, {800, 920});
  loop.RunFor(0.6);
  EXPECT_GT(Card().AnchoredPosition().x, 1000) << "thrown off to the right";
  loop.RunFor(0.2);
  EXPECT_EQ(Cards(), "CardPuppy CardBeach");
  EXPECT_EQ(Card().AnchoredPosition(), (platform::Vector2{0, 0}));

  // A short flick to the left.
  Swipe({700, 900}, {560, 900}, 1);
  loop.RunFor(0.6);
  EXPECT_LT(Card().AnchoredPosition().x, -500);
  loop.RunFor(0.2);
  EXPECT_EQ(Cards(), "CardBeach CardCake");

  // Like twice while the first card is on its way: one card leaves.
  TapOn(*View()->btnLike);
  TapOn(*View()->btnLike);
  loop.RunFor(0.8);
  EXPECT_EQ(Cards(), "CardCake -");
  EXPECT_EQ(Phase(), 0);

  TapOn(*View()->btnDislike);
  EXPECT_EQ(Phase(), 1);
  EXPECT_EQ(Status(), screenflow::ScreenStatus::Closed);
  EXPECT_EQ(CurrentState(), "IntroCutSceneState");
  EXPECT_TRUE(DirectorPlaying("Phase1/Intro"));

  // Touches after the game move nothing and never move the level on again.
  const platform::Vector2 left = Card().AnchoredPosition();
  Swipe({300, 900}, {900, 900});
  loop.RunFor(1);
  EXPECT_EQ(Card().AnchoredPosition(), left);
  EXPECT_EQ(Phase(), 1);

  // The next phase's intro hands over to its choice; a branch gives the level its result.
  loop.RunFor(2.5);
  EXPECT_EQ(CurrentState(), "EvaluateNextActionState");
  EXPECT_TRUE(DirectorPlaying("Phase1/Loop"));
  Machine().TransitionTo<flow::GoodCutSceneState>(flow::GoodCutSceneModel{0});
  EXPECT_TRUE(DirectorPlaying("Phase1/Good1"));
  loop.RunFor(3.2);
  EXPECT_FALSE(DirectorPlaying("Phase1/Good1"));
  EXPECT_EQ(SceneService<game::LevelResult>()->CutSceneOption, game::CutSceneOption::Good);
}

TEST_F(TinderSwipingMiniGameTest, AThrowWithATinyLastOffsetStillLeavesOnTheSwipesSide) {
  // Under a UI camera a finger's offset is a small world offset; the throw adds the screen's width
  // less half the card's on the swipe's side.
  auto manager = SceneService<TinderSwipingMiniGameManager>();
  manager->OnSwipe = nullptr;  // the card stays where it was thrown
  const float off = 1080 - Card().GetRect().Size().x / 2;
  const platform::media::Camera& camera = *Manager().RootUICanvas()->UICamera();
  const float world =
      camera.ScreenToWorldPoint({500.1f, 900, 0}).x - camera.ScreenToWorldPoint({500, 900, 0}).x;
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    manager->OnPlayerStartTouchHandler({{500, 900}});
    manager->OnPlayerTouchHandler({{500 + side * 0.1f, 900}});
    manager->OnPlayerEndTouchHandler({{500 + side * 60, 900}});
    loop.RunFor(0.75);
    EXPECT_NEAR(Card().AnchoredPosition().x, side * (world * 1000 + off), 0.05);
  }
}

}  // namespace
}  // namespace game_screens::minigames

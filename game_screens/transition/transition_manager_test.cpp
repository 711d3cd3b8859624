/*
 * Tests the transition manager with covers on the overlay's transition layer. Each test starts
 * shows and hides, advances the loop, then checks task completion and the cover's canvas group
 * alpha, where 1 means covered and 0 uncovered. Overlapping calls get the most attention, since
 * there the manager has to put the steps in order.
 */
#include "game_screens/transition/transition_manager.hpp"

#include <gtest/gtest.h>

#include "game_screens/testing/game_screens_test.hpp"
#include "game_screens/transition/simple_transition_presenter.hpp"
#include "game_screens/transition/text_transition_presenter.hpp"
#include "game_screens/transition/title_transition_presenter.hpp"
#include "platform/core/console.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::transition {
namespace {

class TransitionManagerTest : public testkit::GameScreensTest {
 protected:
  TransitionManagerTest() { Boot(); }

  // The cover of a kind on the transition layer, or null before its first show.
  platform::GameObject* Cover(const std::string& name) {
    for (platform::Transform* child : Overlay().TransitionRect()->Children()) {
      if (child->GetGameObject().Name() == name) return &child->GetGameObject();
    }
    return nullptr;
  }
  float Alpha(const std::string& name) {
    // Valid only once the kind's view exists, since Cover gives null before that.
    return Cover(name)->GetComponent<platform::ui::CanvasGroup>()->Alpha();
  }

  // Captures the log, where the manager writes a line at the end of each show and hide.
  platform::ConsoleCapture console;
};

TEST_F(TransitionManagerTest, AShowCoversTheScreenBeforeItCompletesAndAHideUncoversIt) {
  platform::Task<> shown = Transitions().ShowTransition<TitleTransitionPresenter>();
  Step(3);
  EXPECT_FALSE(shown.IsCompleted()) << "the intro and the settle delay take time";
  Finish(shown);
  ASSERT_NE(Cover("TitleTransitionView"), nullptr);
  EXPECT_EQ(Alpha("TitleTransitionView"), 1.0f);
  EXPECT_TRUE(console.Contains("Show Transition: TitleTransitionPresenter"));

  Finish(Transitions().HideTransition());
  EXPECT_EQ(Alpha("TitleTransitionView"), 0.0f);
  EXPECT_TRUE(console.Contains("Hide Transition: TitleTransitionPresenter"));

  // The hide before this one cleared the current transition, so this call returns without
  // suspending.
  platform::Task<> nothing = Transitions().HideTransition();
  EXPECT_TRUE(nothing.IsCompleted()) << "nothing shown: at once";
}

TEST_F(TransitionManagerTest, AHideDuringTheIntroWaitsForItAndNeverLeavesTheScreenCovered) {
  platform::Task<> shown = Transitions().ShowTransition<TitleTransitionPresenter>();
  // The view appears only after its prefab has loaded, so the test waits for it first; the two
  // steps that follow then fall in the intro.
  loop.RunUntil([&] { return Cover("TitleTransitionView") != nullptr; }, 100);
  Step(2);
  ASSERT_FALSE(shown.IsCompleted()) << "still in its intro";
  platform::Task<> hidden = Transitions().HideTransition();
  Finish(hidden);
  // The hide awaits the show's task before starting the outro, so the show must be complete by
  // now.
  EXPECT_TRUE(shown.IsCompleted());
  EXPECT_EQ(Alpha("TitleTransitionView"), 0.0f);

  // Showing the same kind during its own outro waits for the outro, then covers again.
  Finish(Transitions().ShowTransition<TitleTransitionPresenter>());
  platform::Task<> hide = Transitions().HideTransition();
  Step(20);  // into the outro
  Finish(Transitions().ShowTransition<TitleTransitionPresenter>());
  // The second show awaits the hide under way before it opens the view again, so the hide can't
  // still be pending.
  EXPECT_TRUE(hide.IsCompleted());
  EXPECT_EQ(Alpha("TitleTransitionView"), 1.0f);
  EXPECT_EQ(Overlay().TransitionRect()->Children().size(), 1u) << "one view per kind";
}

TEST_F(TransitionManagerTest, AnotherKindHidesTheCurrentFirstAndTheTextKindShowsItsModel) {
  // No hide is called between the two shows, so the first cover's alpha of 0 below must come from
  // the second show.
  Finish(Transitions().ShowTransition<SimpleTransitionPresenter>());
  Finish(Transitions().ShowTransition<TextTransitionPresenter>(
      TextTransitionModel{"Spring", "The meadow is in bloom."}));
  EXPECT_EQ(Alpha("SimpleTransitionView"), 0.0f);
  EXPECT_EQ(Alpha("TextTransitionView"), 1.0f);
  auto* view = Cover("TextTransitionView")->GetComponent<TextTransitionView>();
  EXPECT_EQ(view->Title->GetText(), "Spring");
  EXPECT_EQ(view->Content->GetText(), "The meadow is in bloom.");
}

}  // namespace
}  // namespace game_screens::transition

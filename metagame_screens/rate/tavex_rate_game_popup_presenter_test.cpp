/*
 * Drives the rating popup through real button presses and a stepped loop, then checks star sizes,
 * the number of store launches and whether the popup closed. One test walks through combinations
 * of stars and closing button, the other changes the pick in the middle of an animation.
 */
#include "metagame_screens/rate/tavex_rate_game_popup_presenter.hpp"

#include <gtest/gtest.h>

#include "metagame_screens/testing/template_screens_test.hpp"

namespace metagame_screens {
namespace {

class RatePopupTest : public testing::TemplateScreensTest {
 protected:
  RatePopupTest() { Start(); }
  std::shared_ptr<TavexRateGamePopupPresenter> Open() {
    return Finish(Manager().OpenScreen<TavexRateGamePopupPresenter>());
  }
  float StarScale(TavexRateGamePopupPresenter& popup, int index) {
    return popup.View()->StarImages[static_cast<std::size_t>(index)]->GetTransform().LocalScale().x;
  }
  // Takes the zero-based button index, so index 4 picks five stars.
  void PressStar(TavexRateGamePopupPresenter& popup, int index) {
    Press(*popup.View()->StarButtons[static_cast<std::size_t>(index)]);
  }
};

TEST_F(RatePopupTest, OnlyAFullRatingLaunchesTheReviewAndYesOrLaterAlwaysClose) {
  struct Case {
    int stars;
    bool yes;
    int launches;
  };
  // Full rating with Yes is the only launch; four stars, no stars, and five stars with Later cover
  // the ways to miss it.
  for (const Case c : {Case{5, true, 1}, Case{4, true, 0}, Case{0, true, 0}, Case{5, false, 0}}) {
    SCOPED_TRACE(c.stars);
    // The counter is shared by the cases, so it is cleared to keep the first case's launch out of
    // the later ones.
    storeRating->launches = 0;
    auto popup = Open();
    ASSERT_TRUE(IsOpen(popup));
    EXPECT_EQ(StarScale(*popup, 0), 0);  // no star shown after binding
    if (c.stars > 0) PressStar(*popup, c.stars - 1);
    Press(c.yes ? *popup->View()->YesButton : *popup->View()->LaterButton);
    loop.RunFor(1);
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(storeRating->launches, c.launches);
  }
  // Still true after three cases without a launch, so they do not undo the first one.
  EXPECT_TRUE(Resolve<metagame::TavexStoreRatingHandler>()->IsRated());
}

TEST_F(RatePopupTest, ALowerPickShrinksTheStarsAboveIt) {
  auto popup = Open();
  PressStar(*popup, 4);
  // Growth takes 0.5 s, so at 0.1 s the stars are still moving when the second pick arrives.
  loop.RunFor(0.1);  // within the growth
  PressStar(*popup, 2);
  // Longer than both the 0.5 s growth and the 0.3 s shrink, so the sizes below are final.
  loop.RunFor(0.6);
  EXPECT_EQ(popup->LastStarCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(StarScale(*popup, i), 1) << i;
  for (int i = 3; i < 5; ++i) EXPECT_FLOAT_EQ(StarScale(*popup, i), 0) << i;
  const float pulse = popup->View()->YesButton->GetTransform().LocalScale().x;
  EXPECT_GT(pulse, 1);  // Yes pulses
  EXPECT_LE(pulse, 1.1f);
}

}  // namespace
}  // namespace metagame_screens

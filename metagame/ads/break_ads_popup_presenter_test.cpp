/*
 * Opens the real popup in a booted test scene and checks what closes it: the interstitial's
 * signals or its own timer. Game time is stepped by hand, so the checks can sit close to the 2 s
 * limit.
 */
#include "metagame/ads/break_ads_popup_presenter.hpp"

#include <gtest/gtest.h>

#include "metagame/testing/tavex_ui_test.hpp"
#include "platform/core/console.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/ads/ad_signals.hpp"

namespace metagame {
namespace {

class BreakAdsPopupTest : public testing::TavexUiTest {
 protected:
  BreakAdsPopupTest() {
    // Has to be set before Boot, which builds the container with these registrations.
    configureProject = [](platform::di::ContainerBuilder& builder) {
      services::AdServiceKovix::DeclareAdSignals(builder);
      builder.Register<BreakAdsViewHelper>(platform::di::Lifetime::Singleton);
    };
    Boot();
  }
  std::shared_ptr<BreakAdsPopupPresenter> Open() {
    return Finish(Manager().OpenScreen<BreakAdsPopupPresenter>());
  }
  static bool IsOpen(const BreakAdsPopupPresenter& popup) {
    return popup.ScreenStatus() == screenflow::ScreenStatus::Opened;
  }
};

TEST_F(BreakAdsPopupTest, ClosesWhenTheInterstitialIsDisplayedOrAfterTwoSecondsOfGameTime) {
  platform::ConsoleCapture console;
  auto popup = Open();
  ASSERT_TRUE(IsOpen(*popup));
  EXPECT_TRUE(console.Texts(platform::LogLevel::Warning).empty());  // the view is complete
  Bus().Fire(services::InterstitialAdDisplayedSignal("inter"));
  Step();
  EXPECT_FALSE(IsOpen(*popup));
  loop.RunFor(0.3);  // its outro

  Finish(popup->OpenViewAsync());  // its intro takes 0.25 s of the two
  // The intro's 0.25 s and this 1.6 s make 1.85 s, still under 2; the next 0.2 s brings it to 2.05
  // s.
  loop.RunFor(1.6);
  EXPECT_TRUE(IsOpen(*popup));
  loop.RunFor(0.2);
  EXPECT_FALSE(IsOpen(*popup));
}

TEST_F(BreakAdsPopupTest, AClosedPopupsTimerIsCancelledSoAReopeningGetsItsFullTwoSeconds) {
  auto popup = Open();
  loop.RunFor(0.5);
  Bus().Fire(services::InterstitialAdClosedSignal("inter"));
  Step();
  loop.RunFor(0.5);
  Finish(popup->OpenViewAsync());
  // The first timer would have fired at 2 s. The new one has run for the intro's 0.25 s plus 1.5
  // s, 1.75 s in all.
  loop.RunFor(1.5);  // 2.5 s after the first opening
  EXPECT_TRUE(IsOpen(*popup));
  Bus().Fire(services::InterstitialAdDisplayedFailedSignal("inter"));
  Step();
  EXPECT_FALSE(IsOpen(*popup));
}

}  // namespace
}  // namespace metagame

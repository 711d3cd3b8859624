/*
 * Drives the overlay through the desktop front end: ads come from the simulated Max SDK, clicks go
 * in through the fixture, and results are read from frame pixels and from log. The log collects
 * SDK events and the clicks that reach a full-screen button behind the ads, so its content and
 * order show who got a press.
 */
#include "platform/desktop/ad_overlay.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/testing/desktop_test_fixture.hpp"
#include "platform/ui/controls/button.hpp"

namespace platform::desktop {
namespace {

using sdk::AdShowOutcome;

class AdOverlayTest : public testing::DesktopTest {
 protected:
  AdOverlayTest() {
    max.SetSdkKey("key");
    max.InitializeSdk();
    // EXPECT, because googletest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(loop.RunUntil([&] { return max.IsInitialized(); }));
    max.Events().rewarded.receivedReward.Add(
        [this](const std::string&, const sdk::ads_max::MaxReward&, const sdk::ads_max::MaxAdInfo&) {
          log.push_back("reward");
        });
    max.Events().rewarded.hidden.Add(
        [this](const std::string&, const sdk::ads_max::MaxAdInfo&) { log.push_back("hidden"); });
    // A white image over the whole canvas: a pixel that is not white has something drawn over it.
    GameObject& object = MakeImage("Behind", canvas, {0, 0, kWidth, kHeight}, {1, 1, 1, 1});
    object.AddComponent<ui::Button>().OnClick().AddListener([this] { log.push_back("game"); });
  }

  void ShowRewarded(const AdShowOutcome& outcome) {
    max.LoadRewardedAd("reward");
    ASSERT_TRUE(loop.RunUntil([&] { return max.IsRewardedAdReady("reward"); }));
    max.Script().QueueShow("reward", outcome);
    max.ShowRewardedAd("reward", "x2", "");
    // One frame has to be drawn before a test clicks, since the overlay notes the ad and places
    // its close button while drawing.
    Frame();
    ASSERT_TRUE(max.ShownFullScreenAd());
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) Frame();
  }

  std::vector<std::string> log;
};

TEST_F(AdOverlayTest, ARewardedAdCoversTheGameAndClosedAtItsEndGrantsTheReward) {
  ShowRewarded(AdShowOutcome::Hold());
  const FrameImage& frame = Frame();
  EXPECT_FALSE(Near(frame.At(5, 5), {1, 1, 1, 1})) << "the game is covered";
  Click({10, 10});
  EXPECT_TRUE(log.empty()) << "the game behind hears nothing";
  EXPECT_TRUE(max.ShownFullScreenAd());

  Click(frontEnd.Ads().CloseButton().Center());
  Settle();
  EXPECT_EQ(log, (std::vector<std::string>{"reward", "hidden"}));
  EXPECT_FALSE(max.ShownFullScreenAd());
  Click({10, 10});
  EXPECT_EQ(log.back(), "game") << "the game takes presses again";
}

TEST_F(AdOverlayTest, ClosingARewardedAdBeforeItsEndSkipsIt) {
  ShowRewarded(AdShowOutcome::Complete(30.0));
  // Hardly any of the 30 seconds has passed, so the release skips the ad and no "reward" is logged
  // ahead of "hidden".
  Click(frontEnd.Ads().CloseButton().Center());
  Settle();
  EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
}

TEST_F(AdOverlayTest, AVisibleBannerIsAStripAtItsPosition) {
  max.CreateBanner("banner", sdk::ads_max::MaxAdPosition::BottomCenter);
  max.ShowBanner("banner");
  ASSERT_TRUE(loop.RunUntil([&] {
    auto view = max.AdView("banner");
    return view && view->loaded;
  }));
  const FrameImage& frame = Frame();
  // Rows count from the bottom, so y = 2 lies inside the banner.
  EXPECT_FALSE(Near(frame.At(kWidth / 2, 2), {1, 1, 1, 1})) << "the strip at the bottom";
  EXPECT_TRUE(Near(frame.At(kWidth / 2, kHeight - 2), {1, 1, 1, 1})) << "the game above it";
  max.HideBanner("banner");
  EXPECT_TRUE(Near(Frame().At(kWidth / 2, 2), {1, 1, 1, 1}));
}

}  // namespace
}  // namespace platform::desktop

/*
 * Exercises the metagame widgets in a booted test project, driving them through button clicks,
 * bound data and simulated frames. The fixture boots the project and starts the metagame before a
 * test body runs; the body then places a view or builds an object and reads back scales, active
 * flags and texts. The animation checks depend on how far the loop has run in total, so their
 * steps must keep their order and lengths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/testing/tavex_project_test.hpp"
#include "metagame/widgets/tavex_ads_button.hpp"
#include "metagame/widgets/tavex_lucky_bar_view.hpp"
#include "metagame/widgets/tavex_setting_button_view.hpp"
#include "metagame/widgets/tavex_star_rate_view.hpp"
#include "platform/core/console.hpp"

namespace metagame {
namespace {

class WidgetsTest : public testing::TavexProjectTest {
 protected:
  WidgetsTest() {
    Boot();
    StartMeta();
  }
  // Find's result is dereferenced at once, so `path` must name an existing descendant, such as
  // "BG/Music/On".
  platform::GameObject& Child(platform::GameObject& root, const char* path) {
    return root.GetTransform().Find(path)->GetGameObject();
  }
  float ScaleY(platform::GameObject& root, const char* path) {
    return Child(root, path).GetTransform().LocalScale().y;
  }
};

TEST_F(WidgetsTest, AnAdsButtonTakesClicksOnlyOnceARewardedAdIsReady) {
  auto& object = engine.CreateGameObject("BtnX2", &Canvas().GetTransform());
  auto& button = object.AddComponent<TavexAdsButton>();
  button.OnViewReady(Resolve<TavexAdServiceWrapper>());
  button.BindData("x2_reward");
  EXPECT_FALSE(button.Interactable());
  // Three frames without a ready ad leave the button waiting; one frame after the flag turns true
  // is enough to enable it.
  Step(3);
  EXPECT_FALSE(button.Interactable());
  ads->rewardedReady = true;
  Step();
  EXPECT_TRUE(button.Interactable());

  // The ad goes away before the second BindData, so the new wait cannot finish at once and Dispose
  // has a pending wait to end.
  ads->rewardedReady = false;
  button.BindData("x2_reward");  // back to waiting; the new wait replaces the old one
  button.Dispose();
  ads->rewardedReady = true;
  Step(3);
  EXPECT_FALSE(button.Interactable());  // disposed before the ad was ready
}

TEST_F(WidgetsTest, TheSettingsDropDownUnfoldsEntryByEntryAndFoldsInReverse) {
  platform::GameObject& view = Place("TavexSettingButton");
  auto* settings = view.GetComponent<TavexSettingButtonView>();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(ScaleY(view, "BG"), 0);
  EXPECT_EQ(ScaleY(view, "BG/Sound"), 0);
  auto* setting = Child(view, "Setting").GetComponent<platform::ui::Button>();

  setting->OnClick().Invoke();
  loop.RunFor(0.15);  // the first entry has left after 0.1 s, the others not yet
  EXPECT_GT(ScaleY(view, "BG/Sound"), 0);
  EXPECT_EQ(ScaleY(view, "BG/Vibrate"), 0);
  EXPECT_FALSE(settings->IsDropped());
  // At 0.35 s in total the view counts as dropped, but full scale is checked 0.2 s later, at 0.55
  // s, to let the last tweens end.
  loop.RunFor(0.2);
  EXPECT_TRUE(settings->IsDropped());
  loop.RunFor(0.2);
  EXPECT_FLOAT_EQ(ScaleY(view, "BG"), 1);
  EXPECT_FLOAT_EQ(ScaleY(view, "BG/Vibrate"), 1);

  setting->OnClick().Invoke();
  loop.RunFor(0.16);  // the last entry goes first
  EXPECT_FLOAT_EQ(ScaleY(view, "BG/Vibrate"), 0);
  EXPECT_FLOAT_EQ(ScaleY(view, "BG/Sound"), 1);
  // The flag stays true while the fold is still running and must be clear by 0.46 s.
  EXPECT_TRUE(settings->IsDropped());
  loop.RunFor(0.3);
  EXPECT_FALSE(settings->IsDropped());
  EXPECT_FLOAT_EQ(ScaleY(view, "BG"), 0);
  EXPECT_FLOAT_EQ(ScaleY(view, "BG/Sound"), 0);
}

TEST_F(WidgetsTest, ASettingsToggleFlipsItsSettingAndShowsIt) {
  platform::GameObject& view = Place("TavexSettingButton");
  auto controller = Resolve<TavexSettingDataController>();
  // Music has to start on, or the click below would not prove a flip from on to off.
  ASSERT_TRUE(controller->IsMusicOn());
  EXPECT_TRUE(Child(view, "BG/Music/On").ActiveSelf());
  Child(view, "BG/Music").GetComponent<platform::ui::Button>()->OnClick().Invoke();
  EXPECT_FALSE(controller->IsMusicOn());
  EXPECT_TRUE(Child(view, "BG/Music/Off").ActiveSelf());
  EXPECT_TRUE(controller->IsSoundOn());
}

TEST_F(WidgetsTest, ASettingsButtonWithoutDropDownAsksForThePopupAndNeverDrops) {
  platform::GameObject& view = Place("TavexSettingButton");
  auto* settings = view.GetComponent<TavexSettingButtonView>();
  // Another test shows this view placed as a drop-down, so the flag is overwritten here through
  // the reflected field reader, which reaches the private IsDropdown.
  platform::Json fields = {{"IsDropdown", false}};
  engine.Components().Find("TavexSettingButtonView")->readFields(fields, *settings);
  // Capturing starts before the click so that the error logged for the popup is caught.
  platform::ConsoleCapture console;
  Child(view, "Setting").GetComponent<platform::ui::Button>()->OnClick().Invoke();
  loop.RunFor(1);
  EXPECT_FALSE(settings->IsDropped());
  EXPECT_EQ(ScaleY(view, "BG"), 0);
  // No popup class of that name is listed in this test.
  EXPECT_THAT(console.Texts(platform::LogLevel::Error),
              ::testing::Contains(::testing::HasSubstr("TavexSettingPopupPresenter")));
}

struct CoinCase {
  float value;
  float expected;
};

// The amount peaks at 0.5, the middle of the range 0 to 1. At 0.25, halfway up, the raw amount is
// 100 + 0.5 * 400 = 300, already a multiple of 50. The tie at 2.5 intervals tells half-to-even
// from half-up, which would give 150; the tie at 3.5 tells it from rounding down, which would also
// give 150.
TEST(TavexLuckyBarView, TheAmountRisesToTheMiddleInStepsRoundedHalfToEven) {
  const CoinCase cases[] = {
      {0, 100},        {1, 100},        {0.5f, 500},
      {0.25f, 300},    {0.03125f, 100},  // raw 125: 2.5 intervals round to 2
      {0.09375f, 200},                   // raw 175: 3.5 intervals round to 4
  };
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_FLOAT_EQ(TavexLuckyBarView::CoinAt(c.value, 0, 1, 100, 500, 50), c.expected);
  }
  // Equal ends leave no width to divide by; the expected result is then the maximum.
  EXPECT_FLOAT_EQ(TavexLuckyBarView::CoinAt(0.3f, 0.5f, 0.5f, 100, 500, 50), 500);  // no range
}

TEST_F(WidgetsTest, TheLuckyBarSweepsOnScaledTimeAndShowsThePlusAmount) {
  platform::GameObject& view = Place("TavexLuckyBar");
  auto* bar = view.GetComponent<TavexLuckyBarView>();
  auto* text = Child(view, "Coin").GetComponent<platform::ui::Text>();
  bar->BindData(1000, 5000, 100);
  EXPECT_EQ(text->GetText(), "+1,000");
  // Half a second takes the bar from one end to the middle, 5,000, and the next half second to the
  // far end, 1,000 again.
  loop.RunFor(0.5);
  EXPECT_EQ(text->GetText(), "+5,000");
  EXPECT_FLOAT_EQ(bar->Coin(), 5000);
  loop.RunFor(0.5);
  EXPECT_FLOAT_EQ(bar->Coin(), 1000);
  loop.SetTimeScale(0);
  bar->Pause();
  loop.RunFor(0.5);
  EXPECT_FLOAT_EQ(bar->Coin(), 1000);
}

TEST_F(WidgetsTest, StarsLightOneEveryDelayUpToTheRate) {
  platform::GameObject& view = Place("TavexStarRate");
  auto* stars = view.GetComponent<TavexStarRateView>();
  // Collects the On flags of stars 1 to 5 in order, so one matcher can compare the whole rating.
  const auto lit = [&] {
    std::vector<bool> on;
    for (int i = 1; i <= 5; ++i) {
      on.push_back(Child(view, ("Star" + std::to_string(i) + "/On").c_str()).ActiveSelf());
    }
    return on;
  };
  // With the default delay of 0.3 s, the first star is due between the checks at 0.25 s and 0.35
  // s, and five delays take about 1.5 s of the 1.65 s run.
  platform::Task<> rating = stars->SetStarRate(3);
  loop.RunFor(0.25);
  EXPECT_THAT(lit(), ::testing::Each(false));
  loop.RunFor(0.1);
  EXPECT_THAT(lit(), ::testing::ElementsAre(true, false, false, false, false));
  EXPECT_FALSE(rating.IsCompleted());
  loop.RunFor(1.3);  // four more delays, each ending in the frame that reaches it
  EXPECT_TRUE(rating.IsCompleted());
  EXPECT_THAT(lit(), ::testing::ElementsAre(true, true, true, false, false));
  EXPECT_TRUE(Child(view, "Star4/Off").ActiveSelf());
  EXPECT_FALSE(Child(view, "Star1/Off").ActiveSelf());

  // Rating the same view again also checks the reset: 0 must put out the three stars lit before.
  Finish(stars->SetStarRate(0));
  EXPECT_THAT(lit(), ::testing::Each(false));
  Finish(stars->SetStarRate(7));
  EXPECT_THAT(lit(), ::testing::Each(true));
}

}  // namespace
}  // namespace metagame

/*
 * Exercises the unlock and suggestion popups against a fake ad service. Tests set whether an ad is
 * ready, press the buttons, then end the ad as completed or skipped. They check the item's status,
 * the recorded ad requests and whether the popup is still open.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "metagame_screens/testing/template_screens_test.hpp"
#include "metagame_screens/unlock/tavex_item_unlock_popup_presenter.hpp"
#include "metagame_screens/unlock/tavex_suggest_popup_presenter.hpp"

namespace metagame_screens {
namespace {

using metagame::TavexItemData;

class ItemPopupsTest : public testing::TemplateScreensTest {
 protected:
  ItemPopupsTest() { Start(); }
  // Counts requests since the fixture started, not since the last call, so a second ad for the
  // same placement gives 2.
  int Requests(const std::string& placement) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), "Max: rewarded " + placement));
  }
  TavexItemData::Status StatusOf(const std::string& id) {
    return Resolve<metagame::TavexInventoryDataController>()->GetItemData(id)->CurrentStatus;
  }
  std::shared_ptr<TavexItemUnlockPopupPresenter> OpenUnlock() {
    return Finish(Manager().OpenScreen<TavexItemUnlockPopupPresenter>(
        std::make_shared<TavexItemUnlockPopupModel>(TavexItemUnlockPopupModel{"bow"})));
  }
};

TEST_F(ItemPopupsTest, UnlockWaitsForAnAdAndACompletedAdOwnsTheItemOnceAndCloses) {
  auto popup = OpenUnlock();
  ASSERT_TRUE(IsOpen(popup));
  metagame::TavexAdsButton& get = *popup->View()->BtnGet;
  EXPECT_FALSE(get.Interactable());
  // Invoke goes round the button's disabled state and so tests the presenter's own readiness
  // check.
  get.OnClick().Invoke();  // even clicked directly, nothing without a ready ad
  EXPECT_EQ(Requests("unlock"), 0);

  ads->rewardedReady = true;
  // The button takes up the new ad state only when the loop steps.
  Step();
  ASSERT_TRUE(get.Interactable());
  Press(get);
  Press(get);  // a double tap asks for one ad
  EXPECT_EQ(Requests("unlock"), 1);
  FinishRewardedAd(false);  // skipped: nothing, and the popup stays
  EXPECT_NE(StatusOf("bow"), TavexItemData::Status::Owned);
  EXPECT_TRUE(IsOpen(popup));

  // A skipped ad must clear the pending mark, or this press would be ignored and the request count
  // would stay at 1.
  Press(get);
  FinishRewardedAd();
  EXPECT_EQ(StatusOf("bow"), TavexItemData::Status::Owned);
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(popup));
  EXPECT_EQ(Requests("unlock"), 2);
}

TEST_F(ItemPopupsTest, UnlockHomeOpensTheSimpleHomeAndSkipCloses) {
  auto popup = OpenUnlock();
  Press(*popup->View()->BtnHome);
  loop.RunFor(1);
  ASSERT_NE(Manager().CurrentActiveScreen().Value(), nullptr);
  EXPECT_EQ(Manager().CurrentActiveScreen().Value()->Class()->name,
            "TavexHomeSimpleScreenPresenter");
  popup = OpenUnlock();
  Press(*popup->View()->BtnSkip);
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(popup));
}

// Unlike the unlock popup, this one stays after a completed ad and leaves only through its close
// button. The ad is made ready before opening, so the claim button can be pressed without an extra
// step.
TEST_F(ItemPopupsTest, ASuggestionShowsItsItemAndStaysOpenAfterItsAd) {
  ads->rewardedReady = true;
  auto popup = Finish(Manager().OpenScreen<TavexSuggestPopupPresenter>(
      std::make_shared<TavexSuggestPopupModel>(TavexSuggestPopupModel{"None_Texture", "Bow"})));
  ASSERT_TRUE(IsOpen(popup));
  EXPECT_EQ(popup->View()->ItemName()->GetText(), "Bow");
  EXPECT_NE(popup->View()->ItemIcon()->GetSprite(), nullptr);
  Press(*popup->View()->ButtonClaim());
  EXPECT_EQ(Requests("Suggest"), 1);
  FinishRewardedAd();
  loop.RunFor(1);
  EXPECT_TRUE(IsOpen(popup));
  Press(*popup->View()->ButtonClose());
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(popup));
}

}  // namespace
}  // namespace metagame_screens

/*
 * Drives the home screen inside a loaded main scene, from saved records to the screens its buttons
 * lead to. Each test sets the saved step first, then calls LoadMain, which starts the game from
 * that save, and waits for views while the loop runs. Checks read the view's widgets, the current
 * state, the active contexts and the calls recorded by the ad double. Together they cover binding,
 * the thumbnail lookup and each way out, including the settings button in the top bar.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_screens/flow/decor/decor_screen_view.hpp"
#include "game_screens/flow/settings/setting_popup_view.hpp"
#include "game_screens/flow/shop/shop_view.hpp"
#include "game_screens/flow/states/game_home_state.hpp"
#include "game_screens/home/currency_top_bar_view.hpp"
#include "game_screens/home/home_screen_presenter.hpp"
#include "game_screens/home/home_screen_view.hpp"
#include "game_screens/testing/road_test.hpp"
#include "metagame/ui/tavex_ui_components.hpp"

namespace game_screens::home {
namespace {

// The constructor registers the shared UI components before a test loads the scene.
class HomeScreenTest : public testkit::RoadTest {
 protected:
  HomeScreenTest() { metagame::RegisterTavexUIComponents(engine.Components()); }

  // The sprite arrives asynchronously, so the loop runs until one is set or the limit is reached.
  // An empty name means that none came.
  std::string Thumb(HomeScreenView& view) {
    loop.RunUntil([&] { return view.thumbBram->GetSprite() != nullptr; }, 10);
    return view.thumbBram->GetSprite() ? view.thumbBram->GetSprite()->name : "";
  }
};

TEST_F(HomeScreenTest, ShowsTheSavedAgeAndMetersAsStoredAndTheDefaultThumbnail) {
  SavedStep(game::GameplayStep::Cutscene);
  // 14 months split into 12 + 2, hence the expected "1 Year 2 Months".
  Pet().Month = 14;
  Pet().HeavenPoint = 0.4f;
  Pet().HellPoint = 1.3f;  // above the slider's range
  LoadMain();
  EXPECT_EQ(CurrentState(), "GameHomeState");
  HomeScreenView& home = WaitFor<HomeScreenView>();
  EXPECT_EQ(home.txtMonth->GetText(), "1 Year 2 Months");
  EXPECT_FLOAT_EQ(home.sldHeaven->Value(), 0.4f);
  EXPECT_FLOAT_EQ(home.sldHell->NormalizedValue(), 1.0f) << "a full slider";
  EXPECT_EQ(Thumb(home), "Thumb_default") << "no LastSkin yet";
  EXPECT_TRUE(home.btnShop->GetGameObject().ActiveSelf());
  EXPECT_TRUE(home.btnDecor->GetGameObject().ActiveSelf());

  // Pressed last because Play closes the home view that the checks above read.
  Press(home.btnPlay);
  EXPECT_EQ(CurrentState(), "LevelGameplayState") << "Play at step Cutscene starts the level";
  EXPECT_TRUE(meta.analytics->events.empty() == false) << "the template base tracks the click";
}

TEST_F(HomeScreenTest, TheThumbnailFollowsTheWornSkinAndAnUnlistedSkinShowsTheDefault) {
  SavedStep(game::GameplayStep::Running);
  LoadMain();
  struct Case {
    const char* lastSkin;
    const char* thumb;
  };
  // Several skins may share an image: ItemCrown and ItemHat both give Thumb_hat. The last id has
  // no row and takes the fallback.
  for (const Case& c : {Case{"ItemCrown", "Thumb_hat"}, Case{"ItemBow", "Thumb_collar"},
                        Case{"ItemHat", "Thumb_hat"}, Case{"no_such_skin", "Thumb_default"}}) {
    meta.prefs->SetString("LastSkin", c.lastSkin);
    // Clears the sprite of the previous case; otherwise Thumb would return at once with the old
    // name instead of waiting for the new load.
    if (auto* shown = Shown<HomeScreenView>()) shown->thumbBram->SetSprite(nullptr);
    // Entering the home state again binds the screen anew, which is when the changed preference is
    // read.
    Machine().TransitionTo<flow::GameHomeState>();
    EXPECT_EQ(Thumb(WaitFor<HomeScreenView>()), c.thumb) << c.lastSkin;
  }
}

// Shop and Decor leave through an interstitial (whether or not one shows) and the title
// transition into their screens; their exits bring the home screen back. The top bar's button
// opens the settings popup.
TEST_F(HomeScreenTest, ShopAndDecorOpenAfterTheirInterstitialAndComeBackHome) {
  SavedStep(game::GameplayStep::Cutscene);
  LoadMain();
  struct Case {
    const char* placement;
    const char* context;
    std::function<platform::Ref<platform::ui::Button>&(HomeScreenView&)> button;
    std::function<void()> exit;
  };
  // Each row pairs the expected ad call and contexts with the button that leads in and the action
  // that leads back out.
  const Case cases[] = {
      {"inter BtnShop", "Running Shop", [](HomeScreenView & v) -> auto& {return v.btnShop;
}
, [&] { Press(WaitFor<flow::ShopView>().buttonClose); }
}  // namespace
, {"inter BtnDecor", "Running Decor", [](HomeScreenView& v) -> auto& {return v.btnDecor;
}  // namespace game_screens::home
, [&] { Press(WaitFor<flow::DecorScreenView>().btnExit); }
}
,
}
;
for (const Case& c : cases) {
  SCOPED_TRACE(c.placement);
  HomeScreenView& home = WaitFor<HomeScreenView>();
  // Drops calls from loading and from the previous case, so the comparison below proves that this
  // press asked for exactly one ad.
  meta.ads->calls.clear();
  Press(c.button(home));
  EXPECT_EQ(meta.ads->calls, std::vector<std::string>{c.placement});
  loop.RunFor(1.5);  // the cover shows, the screen opens, the cover lifts
  EXPECT_EQ(Contexts(), c.context);
  c.exit();
  loop.RunFor(1);
  EXPECT_EQ(Contexts(), "Running");
  // Contexts alone would not show which screen is on top, so the active presenter's type is
  // checked as well.
  EXPECT_NE(std::dynamic_pointer_cast<HomeScreenPresenter>(Manager().CurrentActiveScreen().Value()),
            nullptr)
      << "home again";
}

HomeScreenView& home = WaitFor<HomeScreenView>();
auto* bar = home.GetGameObject().GetComponentInChildren<CurrencyTopBarView>();
// Stops the test here if the bar is missing. Its button field is private, so the click goes
// through the object found by path.
ASSERT_NE(bar, nullptr);
home.GetTransform()
    .Find("TopBar/Settings")
    ->GetGameObject()
    .GetComponent<platform::ui::Button>()
    ->OnClick()
    .Invoke();
EXPECT_TRUE(WaitFor<flow::SettingPopupView>().GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace game_screens::home

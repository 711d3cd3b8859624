/*
 * Checks how the bottom bar slides, lights its tabs and trades places with the banner, and how
 * badges draw their status from the screens they lead to. The fixture builds small JSON views and
 * registers TestBar, whose static members let a test steer the bar and read its tab openings. A
 * test sets its flags, calls Start, opens or closes screens, lets the loop run past the animation
 * and then reads the height, the call log or the dots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "metagame/testing/tavex_project_test.hpp"
#include "metagame/widgets/tavex_badge_notify_system.hpp"
#include "metagame/widgets/tavex_bottom_navigator_bar_view.hpp"
#include "screenflow/testing/test_presenters.hpp"

namespace metagame {
namespace {

using screenflow::testkit::Home;
using screenflow::testkit::Shop;

// A bar with two tabs, Home (0) and Shop (1), shown while `show` holds.
class TestBar final : public TavexBottomNavigatorBarView {
 public:
  // Static because the engine creates the bar from its prefab; the values outlive a test, so the
  // fixture's constructor resets them.
  static inline std::vector<int> clicks;
  static inline bool show = true;

 protected:
  // Runs from Init at the end of OnAwake, after the default tab has been selected.
  void RegisterScreens() override {
    AllcurrentScreen()[&screenflow::PresenterClassOf<Home>()] = 0;
    AllcurrentScreen()[&screenflow::PresenterClassOf<Shop>()] = 1;
  }
  // Records tab selections except the very first one, whether a click or a shown screen caused
  // them.
  void OnCLickButton(int index) override { clicks.push_back(index); }
  int DefaultActiveIndex() const override { return 0; }
  // Asked on awake and whenever a screen is shown or closed, so changing `show` moves nothing
  // until the next of these.
  bool IsShouldShowBar() override { return show; }
};
REFLECT_DERIVED(TestBar, TavexBottomNavigatorBarView);

// Paths in a prefab start at its root.
platform::Json Tab(const std::string& name) {
  // For "Home" this gives "Tabs/Home", and the label below it is "Tabs/Home/Name".
  const std::string path = "Tabs/" + name;
  return {{"name", name},
          {"rect", {{"sizeDelta", {200, 200}}}},
          {"components",
           {{{"class", "Image"}},
            {{"class", "Button"}},
            {{"class", "BottomBarNavigatorTabButtonView"},
             {"fields",
              {{"button", path}, {"TabName", path + "/Name"}, {"TabIcon", path + "/Icon"}}}}}},
          {"children",
           {{{"name", "Icon"},
             {"rect", {{"anchoredPosition", {0, -100}}}},
             {"components", {{{"class", "Image"}}}}},
            {{"name", "Name"},
             {"rect", platform::Json::object()},
             {"components", {{{"class", "Text"}, {"fields", {{"text", name}}}}}}}}}};
}

class BottomBarTest : public testing::TavexProjectTest {
 protected:
  BottomBarTest() {
    contentDir.clear();  // the test's own views
    TestBar::clicks.clear();
    TestBar::show = true;
    screenflow::testkit::RegisterTestViews(engine.Components());
    // The prefab below names its component "TestBar" as text, so the type is registered before the
    // bar is placed.
    engine.Components().Register<TestBar>();
    AddViewOf("HomeView", "HomeView");
    AddViewOf("ShopView", "ShopView");
    // The dot starts inactive, so a test finds it active only after a refresh has shown it.
    AddView("Badge",
            {{"name", "Badge"},
             {"rect", platform::Json::object()},
             {"components", {{{"class", "TavexBadgeNotifyView"}, {"fields", {{"badge", "Dot"}}}}}},
             {"children", {{{"name", "Dot"}, {"active", false}}}}});
    // Both anchors have y 0, so sizeDelta.y is the height itself; the 250 here equals the bar's
    // height without a banner.
    AddView("TestBar",
            {{"name", "Bar"},
             {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 0}}, {"sizeDelta", {0, 250}}}},
             {"components", {{{"class", "TestBar"}, {"fields", {{"buttonParent", "Tabs"}}}}}},
             {"children",
              {{{"name", "Tabs"},
                {"rect", platform::Json::object()},
                {"children", {Tab("Home"), Tab("Shop")}}}}}});
  }

  // Settings that the bar reads on awake, such as `show`, must be set before this call; `bar` is
  // null until then.
  void Start() {
    Boot();
    StartMeta();
    bar = Place("TestBar").GetComponent<TestBar>();
  }
  // Reads the same sizeDelta.y that the bar's slide animates, so in mid-slide it gives a value in
  // between.
  float Height() const {
    return static_cast<platform::RectTransform&>(bar->GetTransform()).SizeDelta().y;
  }
  // Searches the whole log, so an old call still counts until `calls` is cleared.
  bool Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  BottomBarNavigatorTabButtonView& TabAt(int index) {
    return *bar->Buttons()[static_cast<std::size_t>(index)];
  }

  TestBar* bar = nullptr;
};

TEST_F(BottomBarTest, WithoutTheBannerBesideItTheBarComesOutAt250AndHidesTheBanner) {
  // The bar starts out as showing, so a false here is a change: it slides from 250 to -200 and
  // asks for the banner.
  TestBar::show = false;
  Start();  // a hidden bar lets the banner show
  // Outlasts the slide of 0.5 s.
  loop.RunFor(0.6);
  EXPECT_FLOAT_EQ(Height(), -200);
  EXPECT_TRUE(Called("Max: banner 320x50"));

  TestBar::show = true;
  // The show signal makes the bar ask for `show` again, and that starts the slide out.
  Finish(Manager().OpenScreen<Home>());
  loop.SetTimeScale(0);  // the slide runs on unscaled time
  loop.RunFor(0.6);
  EXPECT_FLOAT_EQ(Height(), 250);
  EXPECT_TRUE(bar->IsShowingBar());
  EXPECT_TRUE(Called("Max: hide banner"));

  // Otherwise the banner request from the start of the test would satisfy the last check.
  calls.clear();
  TestBar::show = false;
  // The close signal alone must hide the bar, as no other screen is opened here.
  Finish(Manager().CloseCurrentScreen());
  loop.RunFor(0.6);
  EXPECT_FLOAT_EQ(Height(), -200);
  EXPECT_TRUE(Called("Max: banner 320x50"));
}

TEST_F(BottomBarTest, BesideTheBannerTheBarIs480HighUntilAdsAreRemoved) {
  // With this setting the bar picks the 480 height while ads are in place and never hides or
  // requests the banner itself.
  features->showBottomBarWithBanner = true;
  TestBar::show = false;
  Start();
  TestBar::show = true;
  Finish(Manager().OpenScreen<Home>());
  loop.RunFor(0.6);
  EXPECT_FLOAT_EQ(Height(), 480);
  EXPECT_FALSE(Called("Max: hide banner"));

  Ads().RemoveAds();
  // The change of height after removing ads takes 0.3 s, shorter than the slide in or out.
  loop.RunFor(0.35);
  EXPECT_FLOAT_EQ(Height(), 250);

  TestBar::show = false;
  Finish(Manager().OpenScreen<Shop>());
  loop.RunFor(0.6);
  // Fired directly, because ads are already removed; the handler must return before it starts a
  // slide to 250.
  Bus().Fire<OnRemoveAdsSucceedSignal>();
  loop.RunFor(0.35);
  EXPECT_FLOAT_EQ(Height(), -200);  // a hidden bar stays hidden
  EXPECT_FALSE(bar->IsShowingBar());
}

TEST_F(BottomBarTest, TheDefaultTabLightsWithoutOpeningAndLaterClicksOpenWithFeedback) {
  // The first selection uses up IsFirstTimeOpenDefaultTab: it lights tab 0 and returns before
  // OnCLickButton.
  Start();
  EXPECT_TRUE(TabAt(0).IsActive());
  EXPECT_FALSE(TabAt(1).IsActive());
  EXPECT_TRUE(TestBar::clicks.empty());

  // Each click selects its tab and then plays one haptic and one sound, hence two of each below.
  TabAt(1).Button()->OnClick().Invoke();
  TabAt(0).Button()->OnClick().Invoke();
  EXPECT_THAT(TestBar::clicks, ::testing::ElementsAre(1, 0));
  EXPECT_THAT(haptics->Played(), ::testing::ElementsAre(platform::device::HapticPreset::Selection,
                                                        platform::device::HapticPreset::Selection));
  EXPECT_THAT(audio->played, ::testing::ElementsAre("click_button", "click_button"));
  // Gives the icon time to settle: it starts at y -100 in the prefab and ends at -30 on the lit
  // tab.
  loop.RunFor(0.35);
  auto& icon = static_cast<platform::RectTransform&>(
      TabAt(0).GetTransform().Find("Icon")->GetGameObject().GetTransform());
  EXPECT_FLOAT_EQ(icon.AnchoredPosition().y, -30);
  EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.3f);

  // The show signal finds Shop under index 1 and selects that tab, which adds the third entry
  // without a click.
  Finish(Manager().OpenScreen<Shop>());  // a shown screen lights its tab and opens it
  EXPECT_TRUE(TabAt(1).IsActive());
  EXPECT_THAT(TestBar::clicks, ::testing::ElementsAre(1, 0, 1));
}

TEST_F(BottomBarTest, BadgesFollowTheirConditionsUpThroughTheScreensTheyLeadTo) {
  Start();
  TavexBadgeNotifySystem badges(Resolve<screenflow::IScreenManager>(),
                                Resolve<framework::SignalBus>());
  // Subscribes to the screen signals, so it has to come before the first screen is opened.
  badges.Initialize();
  // Each call places a new instance of the same prefab; badges are told apart by address, and the
  // name is only a label.
  const auto badge = [&](const char* name) -> TavexBadgeNotifyView& {
    platform::GameObject& object = Place("Badge");
    object.SetName(name);
    return *object.GetComponent<TavexBadgeNotifyView>();
  };
  // Captured by reference, so a later change is seen the next time the status is asked.
  bool gift = false;
  TavexBadgeNotifyView& shopButton = badge("ShopButton");  // on Home, leads to Shop
  TavexBadgeNotifyView& giftButton = badge("GiftButton");  // on Shop, its own condition
  TavexBadgeNotifyView& loop1 = badge("Loop");             // leads to Home, whose badge leads here
  // AddBadge says where a badge gets its status, AddScreenBadge on which screen it is shown; a
  // badge in the middle of the chain needs both.
  badges.AddBadge(shopButton, &screenflow::PresenterClassOf<Shop>());
  badges.AddScreenBadge(&screenflow::PresenterClassOf<Home>(), shopButton);
  badges.AddBadge(giftButton, [&gift] { return gift; });
  badges.AddScreenBadge(&screenflow::PresenterClassOf<Shop>(), giftButton);
  badges.AddBadge(loop1, &screenflow::PresenterClassOf<Home>());
  badges.AddScreenBadge(&screenflow::PresenterClassOf<Shop>(), loop1);

  const auto dot = [](TavexBadgeNotifyView& view) {
    return view.GetTransform().Find("Dot")->GetGameObject().ActiveSelf();
  };
  Finish(Manager().OpenScreen<Home>());
  // The walk goes from shopButton to Shop, where giftButton is false and loop1 leads to Home and
  // back to shopButton; Shop is already visited, so the answer is false.
  EXPECT_FALSE(dot(shopButton));
  gift = true;
  // The screen has not changed, so only a forced check, the default, picks up the new value.
  badges.CheckAllBadgeNotifyStatus();
  EXPECT_TRUE(dot(shopButton));          // propagated from the Shop screen's gift badge
  EXPECT_TRUE(badges.GetStatus(loop1));  // the loop Home <-> Shop ends instead of recursing

  TavexBadgeNotifyView& unregistered = badge("Stray");
  // This tracks the badge but gives it no source of status, so the lookup of its next screen
  // throws.
  badges.AddScreenBadge(&screenflow::PresenterClassOf<Home>(), unregistered);
  EXPECT_THROW(badges.GetStatus(unregistered), std::out_of_range);
  EXPECT_THROW(badges.GetStatus(std::string("none")), std::out_of_range);
}

}  // namespace
}  // namespace metagame

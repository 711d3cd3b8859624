/*
 * Checks that the decor screen, the stored unlocks and the scene's decor objects agree. One test
 * starts from an unlock already in the prefs, the other earns one through a rewarded ad and loads
 * the scene again. The fixture turns objects and buttons into short strings, so a single
 * comparison covers all of them.
 */
#include <gtest/gtest.h>

#include "game_screens/flow/decor/decor_screen_presenter.hpp"
#include "game_screens/testing/cosmetics_test.hpp"

namespace game_screens::flow {
namespace {

class DecorTest : public testkit::CosmeticsTest {
 protected:
  std::shared_ptr<DecorScreenPresenter> OpenDecor() {
    return Finish(Manager().OpenScreen<DecorScreenPresenter>());
  }
  // The decor objects shown in the scene.
  std::string Shown() {
    // The names of the active objects, joined by single spaces in the order of kDecor; empty when
    // none is shown.
    std::string shown;
    for (const auto& name : kDecor) {
      if (Find("Decor/" + name).ActiveSelf()) shown += (shown.empty() ? "" : " ") + name;
    }
    return shown;
  }
  // Each decor button: its icon and its label, "(off)" when it takes no press.
  std::string Buttons(DecorScreenPresenter& decor) {
    std::string buttons;
    for (int i = 0; i < 3; ++i) {
      platform::Transform& button = ButtonRoot(decor, i);
      auto& icon = *button.Find("Icon")->GetGameObject().GetComponent<platform::ui::Image>();
      auto& press = *button.Find("Button")->GetGameObject().GetComponent<platform::ui::Button>();
      // One entry is the sprite name, the label and the press state, such as "DecorBed Level 1" or
      // "DecorLamp Selected (off)".
      buttons += (i == 0 ? "" : ", ") + icon.GetSprite()->name + " " +
                 button.Find("Button/Label")
                     ->GetGameObject()
                     .GetComponent<platform::ui::Text>()
                     ->GetText() +
                 (press.Enabled() ? "" : " (off)");
    }
    return buttons;
  }
  // Button roots are found by path, from "Buttons/Decor0" to "Buttons/Decor2" for the three
  // buttons.
  static platform::Transform& ButtonRoot(DecorScreenPresenter& decor, int i) {
    return *decor.CurrentTransform()->Find("Buttons/Decor" + std::to_string(i));
  }
  void PressButton(DecorScreenPresenter& decor, int i) {
    metagame_screens::testing::Press(
        *ButtonRoot(decor, i).Find("Button")->GetGameObject().GetComponent<platform::ui::Button>());
  }
};

TEST_F(DecorTest, AnObjectUnlockedByAGiftShowsFromTheSceneStartAndItsButtonIsSelected) {
  // Has to be written before the scene loads, because DecorManager reads the stored unlocks in
  // Initialize.
  meta.prefs->SetString("Item_DecorLamp", "DecorLamp");  // as the gift reveal writes it
  LoadCosmeticsScene();
  // Checked before the screen opens, so no button can have caused it.
  EXPECT_EQ(Shown(), "DecorLamp");
  auto decor = OpenDecor();
  EXPECT_EQ(Buttons(*decor), "DecorBed Level 1, DecorFlowerPot Level 1, DecorLamp Selected (off)");
}

TEST_F(DecorTest, AButtonUnlocksItsObjectForGoodAfterACompletedRewardedAd) {
  LoadCosmeticsScene();
  auto decor = OpenDecor();
  Step();
  // Drops the calls made so far, so that the comparison sees only what the press asked for.
  meta.ads->calls.clear();
  PressButton(*decor, 0);
  EXPECT_EQ(meta.ads->calls, std::vector<std::string>{"rewarded GetItReward"});
  // A skipped ad must leave no trace: no object, no key, and a button that can be pressed again.
  ASSERT_TRUE(meta.ads->SkipRewarded());
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Pref("Item_DecorBed"), "(absent)");

  PressButton(*decor, 0);
  ASSERT_TRUE(meta.ads->CompleteRewarded());
  EXPECT_EQ(Pref("Item_DecorBed"), "DecorBed");
  EXPECT_EQ(Shown(), "DecorBed");
  EXPECT_EQ(Buttons(*decor), "DecorBed Selected (off), DecorFlowerPot Level 1, DecorLamp Level 1");

  meta.ads->calls.clear();
  Press(decor->View()->btnExit);
  EXPECT_EQ(meta.ads->calls, std::vector<std::string>{"inter BtnExit"});
  EXPECT_EQ(Contexts(), "Running");
  loop.RunFor(0.5);  // its outro

  LoadCosmeticsScene();  // the next start
  // No unlock signal is fired after this load, so the object can only come from the stored key.
  EXPECT_EQ(Shown(), "DecorBed");
}

}  // namespace
}  // namespace game_screens::flow

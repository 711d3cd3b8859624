/*
 * Drives the cheat panel, the creative tap service, the creative level view and the panel
 * generator through simulated taps and button presses. The fixture builds one panel by hand, fills
 * in its references and wakes it; each test then acts through that panel, or through objects it
 * makes itself, and runs the loop where time has to pass. Results are read from the coin balance,
 * the user's current level and `jumps`, which collects the level of each
 * ChangeLevelCreativeSignal.
 */
#include "metagame_screens/cheat/vantor_cheat_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/data/tavex_user_level_data.hpp"
#include "metagame/signals/change_level_creative_signal.hpp"
#include "metagame_screens/cheat/creative_select_level_view.hpp"
#include "metagame_screens/cheat/new_creative_service.hpp"
#include "metagame_screens/cheat/vantor_cheat_generate.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/core/canvas.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"

namespace metagame_screens {
namespace {

// The panel on an object made here, opened by three quick taps.
class VantorCheatViewTest : public testing::TemplateScreensTest {
 protected:
  VantorCheatViewTest() {
    features->cheatActiveBy = metagame::VantorCheatActiveType::TripleTap;
    Start();
    platform::GameObject& root = engine.CreateGameObject("VantorCheatView");
    // The root stays inactive until its references are filled, so whatever the view does on waking
    // finds its controls in place.
    root.SetActive(false);
    const auto child = [&](const char* name) -> platform::GameObject& {
      return engine.CreateGameObject(name, &root.GetTransform());
    };
    container = &child("Container");
    auto& view = root.AddComponent<VantorCheatView>();
    view.goContainer = container;
    view.ddCurrency = &child("Currency").AddComponent<platform::ui::Dropdown>();
    view.inputCurrencyValue = &child("Amount").AddComponent<platform::ui::InputField>();
    view.btnAddCurrency = &child("Add").AddComponent<platform::ui::Button>();
    view.inputLevel = &child("Level").AddComponent<platform::ui::InputField>();
    view.btnChangeLevel = &child("ChangeLevel").AddComponent<platform::ui::Button>();
    view.btnClose = &child("Close").AddComponent<platform::ui::Button>();
    platform::GameObject& ui = child("UI");
    ui.AddComponent<platform::ui::Button>();
    view.onOffUI = &ui.AddComponent<metagame::TavexOnOffButton>();
    view.onOffUI->SetOnOff(true);
    root.SetActive(true);
    cheat = &view;
    Bus().Subscribe<metagame::ChangeLevelCreativeSignal>(
        this, [this](const metagame::ChangeLevelCreativeSignal& s) { jumps.push_back(s.Level); });
  }
  // Each press is held through one Step, so code that polls the button once a frame gets to see
  // it. The loop runs for `apart` after the last tap as well, so a pause that follows a call adds
  // to it: 0.2 s plus 0.5 s makes 0.7 s.
  void Taps(int count, double apart = 0.2) {
    for (int i = 0; i < count; ++i) {
      input.PressMouseButton(0);
      Step();
      input.ReleaseMouseButton(0);
      loop.RunFor(apart);
    }
  }
  void TripleTap() { Taps(3); }
  // The first canvas found below the root UI object, or a new one there when none exists, so the
  // switching tests have something to turn off.
  platform::ui::Canvas& ScreenCanvas() {
    auto* canvas = Canvas().GetGameObject().GetComponentInChildren<platform::ui::Canvas>(true);
    return canvas != nullptr ? *canvas
                             : Canvas().GetGameObject().AddComponent<platform::ui::Canvas>();
  }
  int Coins() { return Resolve<metagame::TavexInventoryDataController>()->GetCurrencyValue(); }

  platform::input::Input input{loop};
  VantorCheatView* cheat = nullptr;
  platform::GameObject* container = nullptr;
  std::vector<int> jumps;
};

TEST_F(VantorCheatViewTest, ThreeTapsOpenThePanelWithTheCurrenciesAndBadNumbersDoNothing) {
  EXPECT_FALSE(container->ActiveSelf());
  TripleTap();
  ASSERT_TRUE(container->ActiveSelf());
  ASSERT_EQ(cheat->ddCurrency->Options().size(), 2u);
  EXPECT_EQ(cheat->ddCurrency->Options()[1].text, "Gem");

  // The checks are relative to this balance, so they hold whatever amount the player starts with.
  const int coins = Coins();
  cheat->inputCurrencyValue->SetText("25");
  Press(*cheat->btnAddCurrency);
  EXPECT_EQ(Coins(), coins + 25);
  // "2.5" and "12x" begin with digits: a parser that stopped at the first bad character would add
  // 2 or 12 coins here.
  for (const char* bad : {"abc", "2.5", "", "12x"}) {
    cheat->inputCurrencyValue->SetText(bad);
    Press(*cheat->btnAddCurrency);
    EXPECT_EQ(Coins(), coins + 25) << bad;
  }

  cheat->inputLevel->SetText("many");
  Press(*cheat->btnChangeLevel);
  EXPECT_TRUE(jumps.empty());
  cheat->inputLevel->SetText("12");
  Press(*cheat->btnChangeLevel);
  // A level jump has two effects, the stored level and the signal, and both are checked because
  // either could fail alone.
  EXPECT_EQ(Resolve<metagame::TavexUserLevelData>()->CurrentLevel, 12);
  EXPECT_EQ(jumps, std::vector<int>{12});

  Press(*cheat->btnClose);
  EXPECT_FALSE(container->ActiveSelf());
}

TEST_F(VantorCheatViewTest, TheUiSwitchHidesAndShowsTheScreenCanvas) {
  platform::ui::Canvas* canvas = &ScreenCanvas();
  // The fixture set the switch to on, so the first press turns it off and the second turns it on
  // again.
  Press(*cheat->onOffUI->Button());
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_FALSE(cheat->onOffUI->IsOn());
  Press(*cheat->onOffUI->Button());
  EXPECT_TRUE(canvas->Enabled());
}

TEST_F(VantorCheatViewTest, TheCreativeTripleTapFlipsTheScreenUi) {
  platform::ui::Canvas& canvas = ScreenCanvas();
  NewCreativeService creative;
  creative.Initialize();
  Taps(2);
  loop.RunFor(0.5);  // too long a pause
  Taps(2);
  EXPECT_TRUE(canvas.Enabled());
  // The four taps so far were split 2 and 2 by the pause, so neither run reached three. This tap
  // is the third of the second run and flips the canvas off; the three after it form a fresh run
  // and flip it back.
  Taps(1);
  EXPECT_FALSE(canvas.Enabled());
  Taps(3);
  EXPECT_TRUE(canvas.Enabled());
}

TEST_F(VantorCheatViewTest, TheCreativeLevelViewStartsHiddenAndJumpsToAWholeNumberOnly) {
  platform::GameObject& object = engine.CreateGameObject("CreativeSelectLevel");
  object.SetActive(false);
  auto& view = object.AddComponent<CreativeSelectLevelView>();
  view.inputField = &engine.CreateGameObject("Level", &object.GetTransform())
                         .AddComponent<platform::ui::InputField>();
  view.btnSubmit = &engine.CreateGameObject("Submit", &object.GetTransform())
                        .AddComponent<platform::ui::Button>();
  // The first activation wakes the view, which hides its own object. The second one below leaves
  // it shown.
  object.SetActive(true);
  EXPECT_FALSE(object.ActiveSelf());
  object.SetActive(true);  // shown by the game
  view.inputField->SetText("seven");
  Press(*view.btnSubmit);
  EXPECT_TRUE(jumps.empty());
  view.inputField->SetText("7");
  Press(*view.btnSubmit);
  EXPECT_EQ(Resolve<metagame::TavexUserLevelData>()->CurrentLevel, 7);
  EXPECT_EQ(jumps, std::vector<int>{7});
}

TEST_F(VantorCheatViewTest, TheGeneratorPlacesTheShippedPanelHidden) {
  VantorCheatGenerate(Resolve<framework::IGameAssets>()).Initialize();
  loop.RunFor(0.5);
  int panels = 0;
  for (auto* root : engine.Scenes().DontDestroyOnLoadScene().GetRootGameObjects()) {
    // The fixture's own panel has the same component and must not be counted.
    if (auto* panel = root->GetComponent<VantorCheatView>(); panel && panel != cheat) {
      ++panels;
      EXPECT_FALSE(panel->goContainer->ActiveSelf());
      EXPECT_EQ(panel->ddCurrency->CaptionText()->GetText(), "Coin");
    }
  }
  EXPECT_EQ(panels, 1);
}

}  // namespace
}  // namespace metagame_screens

/*
 * Plays the adoption flow from the outdoor intro to the named pet by pressing the screens'
 * buttons, and checks the current state, the contexts, the running cutscenes and the stored
 * record. The helpers are stages with a fixed order: AdoptOutdoors loads the main scene and ends
 * at the home state, and ToFamilyChoice goes on from there to the family screen. The last test
 * skips the outdoor part by saving the step before it loads. StoredPet can be called once a pet's
 * data is set, as it saves before it reads.
 */
#include <gtest/gtest.h>

#include "framework/data/i_handle_user_data_services.hpp"
#include "framework/data/local_data_type.hpp"
#include "game_screens/adoption/naming_bramblet_screen_view.hpp"
#include "game_screens/adoption/select_characteristic_screen_presenter.hpp"
#include "game_screens/adoption/select_family_screen_view.hpp"
#include "game_screens/flow/adoption/loop_select_family_state.hpp"
#include "game_screens/flow/cutscene/cutscene_director.hpp"
#include "game_screens/home/home_screen_view.hpp"
#include "game_screens/testing/road_test.hpp"
#include "platform/core/json.hpp"

namespace game_screens::adoption {
namespace {

class AdoptionTest : public testkit::RoadTest {
 protected:
  bool Playing(const std::string& path) {
    // The path is searched below the object that holds the state handler and has to exist there.
    // An object under a switched-off parent counts as not playing, whatever its director says.
    const platform::Transform* object =
        engine.FindObjectOfType<flow::NextGameStateHandler>()->GetTransform().Find(path);
    const auto* director = object->GetGameObject().GetComponent<flow::CutsceneDirector>();
    return object->GetGameObject().ActiveInHierarchy() && director->IsPlaying();
  }
  // The outdoor part up to the home visit, with the characteristic of `button`.
  void AdoptOutdoors(platform::Ref<platform::ui::Button> SelectCharacteristicScreenView::*button) {
    LoadMain();
    // A failed ASSERT leaves only this helper, and the calling test goes on. It also needs a
    // function returning void, which is why ToFamilyChoice, with its return value, uses EXPECT
    // alone.
    ASSERT_EQ(CurrentState(), "IntroAdoptState");
    EXPECT_EQ(Contexts(), "Adopt");
    EXPECT_TRUE(Playing("Adopt/Outdoor/Intro"));
    // The button comes as a pointer to member because the view it belongs to does not exist until
    // the intro has brought up the screen.
    Press(WaitFor<SelectCharacteristicScreenView>().*button);
    EXPECT_EQ(CurrentState(), "SelectedCharacteristicState");
    EXPECT_TRUE(Playing("Adopt/Outdoor/SelectedCharacteristic"));
    ASSERT_TRUE(WaitForState("GameHomeState"));
    EXPECT_EQ(CurrentStep(), game::GameplayStep::SelectFamily);
  }
  // Play on the home screen, then the family intro up to the family choice.
  SelectFamilyScreenView& ToFamilyChoice() {
    Press(WaitFor<home::HomeScreenView>().btnPlay);
    EXPECT_EQ(CurrentState(), "IntroSelectFamilyState");
    EXPECT_EQ(Contexts(), "SelectFamily");
    return WaitFor<SelectFamilyScreenView>();
  }
  // The pet's record as written to the store.
  platform::Json StoredPet() {
    // The save is finished first, so the text read from the preferences holds the present state
    // and not that of an earlier save.
    Finish(Resolve<framework::IHandleUserDataServices>()->Save(
        framework::LocalDataType::Of<game::BrambletDataState>(), Resolve<game::BrambletDataState>(),
        true));
    return platform::Json::parse(meta.prefs->GetString("LD-BrambletDataState"));
  }
};

TEST_F(AdoptionTest, TheThreeStepsEndWithTheNamedPetSavedAndTheStepRunning) {
  AdoptOutdoors(&SelectCharacteristicScreenView::btnExotic);
  EXPECT_EQ(Pet().Characteristic, "Exotic & Brave");
  home::HomeScreenView& home = WaitFor<home::HomeScreenView>();
  EXPECT_FALSE(home.btnShop->GetGameObject().ActiveSelf()) << "no shop before the family";

  SelectFamilyScreenView& family = ToFamilyChoice();
  EXPECT_FALSE(family.txtFamilyLeft->GetText().empty());
  EXPECT_FALSE(family.txtFamilyRight->GetText().empty());
  // The right family has index 2 and passes through a state with its own sequence before naming;
  // the left one has index 1 and goes to naming directly.
  Press(family.btnFamilyRight);
  EXPECT_EQ(CurrentState(), "SelectedFamilyRightState");
  EXPECT_TRUE(Playing("SelectFamily/Indoor/FamilyRight")) << "the right family's own sequence";
  EXPECT_EQ(Resolve<game::BrambletDataStateController>()->FamilyData().FamilyIndex, 2);

  NamingBrambletScreenView& naming = WaitFor<NamingBrambletScreenView>();
  EXPECT_EQ(CurrentState(), "LoopNamingBrambletState");
  // The suggestion is random, so it is read before the input is overwritten and serves as the
  // expected name further down.
  const std::string suggestion = naming.txtNameInput->GetText();
  EXPECT_FALSE(suggestion.empty());
  naming.txtNameInput->SetText("   ");  // blank: the suggestion is taken
  Press(naming.btnDone);
  EXPECT_EQ(CurrentState(), "NamingSucceedState");
  // The step is checked twice: it is Cutscene while the naming sequence plays and has to be
  // Running once the home state is reached.
  EXPECT_EQ(CurrentStep(), game::GameplayStep::Cutscene);
  ASSERT_TRUE(WaitForState("GameHomeState"));
  EXPECT_EQ(CurrentStep(), game::GameplayStep::Running) << "after naming, not Cutscene";
  // The same button was hidden on the first home visit, so this shows that the finished adoption
  // opens the shop.
  EXPECT_TRUE(WaitFor<home::HomeScreenView>().btnShop->GetGameObject().ActiveSelf());

  const platform::Json pet = StoredPet();
  EXPECT_EQ(pet["BrambletData"]["Name"], suggestion);
  EXPECT_EQ(pet["BrambletData"]["Characteristic"], "Exotic & Brave");
  EXPECT_EQ(pet["FamilyData"]["FamilyIndex"], 2);
}

TEST_F(AdoptionTest, TheLeftFamilyNamesAtOnceAndATypedNameIsStoredAsTheInputLetsItThrough) {
  AdoptOutdoors(&SelectCharacteristicScreenView::btnNaughty);
  EXPECT_EQ(Pet().Characteristic, "Loyal & Naughty");
  Press(ToFamilyChoice().btnFamilyLeft);
  EXPECT_EQ(CurrentState(), "LoopNamingBrambletState");
  EXPECT_FALSE(Playing("SelectFamily/Indoor/FamilyLeft")) << "no family sequence on the left";
  EXPECT_EQ(Resolve<game::BrambletDataStateController>()->FamilyData().FamilyIndex, 1);

  NamingBrambletScreenView& naming = WaitFor<NamingBrambletScreenView>();
  // Quotes and markup are refused, other alphabets kept, the limit holds.
  naming.txtNameInput->SetText("ö\"<b>zil o'neil-\\$1 ÅSA Vérité Long Name");
  // The expected name is what the input kept, so the test does not repeat the validation's rules.
  // The comparison below also needs that text to have no spaces at its ends, because Done trims
  // them.
  const std::string typed = naming.txtNameInput->GetText();
  EXPECT_EQ(typed.find('"'), std::string::npos);
  Press(naming.btnDone);
  EXPECT_EQ(Pet().Name, typed);
  const platform::Json pet = StoredPet();
  EXPECT_EQ(pet["BrambletData"]["Name"], typed);
}

TEST_F(AdoptionTest, ALaunchAtSelectFamilyStartsTheFamilyIntroAndReenteringALoopRestartsIt) {
  // The step has to be stored before the load, which picks the starting state from it.
  SavedStep(game::GameplayStep::SelectFamily);
  LoadMain();
  EXPECT_EQ(CurrentState(), "IntroSelectFamilyState");
  EXPECT_EQ(Contexts(), "SelectFamily");
  // Waiting for the screen also lets the intro run out, so the machine is in the loop state
  // afterwards.
  WaitFor<SelectFamilyScreenView>();
  EXPECT_EQ(CurrentState(), "LoopSelectFamilyState");
  const platform::media::Director& sequence =
      *engine.FindObjectOfType<flow::NextGameStateHandler>()
           ->GetTransform()
           .Find("SelectFamily/Indoor/FamilyLoop")
           ->GetGameObject()
           .GetComponent<platform::media::Director>();
  // After 0.8 seconds the sequence stands beyond 0.5. No time passes between the transition and
  // the next check, so a value below 0.1 shows that entering the current state again has rewound
  // it.
  loop.RunFor(0.8);
  EXPECT_GT(sequence.Time(), 0.5);
  Machine().TransitionTo<flow::LoopSelectFamilyState>();
  EXPECT_LT(sequence.Time(), 0.1) << "from its beginning";
  EXPECT_TRUE(Playing("SelectFamily/Indoor/FamilyLoop"));
}

}  // namespace
}  // namespace game_screens::adoption

// A new player's adoption, played: the characteristic, the family and the name, kept across a
// restart, and Play leading on from the home screen.

#include <gtest/gtest.h>

#include "game/data/bramblet_data_state_controller.hpp"
#include "platform/ui/controls/input_field.hpp"
#include "testkit/testing/driver_fixture.hpp"

namespace testkit {
namespace {

class AdoptionPlayTest : public testing::DriverTest {};

TEST_F(AdoptionPlayTest, ANewPlayerAdoptsNamesAndKeepsThePetAcrossARestart) {
  PlayerDriver& play = Play();
  play.WaitForScreen("SelectCharacteristicScreenView");
  play.Tap(UiTarget::Text("Exotic & Brave"));
  play.WaitForScreen("HomeScreenView");
  play.WaitForTarget(UiTarget::Text("Play"));
  // Checked only once "Play" shows, so the home is up and a missing "Shop" means it is withheld,
  // not still loading.
  EXPECT_FALSE(play.Shows(UiTarget::Text("Shop"))) << "no shop before the family";
  EXPECT_EQ(FindMatches(play.Host().GetEngine(), UiTarget::Path("HomeScreenView")).size(), 1u)
      << "the home is the view placed in the scene, not a second copy over it";

  play.Tap(UiTarget::Text("Play"));
  play.WaitForScreen("SelectFamilyScreenView");
  play.Tap(UiTarget::Path("SelectFamilyScreenView/FamilyRight"));
  play.WaitForScreen("NamingBrambletScreenView");
  play.Tap(UiTarget::Path("NameInput"));
  auto* field = FindMatches(play.Host().GetEngine(), UiTarget::Path("NameInput"))
                    .front()
                    ->GetComponent<platform::ui::InputField>();
  // An ASSERT, because with no suggested name the erase and retype below would not show that a
  // suggestion can be replaced.
  ASSERT_FALSE(field->GetText().empty()) << "a name is suggested";
  // Erases as many characters as the suggestion holds; one left over would stay beside the typed
  // name and fail the exact comparison.
  play.Erase(static_cast<int>(field->GetText().size()));
  play.Type("Bramble");
  EXPECT_EQ(field->GetText(), "Bramble");
  play.Tap(UiTarget::Text("Done"));
  play.WaitForState("GameHomeState");
  // "Shop" was absent before the family was chosen, so its arrival marks the home as changed by
  // the adoption.
  play.WaitForTarget(UiTarget::Text("Shop"));

  // Resolves the controller at each use instead of keeping a pointer, so the checks after
  // Restart() ask the game running then.
  auto pet = [&] { return play.Resolve<game::BrambletDataStateController>(); };
  EXPECT_EQ(pet()->BrambletData().Name, "Bramble");
  EXPECT_EQ(pet()->BrambletData().Characteristic, "Exotic & Brave");
  EXPECT_EQ(pet()->FamilyData().FamilyIndex, 2);

  play.Restart();
  play.WaitForState("GameHomeState");
  play.WaitForTarget(UiTarget::Text("Shop"));
  // The same three values as before the restart, with nothing entered again in between.
  EXPECT_EQ(pet()->BrambletData().Name, "Bramble");
  EXPECT_EQ(pet()->BrambletData().Characteristic, "Exotic & Brave");
  EXPECT_EQ(pet()->FamilyData().FamilyIndex, 2);
  play.Tap(UiTarget::Text("Play"));
  play.WaitForState("RunningBrambletState");
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace testkit

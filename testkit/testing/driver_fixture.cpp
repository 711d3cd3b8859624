/*
 * Starts the game for a test, drives it by taps and typing, and reads the outcome back from the
 * game's own preferences, controllers and console. Play() must come first, because it creates the
 * `game` that all the other helpers work on. Options count only if they are set before that call.
 */
#include "testkit/testing/driver_fixture.hpp"

#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "platform/storage/player_prefs.hpp"

namespace testkit::testing {

PlayerDriver& DriverTest::Play() {
  // A folder the test has already set is kept; the default fills in only an unset one.
  if (!options.contentDir) options.contentDir = BRAMBLET_TESTDATA_DIR "/../content";
  // On a second Play() the new driver is built before the old one is destroyed, and references
  // returned earlier then dangle.
  game = std::make_unique<PlayerDriver>(options);
  return *game;
}

void DriverTest::Adopt(const std::string& name) {
  game->WaitForScreen("SelectCharacteristicScreenView");
  game->Tap(UiTarget::Text("Lovely & Caring"));
  game->WaitForScreen("HomeScreenView");
  game->Tap(UiTarget::Text("Play"));
  game->WaitForScreen("SelectFamilyScreenView");
  game->Tap(UiTarget::Path("SelectFamilyScreenView/FamilyLeft"));
  game->WaitForScreen("NamingBrambletScreenView");
  game->Tap(UiTarget::Path("NameInput"));
  // Erasing comes first so that text already in the field does not end up in the name.
  game->Erase(40);
  game->Type(name);
  game->Tap(UiTarget::Text("Done"));
  game->WaitForState("GameHomeState");
  game->WaitForTarget(UiTarget::Text("Shop"));
}

void DriverTest::TapForAnAd(const UiTarget& target) {
  game->Tap(target);
  // The start must be awaited first: before the ad is up, the wait for its end would pass at once.
  game->WaitUntil("a rewarded ad to show", [&] { return game->AdOnScreen(); });
  game->WaitUntil("the ad to end", [&] { return !game->AdOnScreen(); });
  game->Frames(2);
}

std::string DriverTest::Pref(const std::string& key) {
  auto prefs = game->Resolve<platform::storage::IPlayerPrefs>();
  // HasKey tells a stored empty string, returned as it is, from a key that was never stored.
  return prefs->HasKey(key) ? prefs->GetString(key, "") : "(absent)";
}

int DriverTest::Coins() {
  return game->Resolve<metagame::TavexInventoryDataController>()->GetCurrencyValue("Coin");
}

int DriverTest::Level() {
  return game->Resolve<metagame::TavexLevelDataController>()->CurrentLevel();
}

std::vector<std::string> DriverTest::ErrorLines() const {
  std::vector<std::string> lines;
  for (const auto& entry : game->Console().Entries()) {
    if (entry.level == platform::LogLevel::Error || entry.level == platform::LogLevel::Exception) {
      lines.push_back(entry.text);
    }
  }
  return lines;
}

}  // namespace testkit::testing

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testkit/player_driver.hpp"

namespace testkit::testing {

// A test that plays the real game: Play() starts it over a fresh data folder with the game's own
// content, as the options (ads off by default) say.
class DriverTest : public ::testing::Test {
 protected:
  PlayerDriver& Play();

  // A new player's adoption, played to the home screen with the named pet.
  void Adopt(const std::string& name = "Bramble");

  // Taps the target that asks for a rewarded ad and plays until that ad has come and gone.
  void TapForAnAd(const UiTarget& target);
  // A stored preference, "(absent)" when there is none.
  std::string Pref(const std::string& key);
  // The player's coins and current level, as the game's controllers hold them.
  int Coins();
  int Level();

  // Every error and exception line the console has had since the game last started.
  std::vector<std::string> ErrorLines() const;

  app::LaunchOptions options;
  std::unique_ptr<PlayerDriver> game;
};

}  // namespace testkit::testing

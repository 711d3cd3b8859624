#pragma once

#include "testkit/player_driver.hpp"

namespace testkit::testing {

// The way a new player goes from the home screen, just adopted, to the first level: the first
// running event's trivia (each step stops where its name says), the run to its end and home, and
// level 1 to its choice.
void PlayToTheFirstTriviaResult(PlayerDriver& game);
void PlayTheFirstRunHome(PlayerDriver& game);  // from the trivia's result
void PlayToTheFirstChoice(PlayerDriver& game);

// A choice of level 1 that needs no ad and leads straight to the level complete screen.
inline constexpr const char* kFirstLevelPlainChoice = "Trample the flower beds";
// Level 1's choice for a rewarded ad.
inline constexpr const char* kFirstLevelAdChoice = "Eat the berries straight from the bush";

}  // namespace testkit::testing

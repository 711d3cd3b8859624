#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "testkit/player_driver.hpp"

namespace testkit::testing {

// A player who plays on: whenever the game shows its next step, it takes it, through the
// driver's finger only: the adoption (first characteristic, left family, the suggested name),
// Play on the home screen, the screen held down during a run, the first answer of every trivia
// and personality question and then Close, Close on a reveal, the first option of a choice,
// "No, thanks" on the level complete screen, and each mini-game played to its end. With ads off
// nothing it does asks for an ad.
class LevelPlayer {
 public:
  // Two minutes of game time: a level with its mini-game or choice, the level complete screen
  // and the run after it take far less.
  static constexpr int kCycleFrames = 60 * 120;

  explicit LevelPlayer(PlayerDriver& game) : game_(game) {}

  // Plays on until `done` holds (tested before every step); fails saying it expected `what`
  // when that takes more than `frames`.
  void PlayOn(std::string_view what, const std::function<bool()>& done, int frames = kCycleFrames);
  // Plays on until row `level` of the level table stands open at its mini-game or its choice
  // (from anywhere before it: a whole round of the table at most).
  void PlayToLevel(int level, int frames = 8 * kCycleFrames);
  // A level stands open at its mini-game's start screen or at its choice.
  bool AtLevelStart() const;

  // The mini-games, each from its start screen (open) to its end, as a player plays them:
  // Play, then a tap on the screen per pet to drop (waiting for each fall).
  void PlayDrop();
  // Play, then a tap on every ant that shows until the screen closes.
  void CatchAnts();
  // Every card swiped off, right and left in turn, until the screen closes.
  void SwipeCards();

  // The row of the level table the game plays next.
  int Level() const;

 private:
  // Takes the step the game shows, or plays one frame when it shows none.
  void Step();
  bool TapIfShown(const UiTarget& target);
  // A button is drawn as one a tap works on: a player sees a switched-off one greyed, its label
  // gone (the reveal's Close for its first seconds), though a tap would land on it.
  bool ButtonShown(const std::string& path) const;

  PlayerDriver& game_;
  bool holding_ = false;
};

}  // namespace testkit::testing

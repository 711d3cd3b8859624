#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/player_driver.hpp"

namespace testkit {

// A scenario line that cannot be read, or one whose action failed when played: the message
// starts with "file:line: action: ".
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A play-through written as text, one action a line; "#" starts a comment, blank lines are
// skipped. A target is an object's path (Panel/Reconnect), a text on screen in double quotes
// ("Reconnect") or `screen` (its centre, for what reads raw touches). The lines:
//   tap TARGET              hold TARGET            release
//   swipe TARGET DX DY      (pixels; y up)         type TEXT (the rest of the line)
//   erase N (backspaces)    back                   wait SECONDS
//   restart                 kill (the game ends unsaved and starts again)
//   network on|off          ads complete|skip|fail (how the following full-screen ads end)
//   expect scene NAME | screen NAME | closed NAME | state NAME | shows TARGET
// A screen is named by its presenter or its view; every expectation waits up to ten seconds of
// game time.
class Scenario {
 public:
  // Throws ScenarioError at the first line that is no action.
  static Scenario Parse(std::string_view text, std::string file);
  // Throws ScenarioError when the file cannot be read.
  static Scenario Load(const std::filesystem::path& file);

  // Plays every line in order; throws ScenarioError at the first that fails, with what was
  // expected and where the game stood.
  void Play(PlayerDriver& driver) const;
  std::size_t Size() const { return steps_.size(); }

 private:
  struct Step {
    int line = 0;
    std::string text;
    std::function<void(PlayerDriver&)> act;
  };

  std::string file_;
  std::vector<Step> steps_;
};

// `bramblet --headless --play FILE`: plays the scenario over the game started with the options,
// writes the outcome (or the failing line and where the game stood) and gives the exit code: 0
// when every line played and every expectation held, 1 when one failed, 2 when the scenario
// cannot be read.
int PlayScenarioFile(const app::LaunchOptions& options);

}  // namespace testkit

#pragma once

#include <stdexcept>
#include <string>

namespace testkit {

// A player's action that could not be done or an expectation that was not met: what was expected,
// then where the game stood.
class PlayFailure : public std::runtime_error {
 public:
  PlayFailure(const std::string& expected, const std::string& standing)
      : std::runtime_error(expected + "\n" + standing), expected_(expected) {}

  const std::string& Expected() const noexcept { return expected_; }

 private:
  std::string expected_;
};

}  // namespace testkit

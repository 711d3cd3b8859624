// Scenario files: what a bad line says, and a scenario played through the driver.

#include "testkit/scenario.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testkit/testing/driver_fixture.hpp"

namespace testkit {
namespace {

using ::testing::HasSubstr;

// Gives "read" when the text parses, so a case that should have failed shows up as a plain
// mismatch.
std::string ParseError(std::string_view text) {
  try {
    Scenario::Parse(text, "s.play");
  } catch (const ScenarioError& e) {
    return e.what();
  }
  return "read";
}

TEST(Scenario, ReadsEveryActionAndNamesTheFirstLineThatIsNone) {
  // Also covers a "#" inside quotes, a trailing comment, an indented line and a "\r\n" ending.
  const auto scenario = Scenario::Parse(
      "# a comment\n\n"
      "tap Panel/Reconnect   # a path\n"
      "tap \"Play # now\"\n"
      "hold \"Hold me\"\n  release\r\nhold screen\nrelease\n"
      "swipe List/Viewport 0 -400\n"
      "type Bramble the Brave\n"
      "erase 3\nback\nwait 1.5\nnetwork off\nads skip\nrestart\nkill\n"
      "expect scene 1.MainScene\nexpect screen ShopView\nexpect closed ShopView\n"
      "expect state GameHomeState\nexpect shows \"Reconnect\"\n",
      "s.play");
  // The comment and the blank line at the top make no step.
  EXPECT_EQ(scenario.Size(), 20u);

  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"tap\n", "s.play:1: tap: a path, a \"text\" or screen is missing"},
      {"\n# fine\njump Panel\n", "s.play:3: jump Panel: there is no action 'jump'"},
      {"tap \"Reconnect\n", "s.play:1: tap \"Reconnect: the text's quote is open"},
      {"swipe Panel 10\n", "s.play:1: swipe Panel 10: a number is expected, not ''"},
      {"wait soon\n", "s.play:1: wait soon: a number is expected, not 'soon'"},
      {"wait -1\n", "wait needs seconds of 0 or more"},
      {"release now\n", "s.play:1: release now: 'now' is left over"},
      {"network maybe\n", "network takes on or off"},
      {"erase 0.5\n", "erase needs a number of characters of 1 or more"},
      {"ads never\n", "ads takes complete, skip or fail, not 'never'"},
      {"expect popup X\n", "expect takes scene, screen, closed, state or shows, not 'popup'"},
      {"expect screen\n", "expect screen needs a name"},
  };
  for (const auto& c : cases) EXPECT_THAT(ParseError(c.text), HasSubstr(c.error)) << c.text;
}

class ScenarioPlayTest : public testing::DriverTest {};

TEST_F(ScenarioPlayTest, TheFailingLineSaysWhatWasExpectedAndWhereTheGameStood) {
  const auto scenario = Scenario::Parse(
      "expect scene 1.MainScene\n"
      "# the popup only comes when the network goes\n"
      "tap \"Reconnect\"\n",
      "offline.play");
  // Stays empty if the scenario plays through, which then fails the matches below.
  std::string error;
  try {
    // Play() without arguments is the fixture's and gives the driver that the scenario's own Play
    // runs on.
    scenario.Play(Play());
  } catch (const ScenarioError& e) {
    error = e.what();
  }
  EXPECT_THAT(error,
              HasSubstr("offline.play:3: tap \"Reconnect\": expected \"Reconnect\" to take a "
                        "tap within 120 frames, but "));
  EXPECT_THAT(error, HasSubstr("scene: 1.MainScene"));
}

TEST_F(ScenarioPlayTest, TheConnectionLostScenarioPlaysThrough) {
  // A relative path, so the test has to run from the directory that holds `scenarios`.
  const auto scenario = Scenario::Load("scenarios/connection_lost.play");
  scenario.Play(Play());
  // Playing through is not enough: the game must also have logged no errors on the way.
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace testkit

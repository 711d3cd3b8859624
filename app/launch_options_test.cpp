/*
 * Checks the command-line parser from both sides: what accepted arguments store, and the exact
 * message each refused set gives. Two tests run through tables of arguments, so a new option or
 * rule is mostly covered by adding a row. The parser is called directly with argument lists that
 * leave out the program's name. No window is opened and no game is started.
 */
#include "app/launch_options.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace app {
namespace {

using platform::sdk::AdsMode;

// Each row lists the arguments and the fields expected from them, with nullopt where the option
// was not given. The rows mix the "=" and the separate spelling, and put --headless last once to
// show that the frame default does not depend on order. 2147483647 is the largest count an int
// holds here.
TEST(LaunchOptions, ReadTheModeTheFramesTheAdsAndTheFolders) {
  struct Case {
    std::vector<std::string_view> args;
    bool headless;
    std::optional<int> frames;
    std::optional<AdsMode> ads;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> content;
  };
  const Case cases[] = {
      {{}, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {{"--headless"},
       true,
       LaunchOptions::kHeadlessFrames,
       std::nullopt,
       std::nullopt,
       std::nullopt},
      {{"--headless", "--frames", "5"}, true, 5, std::nullopt, std::nullopt, std::nullopt},
      {{"--frames=2", "--ads", "off"}, false, 2, AdsMode::Off, std::nullopt, std::nullopt},
      {{"--frames", "2147483647"}, false, 2147483647, std::nullopt, std::nullopt, std::nullopt},
      {{"--ads=fail", "--data-dir", "saves", "--content-dir=content", "--headless"},
       true,
       LaunchOptions::kHeadlessFrames,
       AdsMode::Fail,
       "saves",
       "content"},
  };
  for (const Case& c : cases) {
    // Adds the row's arguments to any failure inside the loop, which would otherwise not say which
    // row it came from.
    SCOPED_TRACE(testing::PrintToString(c.args));
    LaunchOptions options = LaunchOptions::Parse(c.args);
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.headless, c.headless);
    // Compares the optionals themselves, so the empty first row proves that a run without options
    // has no frame limit rather than a limit of 0.
    EXPECT_EQ(options.frames, c.frames);
    EXPECT_EQ(options.ads, c.ads);
    EXPECT_EQ(options.dataDir, c.data);
    EXPECT_EQ(options.contentDir, c.content);
  }
  // --offline takes no value, so the argument after it must be read as an option of its own.
  const std::vector<std::string_view> device = {"--offline", "--deep-link",
                                                "bramblet://open/shop?from=mail"};
  const LaunchOptions link = LaunchOptions::Parse(device);
  EXPECT_TRUE(link.offline);
  EXPECT_EQ(link.deepLink, "bramblet://open/shop?from=mail");
  EXPECT_FALSE(LaunchOptions::Parse({}).offline);
  EXPECT_EQ(LaunchOptions::Parse({}).deepLink, "");
  const std::vector<std::string_view> shot = {"--screenshot", "home.png"};
  EXPECT_EQ(LaunchOptions::Parse(shot).screenshot, std::filesystem::path("home.png"));
  // A screenshot alone brings in the same default limit as --headless does.
  EXPECT_EQ(LaunchOptions::Parse(shot).frames, LaunchOptions::kHeadlessFrames);
  const std::vector<std::string_view> folders = {"--data-dir=/d", "--content-dir", "/c"};
  // Both folders are given, so the result does not depend on the defaults of the machine running
  // the test.
  const auto paths = LaunchOptions::Parse(folders).Paths();
  EXPECT_EQ(paths.DataDir(), "/d");
  EXPECT_EQ(paths.ContentDir(), "/c");
}

// The help flag comes second here, so the test also shows that it is found after another option.
TEST(LaunchOptions, HelpIsAskedForEitherWay) {
  for (std::string_view flag : {"--help", "-h"}) {
    const std::vector<std::string_view> args = {"--headless", flag};
    EXPECT_TRUE(LaunchOptions::Parse(args).help) << flag;
  }
  EXPECT_NE(LaunchOptions::Usage().find("--data-dir DIR"), std::string_view::npos);
}

// The messages are compared whole, so a change of wording in the parser has to be made here too.
TEST(LaunchOptions, RefuseUnknownOptionsAndBadValuesSayingWhy) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--windowed"}, "Unknown option '--windowed' (--help lists them)"},
      {{"headless"}, "Unknown option 'headless' (--help lists them)"},
      {{"--frames", "0"}, "--frames needs a number of frames of 1 or more, not '0'"},
      {{"--frames", "ten"}, "--frames needs a number of frames of 1 or more, not 'ten'"},
      {{"--frames=3x"}, "--frames needs a number of frames of 1 or more, not '3x'"},
      {{"--frames", "99999999999"}, "--frames is at most 2147483647, not '99999999999'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--ads", "some"}, "--ads is fill, off or fail, not 'some'"},
      {{"--data-dir"}, "--data-dir needs a value"},
      // A value option never takes the next option as its value.
      {{"--data-dir", "--headless"}, "--data-dir needs a value"},
      {{"--content-dir", "-h"}, "--content-dir needs a value"},
      {{"--data-dir="}, "--data-dir needs a folder, not ''"},
      {{"--content-dir="}, "--content-dir needs a folder, not ''"},
      {{"--deep-link"}, "--deep-link needs a value"},
      {{"--deep-link", "shop"}, "--deep-link needs an address like bramblet://path, not 'shop'"},
      {{"--deep-link=://x"}, "--deep-link needs an address like bramblet://path, not '://x'"},
      {{"--deep-link=bramblet:"},
       "--deep-link needs an address like bramblet://path, not 'bramblet:'"},
      {{"--deep-link", "bramblet://a b"},
       "--deep-link needs an address like bramblet://path, not 'bramblet://a b'"},
      {{"--deep-link=1x://a"}, "--deep-link needs an address like bramblet://path, not '1x://a'"},
      {{"--screenshot="}, "--screenshot needs a file, not ''"},
      {{"--headless", "--screenshot", "a.png"},
       "--screenshot draws a window: it cannot go with --headless"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    // Reaching the line after Parse means nothing was thrown. ADD_FAILURE records that without
    // leaving the loop, so the remaining rows still run. Only std::invalid_argument is caught, so
    // another kind of exception fails the test as well.
    try {
      LaunchOptions::Parse(c.args);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace app

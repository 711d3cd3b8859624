#include "app/launch_options.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace app {
namespace {

using platform::sdk::AdsMode;

TEST(LaunchOptions, ReadTheModeTheFramesAndTheAdsAndLeaveTheFoldersToAppPaths) {
  struct Case {
    std::vector<std::string_view> args;
    bool headless;
    std::optional<int> frames;
    std::optional<AdsMode> ads;
  };
  const Case cases[] = {
      {{}, false, std::nullopt, std::nullopt},
      {{"--headless"}, true, LaunchOptions::kHeadlessFrames, std::nullopt},
      {{"--headless", "--frames", "5"}, true, 5, std::nullopt},
      {{"--frames=2", "--ads", "off"}, false, 2, AdsMode::Off},
      {{"--ads=fail", "--data-dir", "saves", "--content-dir=content", "--headless"},
       true,
       LaunchOptions::kHeadlessFrames,
       AdsMode::Fail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    LaunchOptions options = LaunchOptions::Parse(c.args);
    EXPECT_EQ(options.headless, c.headless);
    EXPECT_EQ(options.frames, c.frames);
    EXPECT_EQ(options.ads, c.ads);
  }
}

TEST(LaunchOptions, RefuseUnknownOptionsAndBadValues) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"--windowed"}, {"--frames", "0"}, {"--frames", "ten"}, {"--frames=3x"},
      {"--frames"},   {"--ads", "some"}, {"--data-dir"},      {"headless"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    EXPECT_THROW(LaunchOptions::Parse(args), std::invalid_argument);
  }
}

}  // namespace
}  // namespace app

// The game's real content in a window on SDL's dummy video driver: the loading screen as drawn,
// and a screenshot run as `--screenshot FILE --frames N` makes it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "app/frame_runner.hpp"
#include "app/game_start.hpp"
#include "app/platform_host.hpp"
#include "platform/desktop/desktop_front_end.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace app {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Each channel may differ by just under 0.02, about 5 steps of 255, so rounding to 8 bits does not
// spoil a match. Alpha is not compared.
bool Near(platform::Color a, platform::Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f &&
         std::fabs(a.b - b.b) < 0.02f;
}

class DesktopRunTest : public ::testing::Test {
 protected:
  LaunchOptions Options() const {
    LaunchOptions options;
    options.ads = platform::sdk::AdsMode::Off;
    options.dataDir = data.Path();
    options.contentDir = BRAMBLET_TESTDATA_DIR "/../content";
    return options;
  }
  static platform::desktop::DesktopSettings Settings() {
    platform::desktop::DesktopSettings settings;
    settings.videoDriver = "dummy";
    settings.windowSize = platform::input::Resolution{kWidth, kHeight};
    settings.sound = false;
    return settings;
  }

  // Takes both the run's player data and its screenshot, so neither lands in the default data
  // folder.
  platform::storage::TempDir data;
};

TEST_F(DesktopRunTest, TheLoadingScreenFillsTheWindowWithItsTitleAndBar) {
  LaunchOptions options = Options();
  options.frames = 3;
  options.screenshot = data.Path() / "loading.png";
  PlatformHost host(options);
  platform::desktop::DesktopFrontEnd frontEnd(host.GetRuntime(), Settings());
  StartGame(host);
  // The stop function never asks to quit, so the limit of 3 frames ends the run. Asking for a
  // screenshot also makes the steps fixed instead of paced.
  EXPECT_EQ(RunFrames(
                host, [] { return false; }, &frontEnd),
            3);
  host.Quit();

  ASSERT_TRUE(frontEnd.LastFrame());
  const platform::desktop::FrameImage& frame = *frontEnd.LastFrame();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  const platform::Color background{0.99f, 0.91f, 0.76f, 1};
  const platform::Color ink{0.42f, 0.27f, 0.16f, 1};
  const platform::Color track{0.85f, 0.74f, 0.58f, 1};
  const platform::Color fill{0.45f, 0.72f, 0.35f, 1};
  EXPECT_TRUE(Near(frame.At(5, 5), background));
  EXPECT_TRUE(Near(frame.At(kWidth - 5, kHeight - 5), background));
  // The canvas fits a 1080 x 1920 layout to the height: a quarter of its size here.
  int inked = 0;
  // The scale is 480 / 1920 = 0.25, so 240 layout units above the middle is row 240 + 60 = 300,
  // counted upward from the bottom. The search takes in 25 rows either side.
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 275; y < 325; ++y) inked += Near(frame.At(x, y), ink) ? 1 : 0;
  }
  EXPECT_GT(inked, 50) << "the title's glyphs around 240 above the middle";
  // Column 135 + 90 = 225 lies toward the bar's right end. The test does not fix how far loading
  // has come by frame 3, so either colour passes.
  const platform::Color barEnd = frame.At(kWidth / 2 + 90, 90);
  EXPECT_TRUE(Near(barEnd, track) || Near(barEnd, fill)) << "the loading bar";

  std::ifstream file(*options.screenshot, std::ios::binary);
  // A PNG starts with an 8-byte signature whose second to fourth bytes spell its name.
  const std::string head(std::istreambuf_iterator<char>(file), {});
  ASSERT_GE(head.size(), 8u) << "the screenshot was written";
  EXPECT_EQ(head.substr(1, 3), "PNG");
}

}  // namespace
}  // namespace app

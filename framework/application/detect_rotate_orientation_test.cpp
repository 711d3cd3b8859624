/*
 * Runs the detector in an engine on a test loop, so game time moves only when the test advances
 * it. The test turns the simulated device, runs one polling interval and checks both the published
 * values and the console lines.
 */
#include "framework/application/detect_rotate_orientation.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"

namespace framework {
namespace {

using platform::input::DeviceOrientation;

TEST(DetectRotateOrientation, FollowsTheDeviceWithinATenthOfASecondOfGameTime) {
  platform::TestLoop loop;
  platform::Engine engine(loop);
  platform::input::Input input(loop);
  platform::input::Screen screen;
  platform::ConsoleCapture capture;

  auto& detector = engine.CreateGameObject("Orientation").AddComponent<DetectRotateOrientation>();
  std::vector<DeviceOrientation> seen;
  // Subscribing delivers the current value at once, so `seen` starts with the Portrait reading
  // that Awake stored.
  auto subscription = detector.State().Subscribe([&](DeviceOrientation o) { seen.push_back(o); });
  EXPECT_TRUE(capture.Contains("Start Detect Orientation"));

  input.SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
  loop.RunFor(0.1);
  EXPECT_EQ(seen, (std::vector<DeviceOrientation>{DeviceOrientation::Portrait,
                                                  DeviceOrientation::LandscapeLeft}));
  // Only the device was turned; the screen object keeps Portrait, which shows that the two names
  // come from separate sources.
  EXPECT_EQ(capture.Texts(platform::LogLevel::Info).back(),
            "Change Device Orientation = LandscapeLeft Screen Orientation = Portrait");

  input.SetDeviceOrientation(DeviceOrientation::Portrait);
  loop.RunFor(0.1);
  EXPECT_EQ(seen.back(), DeviceOrientation::Portrait);
  // The three values are the initial Portrait, LandscapeLeft and Portrait again.
  EXPECT_EQ(seen.size(), 3u);

  // Destroyed: the poll ends.
  platform::Destroy(&detector.GetGameObject());
  loop.RunFor(0.05);
  // Counted after the destruction had time to take effect; the next 0.3 s would span about three
  // polls if the loop were still alive.
  const auto lines = capture.Texts(platform::LogLevel::Info).size();
  input.SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  loop.RunFor(0.3);
  EXPECT_EQ(capture.Texts(platform::LogLevel::Info).size(), lines);
}

}  // namespace
}  // namespace framework

#pragma once

// Test support: the desktop front end in a small window on SDL's dummy video driver (no display
// needed, nothing shown), over the UI test fixture's engine, with a simulated MAX network whose
// ads it draws.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/desktop/desktop_front_end.hpp"
#include "platform/desktop/testing/window_events.hpp"
#include "platform/sdk/ads_max/simulated_max_sdk.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"

namespace platform::desktop::testing {

class DesktopTest : public ui::testing::UiTest {
 protected:
  static constexpr int kWidth = 180;
  static constexpr int kHeight = 320;

  DesktopTest() {
    frontEnd.SetCapture(true);
    MakeEventSystem();
  }

  static DesktopSettings Settings() {
    DesktopSettings settings;
    settings.videoDriver = "dummy";
    settings.windowSize = input::Resolution{kWidth, kHeight};
    settings.sound = false;
    return settings;
  }

  // Colours compared at the precision of 8-bit channels.
  static ::testing::AssertionResult Near(Color actual, Color expected) {
    auto close = [](float a, float b) { return std::fabs(a - b) < 0.02f; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
  }

  // One frame as the app runs it: events, the loop's phases, drawing.
  const FrameImage& Frame() {
    frontEnd.BeginFrame();
    UiTest::Frame();
    frontEnd.EndFrame();
    return *frontEnd.LastFrame();
  }

  // A press and a release at screen coordinates (from the lower left corner), a frame each.
  void Click(Vector2 at) {
    const int x = static_cast<int>(at.x), y = kHeight - static_cast<int>(at.y);
    PushMouseButton(frontEnd.Window(), true, x, y);
    Frame();
    PushMouseButton(frontEnd.Window(), false, x, y);
    Frame();
  }

  GameObject& MakeImage(std::string name, GameObject& parent, Rect area, Color color) {
    GameObject& object = MakeAt(std::move(name), parent, area);
    object.AddComponent<ui::Image>().SetColor(color);
    return object;
  }

  sdk::ads_max::SimulatedMaxSdk max{sdk::SimulationSettings{}, loop};
  DesktopFrontEnd frontEnd{loop.GetRuntime(), Settings(), &max};
  GameObject& canvas = MakeCanvas();
};

}  // namespace platform::desktop::testing

/*
 * Polls the device orientation and turns differences between readings into changes of an
 * observable value. Awake stores the first reading and starts the loop; destruction ends it
 * through the flag and the cancellation token.
 */
#include "framework/application/detect_rotate_orientation.hpp"

#include <string>

#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"

namespace framework {

void DetectRotateOrientation::Awake() {
  // Set before Poll starts, since its loop tests the flag first. Storing the current orientation
  // next keeps the first pass from reporting it as a change.
  isAlive_ = true;
  state_.SetValue(platform::input::Input::Current().GetDeviceOrientation());
  Poll().Forget();
}

void DetectRotateOrientation::OnDestroy() { isAlive_ = false; }

// Every wait takes the component's token, so the poll never resumes into a destroyed component.
platform::Task<> DetectRotateOrientation::Poll() {
  const platform::CancellationToken token = GetCancellationTokenOnDestroy();
  platform::Console::Log("Start Detect Orientation");
  while (isAlive_) {
    const auto device = platform::input::Input::Current().GetDeviceOrientation();
    if (device != state_.Value()) {
      state_.SetValue(device);
      platform::Console::Log(
          "Change Device Orientation = " + std::string(platform::input::NameOf(device)) +
          " Screen Orientation = " +
          std::string(platform::input::NameOf(platform::input::Screen::Current().Orientation())));
    }
    // A turn that is undone between two readings goes unnoticed.
    co_await platform::Delay(0.1, platform::DelayType::DeltaTime, token);
  }
}

}  // namespace framework
